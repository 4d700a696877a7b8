// FirstFrameBench: navigation to the first frame presented, the game beside a one-triangle
// WebGL2 page, in one browser, under the phone profile (360x780, DPR 3, touch), each run
// in a fresh browser context (cold cache, no service worker). The pages alternate so both
// see the same machine. A frame counts as presented at the first animation frame after
// the page's first draw call (wrapped by an init script, so the game needs no hook).
//   node tests/web/bench/FirstFrameBench.js [RUNS]      (default 10; needs a built site)
"use strict";
const path = require("path");
const { PHONE, SITE, serve, launch } = require("../lib/browser");
const { markFirstPresented } = require("../lib/presented");

const RUNS = Math.max(1, Number(process.argv[2]) || 10);

async function firstFrame(browser, url) {
  const context = await browser.newContext(PHONE);
  try {
    const page = await context.newPage();
    await page.addInitScript(markFirstPresented);
    await page.goto(url);
    await page.waitForFunction(() => window.__firstPresentedMs !== undefined, null, { timeout: 60000, polling: 20 });
    return await page.evaluate(() => window.__firstPresentedMs);
  } finally {
    await context.close();
  }
}

const median = (v) => {
  const s = [...v].sort((a, b) => a - b);
  return s.length % 2 ? s[(s.length - 1) / 2] : (s[s.length / 2 - 1] + s[s.length / 2]) / 2;
};

(async () => {
  const game = await serve(SITE);
  const triangle = await serve(path.join(__dirname, "../fixtures"));
  const browser = await launch();
  const times = { game: [], triangle: [] };
  try {
    // One warm-up of each, not counted: the browser's own first start.
    await firstFrame(browser, game.url + "?nosw");
    await firstFrame(browser, triangle.url + "one-triangle.html");
    for (let i = 0; i < RUNS; i++) {
      times.game.push(await firstFrame(browser, game.url));
      times.triangle.push(await firstFrame(browser, triangle.url + "one-triangle.html"));
    }
  } finally {
    await browser.close();
    for (const s of [game, triangle]) { s.closeAllConnections(); s.close(); }
  }
  const row = (name, v) => `${name.padEnd(22)}${Math.min(...v).toFixed(0).padStart(8)}${median(v).toFixed(0).padStart(8)}${Math.max(...v).toFixed(0).padStart(8)}`;
  console.log(`first frame presented, phone profile, ${RUNS} runs (ms from navigation)`);
  console.log("page".padEnd(22) + "min".padStart(8) + "median".padStart(8) + "max".padStart(8));
  console.log(row("game", times.game));
  console.log(row("one-triangle WebGL2", times.triangle));
  const ratios = times.game.map((t, i) => t / times.triangle[i]);
  console.log(`game / triangle: ${(median(times.game) / median(times.triangle)).toFixed(2)} (median of run pairs ${median(ratios).toFixed(2)})`);
})().catch((error) => {
  console.error(error.stack || error);
  process.exitCode = 1;
});
