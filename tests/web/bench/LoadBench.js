// LoadBench: navigation to the first frame presented over throttled links, under the
// phone profile, from the site as the real host serves it (compressed, lib/server.js).
// Cold: a fresh browser context (no HTTP cache, no service worker). Warm: the same
// context loaded again once the first visit's service worker has installed. Beside each
// cold figure, the link's limit for the bytes the first frame needed as they came over
// the wire: two latencies (the page, then what it names) and those bytes at the link's
// rate. Chromium's own throttling (DevTools protocol Network.emulateNetworkConditions)
// adds the latency to each request and shares the rate between them.
//   node tests/web/bench/LoadBench.js [RUNS]      (default 3; needs a built site)
"use strict";
const { PHONE, SITE, serve, launch } = require("../lib/browser");
const { markFirstPresented } = require("../lib/presented");

const RUNS = Math.max(1, Number(process.argv[2]) || 3);
const LINKS = [
  { name: "1.6 Mbps / 150 ms", bitsPerSecond: 1.6e6, latencyMs: 150 },
  { name: "400 kbps / 400 ms", bitsPerSecond: 4e5, latencyMs: 400 },
];

async function throttle(page, link) {
  const cdp = await page.context().newCDPSession(page);
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", {
    offline: false, latency: link.latencyMs,
    downloadThroughput: link.bitsPerSecond / 8, uploadThroughput: link.bitsPerSecond / 8,
  });
  // The bytes of each response as they came over the wire, and when they had all come.
  const finished = [];
  const urls = new Map();
  cdp.on("Network.responseReceived", (e) => urls.set(e.requestId, e.response.url));
  cdp.on("Network.loadingFinished", (e) => finished.push({ url: urls.get(e.requestId), bytes: e.encodedDataLength, wallMs: Date.now() }));
  return { cdp, finished };
}

// ms from navigation to the first frame presented, and the wire bytes that came before it.
async function load(page, net) {
  net.finished.length = 0;
  await page.goto(SERVER.url);
  await page.waitForFunction(() => window.__firstPresentedMs !== undefined, null, { timeout: 120000, polling: 20 });
  const { presented, origin } = await page.evaluate(() => ({ presented: window.__firstPresentedMs, origin: performance.timeOrigin }));
  // The protocol's timestamps run on another clock than the page's: compare wall times.
  const before = net.finished.filter((f) => f.wallMs <= origin + presented);
  const files = before.map((f) => `${new URL(f.url).pathname.replace(/\.[0-9a-f]{16}\./, ".")} ${(f.wallMs - origin).toFixed(0)}`);
  return { ms: presented, bytes: before.reduce((sum, f) => sum + f.bytes, 0), files };
}

let SERVER = null;

async function visit(browser, link) {
  const context = await browser.newContext(PHONE);
  try {
    await context.addInitScript(markFirstPresented);
    const page = await context.newPage();
    const net = await throttle(page, link);
    const cold = await load(page, net);
    // The first visit installs the worker once the later assets are in.
    await page.evaluate(() => navigator.serviceWorker.ready);
    const warm = await load(page, net);
    return { cold, warm };
  } finally {
    await context.close();
  }
}

const median = (v) => {
  const s = [...v].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

(async () => {
  SERVER = await serve(SITE);
  const browser = await launch();
  try {
    // The browser's own first start, not counted.
    await visit(browser, { bitsPerSecond: 1e9, latencyMs: 0 });
    console.log(`first frame presented, phone profile, throttled, median of ${RUNS} runs (ms from navigation)`);
    console.log("link".padEnd(20) + "cold".padStart(8) + "warm".padStart(8) + "bytes".padStart(10) + "limit".padStart(8) + "cold/limit".padStart(12));
    for (const link of LINKS) {
      const runs = [];
      for (let i = 0; i < RUNS; i++) runs.push(await visit(browser, link));
      const bytes = median(runs.map((r) => r.cold.bytes));
      const limit = 2 * link.latencyMs + (bytes * 8 * 1000) / link.bitsPerSecond;
      const cold = median(runs.map((r) => r.cold.ms));
      console.log(link.name.padEnd(20) + cold.toFixed(0).padStart(8) + median(runs.map((r) => r.warm.ms)).toFixed(0).padStart(8) +
        String(bytes).padStart(10) + limit.toFixed(0).padStart(8) + (cold / limit).toFixed(2).padStart(12));
      console.log("  files of the last cold run, done at (ms): " + runs[RUNS - 1].cold.files.join(", "));
      console.log("  cold runs: " + runs.map((r) => r.cold.ms.toFixed(0)).join(" ") + "; warm runs: " + runs.map((r) => r.warm.ms.toFixed(0)).join(" "));
    }
    console.log("encodings served: " + JSON.stringify(SERVER.encodings));
  } finally {
    await browser.close();
    SERVER.closeAllConnections();
    SERVER.close();
  }
})().catch((error) => {
  console.error(error.stack || error);
  process.exitCode = 1;
});
