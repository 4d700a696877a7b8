// SameRunTest: the browser build plays the same game as the native headless runner.
// Named runs of tests/scenario/runs (autoplayed battles on two screens, with and without
// aim error, a battle played by hand through Chromium's real touch events, the whole loop
// with purchases and the settings pop-out through real taps, a long menu run that types
// a name into the page's text field) are played in the page in stepped frames; every
// dump the script asks for is the native runner's, byte for byte.
// SINKSHOT_SAME_RUNS=name,name plays only those.
"use strict";
const b = require("./lib/browser");
const s = require("./lib/steps");

const RUNS = (process.env.SINKSHOT_SAME_RUNS ||
  "battle-tall,battle-long-screen,battle-aim-error,battle-aim-error-long,drag-and-fire,loop-purchases,menu-long").split(",");

// The first field that differs between two dumps, for the message.
function firstDifference(a, b, where = "") {
  if (typeof a !== "object" || typeof b !== "object" || a === null || b === null)
    return a === b ? null : `${where || "."}: ${JSON.stringify(a)} against ${JSON.stringify(b)}`;
  for (const key of new Set([...Object.keys(a), ...Object.keys(b)])) {
    const d = firstDifference(a[key], b[key], `${where}/${key}`);
    if (d) return d;
  }
  return null;
}

b.run("web.SameRun", async ({ browser, server }) => {
  for (const name of RUNS) {
    const started = Date.now();
    const run = s.readRun(name);
    const setup = s.pageSetup(run.args);
    const context = await browser.newContext(setup.profile);
    await b.automate(context, s.steppedOptions(setup.options));
    const page = await s.open(context, server.url + "?nosw");
    const browserDumps = await s.playScript(page, setup, run.script);
    const nativeDumps = s.nativeDumps(run);
    b.check(browserDumps.length === nativeDumps.length,
      `${name}: the browser dumped ${browserDumps.length} times, the native runner ${nativeDumps.length}`);
    for (let i = 0; i < nativeDumps.length; i++) {
      if (browserDumps[i] === nativeDumps[i]) continue;
      const where = firstDifference(JSON.parse(browserDumps[i]), JSON.parse(nativeDumps[i]));
      throw new Error(`${name}: dump ${i + 1} of ${nativeDumps.length} differs (browser against native) at ${where}`);
    }
    b.check(page.problems.length === 0, `${name}: page problems: ${page.problems.join("; ")}`);
    await context.close();
    const last = JSON.parse(nativeDumps[nativeDumps.length - 1]);
    console.log(`${name}: ${nativeDumps.length} dumps equal, last at frame ${last.frame} (${last.phase}), ` +
      `${((Date.now() - started) / 1000).toFixed(1)} s`);
  }
});
