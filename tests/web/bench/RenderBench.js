// RenderBench: the game's rendered frames in headless Chromium under the phone profile
// (360x780 CSS px, ratio 3, touch, SwiftShader): the main menu idle (also with reduced
// motion, "still menu"), the search, an autoplayed battle and its end screen, beside a one-layer full-screen anchor page at the game's canvas
// size, all in one browser. Each site given is measured scene by scene, the sites taking
// turns, so two builds are compared on the same machine in the same minute.
// The WebGL2 context is wrapped by an init script (glCounting.js), so any build's site is
// measured unchanged.
//   node tests/web/bench/RenderBench.js [--seconds S] [--json FILE] NAME=SITE_DIR [NAME=SITE_DIR]
"use strict";
const fs = require("fs");
const path = require("path");
const { PHONE, serve, launch, automate, waitForFirstFrame, waitForDump, frames, tap, widgetCentre } = require("../lib/browser");
const { rewriteFragmentShader, installGlCounting } = require("./glCounting");

const COUNTING_SCRIPT = `${rewriteFragmentShader}\n(${installGlCounting})(rewriteFragmentShader);`;
const COUNTED_FRAMES = 8;

function parseArguments(argv) {
  const options = { seconds: 6, json: null, sites: [] };
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === "--seconds") options.seconds = Number(argv[++i]);
    else if (argv[i] === "--json") options.json = argv[++i];
    else {
      const match = /^([^=]+)=(.+)$/.exec(argv[i]);
      if (!match) throw new Error(`not NAME=SITE_DIR: ${argv[i]}`);
      if (!fs.existsSync(path.join(match[2], "index.html"))) throw new Error(`no built site in ${match[2]} (tools/build-web.sh)`);
      options.sites.push({ name: match[1], dir: path.resolve(match[2]) });
    }
  }
  if (!options.sites.length || !(options.seconds > 0)) {
    throw new Error("usage: RenderBench.js [--seconds S] [--json FILE] NAME=SITE_DIR [NAME=SITE_DIR]");
  }
  return options;
}

// CPU time (ms, user and system) of the browser's GPU process, where WebGL is drawn: the
// one below this process (the browser is its child) started as --type=gpu-process.
function gpuProcessMs() {
  const root = process.pid;
  const parents = new Map();
  for (const entry of fs.readdirSync("/proc")) {
    if (!/^\d+$/.test(entry)) continue;
    try {
      const stat = fs.readFileSync(`/proc/${entry}/stat`, "utf8");
      const fields = stat.slice(stat.lastIndexOf(")") + 2).split(" ");
      parents.set(Number(entry), { parent: Number(fields[1]), ticks: Number(fields[11]) + Number(fields[12]) });
    } catch (e) {
      // gone meanwhile
    }
  }
  const descends = (pid) => {
    for (let p = pid, hops = 0; p > 1 && hops < 10; p = parents.get(p)?.parent, hops++) if (p === root) return true;
    return false;
  };
  for (const [pid, info] of parents) {
    if (!descends(pid)) continue;
    try {
      if (fs.readFileSync(`/proc/${pid}/cmdline`, "utf8").includes("--type=gpu-process")) return (info.ticks * 1000) / 100;
    } catch (e) {
      // gone meanwhile
    }
  }
  return null;
}

const percentile = (values, p) => {
  if (!values.length) return NaN;
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
};
const mean = (values) => (values.length ? values.reduce((a, b) => a + b, 0) / values.length : NaN);

