// BrowserReplayTest: a run recorded in the browser replays to the same game on the other
// targets. On a phone page (three device pixels per CSS pixel, the canvas as the device
// sizes it) a battle is played by hand through Chromium's real touch events: drags of
// several lengths and directions, each fired by lifting the finger. The page records it
// on the harness's request; the replay then runs headless, natively and in the wasm
// runner, and each one's final dump is the page's, read after the same frame.
// Once in stepped frames and once on the browser's own clock. The recordings go to
// test-output/web/browser-drag-and-fire-{stepped,real-clock}.replay.
"use strict";
const fs = require("fs");
const path = require("path");
const { spawnSync } = require("child_process");
const b = require("./lib/browser");
const s = require("./lib/steps");

const NATIVE = process.env.SINKSHOT_NATIVE || path.join(b.ROOT, "build/debug/sinkshot");
const WASM_RUNNER = path.join(b.ROOT, "tools/wasm-runner.sh");

// The last dump of `--headless --replay FILE --dump` on one target.
function replayed(program, file) {
  const result = spawnSync(program, ["--headless", "--replay", file, "--dump"], { encoding: "utf8", maxBuffer: 1 << 28 });
  if (result.status !== 0) throw new Error(`${program} --replay ${file} failed (${result.status}): ${result.stderr}`);
  const lines = result.stdout.split("\n").filter(Boolean);
  return lines[lines.length - 1];
}

// One recorded battle of three drags; returns the page's final dump and its replay, read
// after the same frame.
async function record(browser, server, stepped) {
  const context = await browser.newContext(b.PHONE);
  const options = { battle: "1", seed: "9", record: "1" };
  await b.automate(context, stepped ? s.steppedOptions(options) : options);
  const page = await b.newPage(context);
  await page.goto(server.url + "?nosw");
  await b.waitForFirstFrame(page);
  await b.waitForDump(page, (d) => d.phase === "IN_GAME", "the battle", 30000);
  const { width, height } = b.PHONE.viewport;
  const drags = [
    { from: { x: width * 0.5, y: height * 0.7 }, by: { x: 0, y: -40 } },
    { from: { x: width * 0.45, y: height * 0.65 }, by: { x: -25, y: -70 } },
    { from: { x: width * 0.55, y: height * 0.7 }, by: { x: 30, y: -55 } },
  ];
  for (const { from, by } of drags) {
    await b.waitForDump(page, (d) => d.cannons.player.IsReload, "the player's cannon loaded", 30000);
    await b.touchDrag(page, from, { x: from.x + by.x, y: from.y + by.y }, { steps: 5, hold: 2 });
    await b.frames(page, 30);
  }
  await b.frames(page, 120); // the last ball lands
  const [dump, replay] = await page.evaluate(() => [Module.sinkshotDump(), Module.sinkshotReplay()]);
  b.check(typeof replay === "string" && replay.length > 0, `the page recorded nothing: ${JSON.stringify(replay)}`);
  const state = JSON.parse(dump);
  b.check(state.cannons.player.CountShot === drags.length,
    `the drags fired ${state.cannons.player.CountShot} shots, not ${drags.length}`);
  b.check(page.problems.length === 0, `page problems: ${page.problems.join("; ")}`);
  await context.close();
  return { dump, state, replay };
}

b.run("web.BrowserReplay", async ({ browser, server }) => {
  // Stepped frames, and the browser's own clock, whose every frame lasts as long as it did.
  for (const stepped of [true, false]) {
    const clock = stepped ? "stepped" : "real-clock";
    const { dump, state, replay } = await record(browser, server, stepped);
    const file = b.outputPath(`browser-drag-and-fire-${clock}.replay`);
    fs.writeFileSync(file, replay);
    for (const [target, program] of [["native", NATIVE], ["wasm runner", WASM_RUNNER]]) {
      const last = replayed(program, file);
      if (last !== dump) {
        throw new Error(`${clock}: the ${target} replay ends elsewhere than the page (frame ${JSON.parse(last).frame} ` +
          `against ${state.frame}):\n  page:   ${dump.slice(0, 600)}\n  ${target}: ${last.slice(0, 600)}`);
      }
    }
    console.log(`${clock}: 3 drags over ${state.frame} frames (${replay.split("\n").length} replay lines): ` +
      "the native and wasm replays end at the page's dump");
  }
});
