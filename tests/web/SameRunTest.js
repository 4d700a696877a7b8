// SameRunTest: the browser build plays the same game as the native headless runner.
// Named runs of tests/scenario/runs (autoplayed battles on two screens, with and without
// aim error, a battle played by hand through Chromium's real touch events, the whole loop
// with purchases and the settings pop-out through real taps, a long menu run that types
// a name into the page's text field) are played in the page in stepped frames; every
// dump the script asks for is the native runner's, byte for byte.
// Then a menu under a safe area given as the page's insets: laid out inside it, and
// carried by the start of the page's recording to the native runner, which replays it to the
// same state.
// SINKSHOT_SAME_RUNS=name,name plays only those runs (and leaves out the insets).
"use strict";
const fs = require("fs");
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

// A float in C's hexadecimal form, as a replay writes it ("0x1.8p+5" is 48).
function hexFloat(word) {
  const m = /^(-?)0x([0-9a-f])(?:\.([0-9a-f]*))?p([+-]\d+)$/.exec(word);
  if (!m) throw new Error(`${word} is not a hexadecimal float`);
  const fraction = m[3] ? parseInt(m[3], 16) / 16 ** m[3].length : 0;
  return (m[1] ? -1 : 1) * (parseInt(m[2], 16) + fraction) * 2 ** Number(m[4]);
}

// The main menu after a few frames on a screen with `insets` ("top,right,bottom,left",
// CSS pixels): the settings button's rectangle, the page's dump and its recording.
async function menuWithInsets(browser, server, insets) {
  const setup = s.pageSetup(["--seed", "2"]);
  const context = await browser.newContext(setup.profile);
  await b.automate(context, s.steppedOptions({ ...setup.options, insets, record: "1" }));
  const page = await s.open(context, server.url + "?nosw");
  await s.run(page, 10);
  const [button, dump, replay] = await page.evaluate(() =>
    [Module.sinkshotWidgetRect("SettingsButton"), Module.sinkshotDump(), Module.sinkshotReplay()]);
  b.check(page.problems.length === 0, `insets ${insets}: page problems: ${page.problems.join("; ")}`);
  await context.close();
  return { button, dump, replay };
}

// The safe area a harness gives is the one the game lays out in, and the one its replay
// carries to the headless runner, which replays it to the page's state.
async function checkInsets(browser, server) {
  const none = await menuWithInsets(browser, server, "0,0,0,0");
  const given = await menuWithInsets(browser, server, "48,30,36,0");
  // One CSS pixel a screen pixel here: the top-right button moves in by the insets.
  const moved = { x: given.button.left - none.button.left, y: given.button.top - none.button.top };
  b.check(moved.x === -30 && moved.y === 48,
    `the settings button moved by ${JSON.stringify(moved)} under insets 48,30,36,0, not by (-30, 48)`);
  const file = b.outputPath("same-run-insets.replay");
  fs.writeFileSync(file, given.replay);
  // The page measures its safe area before the game is set up: the replay's start
  // carries it, and no frame changes it.
  const lines = given.replay.split("\n");
  const firstFrame = lines.findIndex((line) => line.startsWith("frame "));
  const carried = lines.slice(0, firstFrame).find((l) => l.startsWith("insets ")) || "none";
  const [left, right, bottom, top] = carried.split(" ").slice(1).map(hexFloat);
  b.check(left === 0 && right === 30 && bottom === 36 && top === 48,
    `${file} starts with "${carried}", not the insets 48,30,36,0 (left right bottom top: 0 30 36 48)`);
  const changed = lines.slice(firstFrame).filter((l) => l.startsWith("insets "));
  b.check(changed.length === 0, `${file}'s frames change the insets: ${changed.join("; ")}`);
  b.check(s.nativeReplayDump(file) === given.dump,
    `the native runner's replay of ${file} ends in a state other than the page's`);
  console.log(`insets: the layout and the replay carry 48,30,36,0; the native replay ends in the page's state`);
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
  if (!process.env.SINKSHOT_SAME_RUNS) await checkInsets(browser, server);
});