// Times the page for `seconds`, then counts fragments for a few frames with the depth
// test as the page sets it and with it off.
async function measure(page, browser, seconds) {
  await page.evaluate(() => window.__renderBench.take());
  const cpuStart = gpuProcessMs();
  const wallStart = Date.now();
  await page.waitForTimeout(seconds * 1000);
  const timed = await page.evaluate(() => window.__renderBench.take());
  const cpu = gpuProcessMs() - cpuStart;
  const wall = (Date.now() - wallStart) / 1000;
  const fragments = {};
  for (const mode of ["depth", "nodepth"]) {
    await page.evaluate((m) => window.__renderBench.setCounting(m), mode);
    await frames(page, 2);
    await page.evaluate(() => window.__renderBench.take());
    await frames(page, COUNTED_FRAMES);
    const counted = await page.evaluate(() => window.__renderBench.take());
    await page.evaluate(() => window.__renderBench.setCounting("off"));
    const drawn = counted.filter((f) => f.fragments !== null).map((f) => f.fragments);
    fragments[mode] = { perPixel: drawn.length ? mean(drawn) : 0, drawnFrames: drawn.length, frames: counted.length };
  }
  // A frame drawn whole, as after a resize (and under a covering screen as when it opens:
  // its picture of the world is taken again): one pixel less of height, then back.
  await page.evaluate(() => window.__renderBench.setCounting("depth"));
  await frames(page, 2);
  await page.evaluate(() => window.__renderBench.take());
  const viewport = page.viewportSize();
  await page.setViewportSize({ width: viewport.width, height: viewport.height - 1 });
  await frames(page, 4);
  const resized = await page.evaluate(() => window.__renderBench.take());
  await page.evaluate(() => window.__renderBench.setCounting("off"));
  await page.setViewportSize(viewport);
  fragments.whole = Math.max(0, ...resized.filter((f) => f.fragments !== null).map((f) => f.fragments));
  await frames(page, 2);
  const canvas = await page.evaluate(() => {
    const gl = window.__renderBench.contexts[0];
    return gl ? { width: gl.drawingBufferWidth, height: gl.drawingBufferHeight } : null;
  });
  return summarise(timed, { cpu, wall, fragments, canvas });
}

function summarise(timed, { cpu, wall, fragments, canvas }) {
  const intervals = timed.slice(1).map((f, i) => f.timestamp - timed[i].timestamp);
  const per = (key) => mean(timed.map((f) => f[key]));
  const binds = (f) => f.programBinds + f.textureBinds + f.vertexArrayBinds + f.bufferBinds;
  const rebinds = (f) => f.programRebinds + f.textureRebinds + f.vertexArrayRebinds + f.bufferRebinds;
  return {
    frames: timed.length,
    seconds: wall,
    fps: timed.length / wall,
    intervalP50: percentile(intervals, 50),
    intervalP95: percentile(intervals, 95),
    over33: intervals.filter((i) => i > 33.4).length / Math.max(1, intervals.length),
    gpuMsPerFrame: cpu / Math.max(1, timed.length),
    gpuMsPerDrawnFrame: timed.some((f) => f.draws > 0) ? cpu / timed.filter((f) => f.draws > 0).length : null,
    gpuMsPerSecond: cpu / wall,
    mainP50: percentile(timed.map((f) => f.mainMs), 50),
    mainP99: percentile(timed.map((f) => f.mainMs), 99),
    draws: per("draws"),
    drawsMax: Math.max(0, ...timed.map((f) => f.draws)),
    drawnFrames: timed.filter((f) => f.draws > 0).length,
    binds: mean(timed.map(binds)),
    rebinds: mean(timed.map(rebinds)),
    programBinds: per("programBinds"), programRebinds: per("programRebinds"),
    textureBinds: per("textureBinds"), textureRebinds: per("textureRebinds"),
    vertexArrayBinds: per("vertexArrayBinds"), vertexArrayRebinds: per("vertexArrayRebinds"),
    bufferBinds: per("bufferBinds"), bufferRebinds: per("bufferRebinds"),
    framebufferBinds: per("framebufferBinds"),
    uniformCalls: per("uniformCalls"),
    otherStateCalls: per("otherStateCalls"),
    uploadKB: per("uploadBytes") / 1024,
    uploadP50KB: percentile(timed.map((f) => f.uploadBytes), 50) / 1024,
    blits: per("blits"),
    fragmentsDepth: fragments.depth.perPixel,
    fragmentsNoDepth: fragments.nodepth.perPixel,
    fragmentFrames: `${fragments.depth.drawnFrames}/${fragments.depth.frames}`,
    fragmentsWhole: fragments.whole,
    canvas: canvas ? `${canvas.width}x${canvas.height}` : "-",
  };
}

