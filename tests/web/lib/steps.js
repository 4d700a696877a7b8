// steps.js: stepped browser runs. A page opened with stepped(...) runs frames of a fixed
// duration only when the test asks (Module.sinkshotRun), as fast as the page can, and
// draws only the last of each batch; input given between two runs reaches the same frame
// every time, so a browser run repeats exactly and equals the headless runner's run of
// the same seed, screen and script. This file also plays the headless runner's scripts
// in the page through Chromium's real touch events (and a script's typing through the
// page's <input>), and runs the native runner on them.
"use strict";
const fs = require("fs");
const path = require("path");
const { spawnSync } = require("child_process");
const b = require("./browser");

const DT = Math.fround(1 / 60); // the headless runner's default --dt
const NATIVE = process.env.SINKSHOT_NATIVE || path.join(b.ROOT, "build/debug/sinkshot");
const RUNS = path.join(b.ROOT, "tests/scenario/runs");

// The automation options of a stepped run: `options` (battle, seed, autoplay, aimError, screen,
// insets, pointer, reducedMotion, calendar) plus the frame time; no frame runs
// before the test asks for one.
function steppedOptions(options = {}, { frames = 0, step = DT } = {}) {
  return { ...options, step: String(step), frames: String(frames) };
}

// A page profile whose window is the screen, one CSS pixel a screen pixel: script
// coordinates reach the game as whole CSS pixels, exactly as the headless runner gives them.
function screenProfile(width, height) {
  return { viewport: { width, height }, deviceScaleFactor: 1, isMobile: true, hasTouch: true };
}

// Opens the site on a new page of `context` (already automated) and waits until stepped
// runs can be asked for.
async function open(context, url) {
  const page = await b.newPage(context);
  await page.goto(url);
  await page.waitForFunction(() => window.Module && typeof window.Module.sinkshotRun === "function", null,
    { timeout: 60000 * 3, polling: 50 });
  return page;
}

// Runs up to `frames` frames (Infinity: no limit), stopping after the first frame that
// ends in phase `until`; resolves with {frames, phase, dumps} (dumps: each frame's text
// when asked for).
function run(page, frames, { until = null, dumps = false } = {}) {
  return page.evaluate(([n, u, d]) => window.Module.sinkshotRun(n === null ? Infinity : n, { until: u, dumps: d }),
    [frames === Infinity ? null : frames, until, dumps]);
}

// Runs until the phase is `phase` (at once when it is already), at most `maxFrames`.
async function runUntil(page, phase, maxFrames) {
  const now = (await b.dump(page)).phase;
  if (now === phase) return { frames: 0, phase };
  const result = await run(page, maxFrames, { until: phase });
  b.check(result.phase === phase, `no ${phase} within ${maxFrames} frames (phase ${result.phase})`);
  return result;
}

// Chromium's own touch pipeline, one finger (id 0, as the headless runner's). CSS pixels.
async function touch(page, type, at) {
  if (!page.cdp) page.cdp = await page.context().newCDPSession(page);
  const touchPoints = type === "touchEnd" ? [] : [{ x: at.x, y: at.y, id: 0, radiusX: 1, radiusY: 1, force: 1 }];
  await page.cdp.send("Input.dispatchTouchEvent", { type, touchPoints });
}

// A tap on the active widget of that name, then one frame: a script's `tap`.
async function tap(page, name) {
  const centre = await b.widgetCentre(page, name);
  await touch(page, "touchStart", centre);
  await touch(page, "touchEnd", centre);
  return run(page, 1);
}

// A run file of tests/scenario/runs: its command line and its script's lines.
function readRun(name) {
  const args = fs.readFileSync(path.join(RUNS, `${name}.args`), "utf8").trim().split(/\s+/).filter(Boolean);
  const script = fs.readFileSync(path.join(RUNS, `${name}.script`), "utf8");
  return { name, args, script };
}

// The headless runner's device: its fixed calendar (2026-01-01 00:00 UTC plus game time),
// a touch screen, motion as usual, no insets.
const HEADLESS_DEVICE = { calendar: "1767225600", pointer: "touch", reducedMotion: "0", insets: "0,0,0,0" };

// The headless command line's options as the page's automation options and page profile.
function pageSetup(args) {
  const options = { ...HEADLESS_DEVICE };
  let width = 1080, height = 1920;
  for (let i = 0; i < args.length; i++) {
    const arg = args[i];
    if (arg === "--battle") options.battle = "1";
    else if (arg === "--autoplay") options.autoplay = "1";
    else if (arg === "--seed") options.seed = args[++i];
    else if (arg === "--aim-error") options.aimError = args[++i];
    else if (arg === "--screen") [width, height] = args[++i].split("x").map(Number);
    else if (arg === "--reduced-motion") options.reducedMotion = "1";
    else throw new Error(`the browser player has no counterpart for ${arg}`);
  }
  options.screen = `${width}x${height}`;
  return { options, profile: screenProfile(width, height), width, height };
}

