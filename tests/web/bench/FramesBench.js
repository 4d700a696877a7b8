// FramesBench: the benchmark scenes' timer (bench/FramesMain.cpp) built for the browser,
// run in headless Chromium, beside the native figures of the same scenes: prints each
// scene's native and browser medians and their ratio. Called by tools/bench-web.sh.
//   node tests/web/bench/FramesBench.js BUILD_BENCH_DIR NATIVE_OUTPUT_FILE [ARGS...]
// BUILD_BENCH_DIR holds sinkshot_frames.js/.wasm/.data; NATIVE_OUTPUT_FILE has the native
// binary's lines ("crowded-300 median_us=38.10 min_us=37.20").
"use strict";
const fs = require("fs");
const path = require("path");
const { serve, launch } = require("../lib/browser");

const [dir, nativeFile, ...args] = process.argv.slice(2);
if (!dir || !nativeFile) {
  console.error("usage: node FramesBench.js BUILD_BENCH_DIR NATIVE_OUTPUT_FILE [ARGS...]");
  process.exit(2);
}

function parse(text) {
  const figures = {};
  for (const line of text.split("\n")) {
    const m = /^(\S+) median_us=([\d.]+) min_us=([\d.]+)/.exec(line.trim());
    if (m) figures[m[1]] = { median: Number(m[2]), min: Number(m[3]) };
  }
  return figures;
}

(async () => {
  fs.copyFileSync(path.join(__dirname, "frames.html"), path.join(dir, "frames.html"));
  const native = parse(fs.readFileSync(nativeFile, "utf8"));
  const expected = Object.keys(native).length;
  if (expected === 0) throw new Error(`no figures in ${nativeFile}`);
  const server = await serve(path.resolve(dir));
  const browser = await launch();
  let output = "";
  let timer;
  try {
    const page = await browser.newPage();
    const done = new Promise((resolve, reject) => {
      page.on("console", (message) => {
        output += message.text() + "\n";
        if (Object.keys(parse(output)).length >= expected) resolve();
      });
      page.on("pageerror", reject);
    });
    await page.goto(`${server.url}frames.html?args=${encodeURIComponent(args.join(" ") || "all")}`);
    // The page's crash or a lost browser ends the wait too, not only the 10 minutes.
    let giveUp;
    const failed = new Promise((_, reject) => { giveUp = reject; });
    page.on("crash", () => giveUp(new Error("the page crashed:\n" + output)));
    browser.on("disconnected", () => giveUp(new Error("the browser went away:\n" + output)));
    timer = setTimeout(() => giveUp(new Error("no figures within 10 minutes:\n" + output)), 600000);
    await Promise.race([done, failed]);
  } finally {
    clearTimeout(timer); // a pending timer would keep the process alive for its 10 minutes
    await browser.close();
    server.closeAllConnections();
    server.close();
  }
  const web = parse(output);
  console.log("scene".padEnd(16) + "native µs".padStart(12) + "browser µs".padStart(12) + "ratio".padStart(8));
  for (const name of Object.keys(native)) {
    const b = web[name];
    console.log(name.padEnd(16) + native[name].median.toFixed(2).padStart(12) +
      (b ? b.median.toFixed(2) : "-").padStart(12) + (b ? (b.median / native[name].median).toFixed(2) + "x" : "-").padStart(8));
  }
})().catch((error) => {
  console.error(error.stack || error);
  process.exitCode = 1;
});