async function withPage(browser, options, url, body, contextOptions = {}) {
  const context = await browser.newContext({ ...PHONE, ...contextOptions });
  try {
    await context.addInitScript(COUNTING_SCRIPT);
    if (options) await automate(context, options);
    const page = await context.newPage();
    page.problems = [];
    page.on("pageerror", (error) => page.problems.push(error.message));
    await page.goto(url);
    return await body(page);
  } finally {
    await context.close();
  }
}

// The main menu idle, as it moves (the PLAY button breathing) and with the system's
// reduced motion, where nothing on it moves.
async function menuScenes(browser, site, seconds) {
  const results = {};
  for (const [name, reducedMotion] of [["menu", "no-preference"], ["still menu", "reduce"]]) {
    results[name] = await withPage(browser, null, site.url + "?nosw", async (page) => {
      await waitForFirstFrame(page);
      await waitForDump(page, (d) => d.phase === "MAIN_MENU" && d.screens.MainMenu === true, "the main menu");
      await page.waitForTimeout(2000);
      return measure(page, browser, seconds);
    }, { reducedMotion });
  }
  return results;
}

// The search after PLAY: it lasts 5 s, so its timed seconds are fewer.
async function searchScene(browser, site, seconds) {
  return withPage(browser, null, site.url + "?nosw", async (page) => {
    await waitForFirstFrame(page);
    await waitForDump(page, (d) => d.phase === "MAIN_MENU" && d.screens.MainMenu === true, "the main menu");
    await page.waitForTimeout(1000);
    await tap(page, await widgetCentre(page, "PlayButton"));
    await waitForDump(page, (d) => d.phase === "FINDING_OPPONENT", "the search");
    return { search: await measure(page, browser, Math.min(seconds, 2.5)) };
  });
}

async function battleScenes(browser, site, seconds) {
  return withPage(browser, { battle: "1", seed: "3", autoplay: "1" }, site.url + "?nosw", async (page) => {
    await waitForFirstFrame(page);
    await waitForDump(page, (d) => d.phase === "IN_GAME", "the battle");
    // Past the countdown, both cannons firing.
    await page.waitForTimeout(5000);
    const battle = await measure(page, browser, seconds);
    await waitForDump(page, (d) => d.phase === "END_GAME_WIN" || d.phase === "END_GAME_LOOSE", "the end of the battle", 200000);
    // The end screen settled: its prompt shown (after at most 2 s) and its entrance over.
    await page.waitForTimeout(5000);
    return { battle, end: await measure(page, browser, seconds) };
  });
}

async function anchorScene(browser, anchor, canvas, seconds) {
  const [w, h] = (canvas || "720x1560").split("x");
  return withPage(browser, null, `${anchor.url}anchor.html?w=${w}&h=${h}`, async (page) => {
    await frames(page, 30);
    return { anchor: await measure(page, browser, seconds) };
  });
}