// The script as a flat list of steps (repeats unrolled): {op, line, ...}.
function flatten(text) {
  const lines = text.split("\n");
  const parse = (from, to) => {
    const out = [];
    for (let i = from; i < to; i++) {
      const words = lines[i].replace(/#.*/, "").trim().split(/\s+/).filter(Boolean);
      if (!words.length) continue;
      const [op, ...rest] = words;
      if (op === "repeat") {
        let depth = 1, end = i + 1;
        for (; end < to && depth > 0; end++) {
          const w = lines[end].replace(/#.*/, "").trim().split(/\s+/)[0];
          if (w === "repeat") depth++;
          else if (w === "end") depth--;
        }
        const block = parse(i + 1, end - 1);
        for (let r = 0; r < Number(rest[0]); r++) out.push(...block);
        i = end - 1;
      } else if (op === "frames") {
        for (let f = 0; f < Number(rest[0]); f++) out.push({ op: "frame", line: i + 1 });
      } else {
        // The line from its second word on, inner blanks kept: what `type` types.
        const text = lines[i].replace(/#.*/, "").replace(/^\s*\S+\s+/, "").replace(/\s+$/, "");
        out.push({ op, args: rest, text, line: i + 1 });
      }
    }
    return out;
  };
  return parse(0, lines.length);
}

// Plays a headless script in the page: the same frames, the same input at the same
// frames, through real touch events. Returns the dumps its `dump` lines ask for, as text.
async function playScript(page, setup, text) {
  const steps = flatten(text);
  const dumps = [];
  const css = (p) => ({ x: (p.x * setup.profile.viewport.width) / setup.width,
    y: ((setup.height - p.y) * setup.profile.viewport.height) / setup.height });
  let pointer = null;
  for (let i = 0; i < steps.length;) {
    const step = steps[i];
    if (step.op === "frame") {
      // Frames each followed by a dump run in one go, and so do frames without.
      let n = 0;
      const dumped = steps[i + 1]?.op === "dump";
      while (steps[i]?.op === "frame" && (dumped ? steps[i + 1]?.op === "dump" : steps[i + 1]?.op !== "dump")) {
        n++;
        i += dumped ? 2 : 1;
      }
      if (n === 0) { // a last frame before a dump that starts no pair
        n = 1;
        i++;
      }
      const result = await run(page, n, { dumps: dumped });
      b.check(result.frames === n, `line ${step.line}: ran ${result.frames} of ${n} frames`);
      if (dumped) dumps.push(...result.dumps);
      continue;
    }
    i++;
    const [a0, a1] = step.args;
    switch (step.op) {
    case "dump":
      dumps.push(await page.evaluate(() => window.Module.sinkshotDump()));
      break;
    case "press":
      pointer = { x: Number(a0), y: Number(a1) };
      await touch(page, "touchStart", css(pointer));
      await run(page, 1);
      break;
    case "move":
      pointer = { x: pointer.x + Number(a0), y: pointer.y + Number(a1) };
      await touch(page, "touchMove", css(pointer));
      await run(page, 1);
      break;
    case "release":
      await touch(page, "touchEnd", css(pointer));
      await run(page, 1);
      break;
    case "tap":
      await tap(page, a0);
      break;
    case "type":
      // The page's own <input>, shown over the focused field, gets the whole text in one
      // edit: the one change of text a script's `type` makes.
      b.check(await page.isVisible("#sinkshot-text"), `line ${step.line}: type: no input field has the focus`);
      await page.fill("#sinkshot-text", step.text);
      break;
    case "set":
      b.check(await page.evaluate((s) => window.Module.sinkshotSet(...s), step.args.slice(0, 2).concat(step.args.slice(2).join(" "))),
        `line ${step.line}: set ${step.args.join(" ")} was refused`);
      break;
    case "until": {
      const cap = Math.ceil(Number(a1 ?? 10) / DT - 1e-4) + 1; // the headless runner's frame cap
      await runUntil(page, a0, cap);
      break;
    }
    default:
      throw new Error(`line ${step.line}: the browser player has no ${step.op}`);
    }
  }
  return dumps;
}

// The native headless runner's dumps of a run (one text a line).
function nativeDumps(run) {
  if (!fs.existsSync(NATIVE)) throw new Error(`${NATIVE} is missing: build the debug preset (or set SINKSHOT_NATIVE)`);
  const result = spawnSync(NATIVE, ["--headless", ...run.args, "--script", "-"],
    { input: run.script, encoding: "utf8", maxBuffer: 1 << 30 });
  if (result.status !== 0) throw new Error(`${NATIVE} ${run.args.join(" ")} failed (${result.status}): ${result.stderr}`);
  return result.stdout.split("\n").filter(Boolean);
}

// The native headless runner's dump at the end of a replay file.
function nativeReplayDump(file) {
  if (!fs.existsSync(NATIVE)) throw new Error(`${NATIVE} is missing: build the debug preset (or set SINKSHOT_NATIVE)`);
  const result = spawnSync(NATIVE, ["--headless", "--replay", file, "--dump"], { encoding: "utf8", maxBuffer: 1 << 28 });
  if (result.status !== 0) throw new Error(`${NATIVE} --replay ${file} failed (${result.status}): ${result.stderr}`);
  const lines = result.stdout.split("\n").filter(Boolean);
  return lines[lines.length - 1];
}

module.exports = { DT, HEADLESS_DEVICE, steppedOptions, screenProfile, open, run, runUntil, touch, tap, readRun, pageSetup, flatten,
  playScript, nativeDumps, nativeReplayDump };