const ROWS = [
  ["canvas (device px)", (r) => r.canvas],
  ["frames per second", (r) => r.fps.toFixed(1)],
  ["frame interval p50 / p95 (ms)", (r) => `${r.intervalP50.toFixed(1)} / ${r.intervalP95.toFixed(1)}`],
  ["frames over 33 ms", (r) => `${(r.over33 * 100).toFixed(0)}%`],
  ["GPU process CPU per frame (ms)", (r) => r.gpuMsPerFrame.toFixed(1)],
  ["GPU process CPU per frame that drew (ms)", (r) => (r.gpuMsPerDrawnFrame === null ? "-" : r.gpuMsPerDrawnFrame.toFixed(1))],
  ["GPU process CPU per second (ms)", (r) => r.gpuMsPerSecond.toFixed(0)],
  ["main thread per frame p50 / p99 (ms)", (r) => `${r.mainP50.toFixed(2)} / ${r.mainP99.toFixed(2)}`],
  ["draw calls per frame (max)", (r) => `${r.draws.toFixed(1)} (${r.drawsMax})`],
  ["frames that drew", (r) => `${r.drawnFrames}/${r.frames}`],
  ["binds per frame (rebinds)", (r) => `${r.binds.toFixed(0)} (${r.rebinds.toFixed(0)})`],
  ["  program", (r) => `${r.programBinds.toFixed(1)} (${r.programRebinds.toFixed(1)})`],
  ["  texture", (r) => `${r.textureBinds.toFixed(1)} (${r.textureRebinds.toFixed(1)})`],
  ["  vertex array", (r) => `${r.vertexArrayBinds.toFixed(1)} (${r.vertexArrayRebinds.toFixed(1)})`],
  ["  buffer", (r) => `${r.bufferBinds.toFixed(1)} (${r.bufferRebinds.toFixed(1)})`],
  ["framebuffer binds / blits per frame", (r) => `${r.framebufferBinds.toFixed(1)} / ${r.blits.toFixed(1)}`],
  ["uniform calls per frame", (r) => r.uniformCalls.toFixed(0)],
  ["other state calls per frame", (r) => r.otherStateCalls.toFixed(0)],
  ["uploaded KB per frame, mean / p50", (r) => `${r.uploadKB.toFixed(1)} / ${r.uploadP50KB.toFixed(1)}`],
  ["fragments per pixel, depth on / off", (r) => `${r.fragmentsDepth.toFixed(2)} / ${r.fragmentsNoDepth.toFixed(2)}`],
  ["  counted frames that drew", (r) => r.fragmentFrames],
  ["fragments per pixel of a frame drawn whole (after a resize), depth on", (r) => r.fragmentsWhole.toFixed(2)],
];

function printTable(results, sites) {
  const columns = [];
  for (const scene of ["menu", "still menu", "search", "battle", "end"]) {
    for (const site of sites) columns.push({ title: `${scene} ${site.name}`, result: results[site.name][scene] });
  }
  columns.push({ title: "anchor", result: results.anchor });
  console.log(`| figure | ${columns.map((c) => c.title).join(" | ")} |`);
  console.log(`|---|${columns.map(() => "---").join("|")}|`);
  for (const [label, format] of ROWS) {
    console.log(`| ${label} | ${columns.map((c) => (c.result ? format(c.result) : "-")).join(" | ")} |`);
  }
}

(async () => {
  const options = parseArguments(process.argv.slice(2));
  const servers = [];
  const browser = await launch();
  try {
    for (const site of options.sites) {
      const server = await serve(site.dir);
      servers.push(server);
      site.url = server.url;
    }
    const anchor = await serve(__dirname);
    servers.push(anchor);
    const results = {};
    for (const site of options.sites) results[site.name] = {};
    for (const scene of [menuScenes, searchScene, battleScenes]) {
      for (const site of options.sites) {
        process.stderr.write(`render bench: ${site.name}, ${scene.name}\n`);
        Object.assign(results[site.name], await scene(browser, site, options.seconds));
      }
    }
    process.stderr.write("render bench: anchor\n");
    results.anchor = (await anchorScene(browser, anchor, results[options.sites[0].name].menu.canvas, options.seconds)).anchor;
    console.log(`rendered frames, headless Chromium, phone profile, ${options.seconds} s a scene, ` +
      `${COUNTED_FRAMES} frames counted for fragments (load average ${require("os").loadavg()[0].toFixed(1)})`);
    printTable(results, options.sites);
    if (options.json) fs.writeFileSync(options.json, JSON.stringify(results, null, 2));
  } finally {
    await browser.close();
    for (const s of servers) { s.closeAllConnections(); s.close(); }
  }
})().catch((error) => {
  console.error(error.stack || error);
  process.exitCode = 1;
});
