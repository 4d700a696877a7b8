// look-shots.js: the whole look of the game in pictures, for a person to go through: the
// main menu at 9:16 and 9:21, the search, the HUD with the longest nickname, a hit, a
// floor falling with its praise, a long, a short and a sideways miss, the crush banner for
// either outcome, the defeat and victory screens, an upgrade card at its top level and a
// flag held back by a slow network. Each is taken on three targets: headless, the phone
// profile (ratio 3, touch) and a 1280x800 window.
//
//   node tools/look-shots.js [OUTDIR] [headless|phone|desktop|all] [NAME...]
//
// (default test-output/look-shots, all three targets, every shot; names pick some).
// Writes OUTDIR/TARGET/NAME.png and OUTDIR/TARGET/index.txt (each shot and the state it
// shows). Headless shots come from the debug binary (SINKSHOT_BINARY for another), the
// browser's from the built site (tools/build-web.sh; SINKSHOT_WEB_SITE for another) in
// stepped runs: every shot is a seeded run whose frames and input are the same each time,
// so the same build gives the same pictures again. A shot waits for its moment (a hit, a
// floor, the found opponent) by reading the game's dump: headless in a first run that
// dumps every frame, then again up to that frame; in the page one frame at a time.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const b = require("../tests/web/lib/browser");
const steps = require("../tests/web/lib/steps");
const feel = require("./feel-shots");

const OUT = path.resolve(process.argv[2] || path.join(b.ROOT, "test-output/look-shots"));
const ONLY = process.argv[3] === "all" ? "" : process.argv[3] || "";
const PICKED = process.argv.slice(4);
const TARGETS = ["headless", "phone", "desktop"];
if (ONLY && !TARGETS.includes(ONLY)) {
  console.error(`usage: node tools/look-shots.js [OUTDIR] [${TARGETS.join("|")}|all] [NAME...]`);
  process.exit(2);
}

const LONG_NAME = "W".repeat(16); // the nickname field's limit, in its widest letter
// A player a few battles in, so the menu's counters and cards have something to show.
const REGULAR = { PlayerPseudo: "Ada", PlayerCoin: 85, PlayerTrophy: 42, PlayerUpgradeItem1: 4, PlayerUpgradeItem2: 3,
  PlayerUpgradeItem3: 5 };
const MAXED = { ...REGULAR, PlayerCoin: 2400, PlayerUpgradeItem1: 10, PlayerUpgradeItem2: 10 };
// Upgrades at the top make the opponent fast and heavy: an idle player loses quickly.
const OUTCLASSED = Object.fromEntries(Object.entries(feel.QUICK_BATTLE).map(([k, v]) => [k.replace(/^sinkshot:/, ""), Number(v.slice(2))]));

// The screen a target shows a shot on: the phone's and headless screens share the shape
// (9:19.5 unless the shot asks for 9:16 or 9:21); the desktop is always its window.
const SHAPES = { "": [1080, 2340], "9x16": [1080, 1920], "9x21": [1080, 2520] };
const PHONE_HEIGHT = { "": 780, "9x16": 640, "9x21": 840 };
const DESKTOP = { ...b.DESKTOP, hasTouch: true }; // touch events drive the same drags there

// From a fresh start to the battle's first frame after the tutorial (a first battle).
const TO_BATTLE = ["tap PlayButton", "until TUTORIAL 10", "frames 40", "tap TutorialMenu", "until IN_GAME 10"];

// A drag turns the cannon by this many degrees per pixel of a 1080-wide portrait screen
// (on another screen a pixel counts in proportion to its width): a shot's aim is given
// in those pixels, so its ball lands at the same place on every target.
const TURN = 0.032;
const WIDE = 1080;
// A shot of a battle without menus: the drag, then the ball's flight in frames.
const miss = (dx, dy, flight) => ({ seed: 3, battle: true, script: ["until IN_GAME 10", "frames 5"], aim: { dx, dy },
  flight });

// The drag as headless lines, on a portrait screen of width w.
function aimLines(aim, { w, h }) {
  const k = w / WIDE;
  return [`press ${Math.round(w / 2)} ${Math.round(h * 0.3)}`, `move ${Math.round(aim.dx * k)} ${Math.round(aim.dy * k)}`,
    "release"];
}

const has = (text) => (d) => Object.values(d.texts).includes(text);

// Each shot: its name, what it shows, the run (seed, straight into a battle, the built-in
// aimer, stored values, the screen's shape, the later assets held back), a headless
// script without points (widgets by name), then optionally a drag and the ball's flight,
// or a moment found in the dumps and frames after it. `targets` limits where it is taken.
const SHOTS = [
  { name: "menu-9x16", shows: "the main menu of a player a few battles in, 9:16", prefs: REGULAR, shape: "9x16",
    script: ["frames 60"], targets: ["headless", "phone"] },
  { name: "menu-9x21", shows: "the same main menu at 9:21", prefs: REGULAR, shape: "9x21",
    script: ["frames 60"], targets: ["headless", "phone"] },
  { name: "menu-window", shows: "the main menu of a player a few battles in, in the window", prefs: REGULAR,
    script: ["frames 60"], targets: ["desktop"] },
  { name: "lvl-max", shows: "the main menu with two upgrades at LVL MAX", prefs: MAXED, script: ["frames 60"] },
  { name: "search", shows: `the search with the nickname ${LONG_NAME}, its opponent found`,
    prefs: { PlayerPseudo: LONG_NAME }, script: ["frames 30", "tap PlayButton"],
    moment: has("OPPONENT FOUND!"), after: 10 },
  { name: "hud-long-name", shows: `the battle's first frames after the tutorial, nickname ${LONG_NAME}`,
    prefs: { PlayerPseudo: LONG_NAME }, script: ["frames 30", ...TO_BATTLE, "frames 10"] },
  { name: "hit", shows: "the player's first hit on the opponent's tower (autoplay, seed 3)",
    seed: 3, battle: true, autoplay: true, moment: (d) => d.towers.bot.WeightBalls > 0, after: 2 },
  { name: "floor-praise", shows: "the opponent's first floor falling, with its praise",
    seed: 3, battle: true, autoplay: true, moment: (d) => d.towers.bot.DestroyedFloors > 0, after: 12 },
  // The flights were read off frame series of these drags: each shot is taken about a
  // quarter of a second after the ball ends where it ends.
  { name: "miss-long", shows: "a ball aimed high that lands in the water behind the opponent's tower",
    ...miss(0, -600, 124) },
  { name: "miss-short", shows: "a ball aimed low that falls into the water in front of the opponent's tower",
    ...miss(0, 300, 98) },
  { name: "miss-face", shows: "a ball from the starting aim, no drag: it strikes the tower's face below the top",
    ...miss(0, 0, 64) },
  { name: "miss-side", shows: "a ball turned far to the right, ending in the water off the screen's side",
    ...miss(600, 0, 112) },
  { name: "crush-player-wins", shows: "the crush banner of the player's victory (autoplay, seed 3)",
    seed: 3, battle: true, autoplay: true, script: ["until IS_ENDING 200", "frames 20"] },
  { name: "crush-bot-wins", shows: "the crush banner of the opponent's victory over an idle player",
    seed: 3, prefs: OUTCLASSED, script: [...TO_BATTLE, "until IS_ENDING 300", "frames 20"] },
  { name: "victory", shows: "the victory screen after that win", seed: 3, battle: true, autoplay: true,
    script: ["until END_GAME_WIN 300", "frames 180"] },
  { name: "defeat", shows: "the defeat screen after that loss", seed: 3, prefs: OUTCLASSED,
    script: [...TO_BATTLE, "until END_GAME_LOOSE 300", "frames 180"] },
  // A stepped page waits for the later assets (so that its runs repeat): these two run in
  // real time, as a player's page does, and are the only shots that may differ a little.
  { name: "held-flag-search", shows: "the search with the later assets held back: the flag's placeholder", held: true,
    live: async (page) => {
      await b.frames(page, 30);
      await b.tap(page, await b.widgetCentre(page, "PlayButton"));
      await b.waitForDump(page, (d) => d.screens.FindingOpponentMenu === true &&
        Object.entries(d.texts).some(([k, v]) => k.endsWith("/BotPlayerPseudo") && v !== "?"), "the search's opponent");
      await b.frames(page, 10);
    }, targets: ["phone", "desktop"] },
  { name: "held-flag-hud", shows: "the battle's HUD with the later assets still held back", held: true,
    live: async (page) => {
      await b.frames(page, 30);
      await b.tap(page, await b.widgetCentre(page, "PlayButton"));
      await b.waitForDump(page, (d) => d.screens.TutorialMenu === true, "the tutorial", 60000);
      await b.frames(page, 40);
      await b.tap(page, await b.widgetCentre(page, "TutorialMenu"));
      await b.waitForDump(page, (d) => d.screens.InGameMenu === true, "the battle screen");
      await b.frames(page, 10);
    }, targets: ["phone", "desktop"] },
];

const unknown = PICKED.filter((name) => !SHOTS.some((s) => s.name === name));
if (unknown.length) {
  console.error(`no shot named ${unknown.join(", ")}; the shots: ${SHOTS.map((s) => s.name).join(" ")}`);
  process.exit(2);
}
const shotsFor = (target) => SHOTS.filter((s) => (!s.targets || s.targets.includes(target)) && (!PICKED.length || PICKED.includes(s.name)));

function describe(s) {
  const state = [s.seed !== undefined ? `seed ${s.seed}` : "seed 1", s.battle ? "straight into a battle" : "from the menu",
    s.autoplay ? "the built-in aimer plays" : "", s.held ? "the later assets held back, in real time" : "",
    s.prefs ? "stored " + Object.entries(s.prefs).map(([k, v]) => `${k}=${v}`).join(" ") : "a fresh install"];
  const lines = [...(s.script || [])];
  if (s.aim) lines.push(`a drag of (${s.aim.dx}, ${s.aim.dy}) px of a ${WIDE}-wide screen`, `frames ${s.flight}`);
  const script = lines.join("; ");
  return `${s.name}.png: ${s.shows}\n    ${state.filter(Boolean).join(", ")}\n    ${script}` +
    (s.moment ? `${script ? "; " : ""}then ${s.after} frames after the first frame that shows it` : "");
}

// Lists every shot of the target, also when only some were taken again.
function writeIndex(dir, target) {
  const lines = [`${target.name}: ${target.about}`, ""];
  for (const s of SHOTS.filter((s) => !s.targets || s.targets.includes(target.name))) lines.push(describe(s));
  fs.writeFileSync(path.join(dir, "index.txt"), lines.join("\n") + "\n");
}

// ---- headless ---------------------------------------------------------------------

function settingsDir(prefs) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "look-shots-"));
  const values = Object.fromEntries(Object.entries(prefs || {}).map(([k, v]) => [k, typeof v === "number" ? { int: v } : { text: v }]));
  fs.writeFileSync(path.join(dir, "settings.json"), JSON.stringify({ format: "sinkshot-settings", version: 1, values }));
  return dir;
}

function headlessShot(s, dir) {
  const [w, h] = SHAPES[s.shape || ""];
  const data = settingsDir(s.prefs);
  const args = ["--seed", String(s.seed ?? 1), "--screen", `${w}x${h}`, "--data-dir", data];
  if (s.battle) args.push("--battle");
  if (s.autoplay) args.push("--autoplay");
  const lines = [...(s.script || [])];
  if (s.aim) lines.push(...aimLines(s.aim, { w, h }), `frames ${s.flight}`);
  try {
    if (s.moment) {
      // The stored values a first run writes would change the second: each starts afresh.
      const firstData = settingsDir(s.prefs);
      const out = feel.headless(args.map((a) => (a === data ? firstData : a)), [...lines, "dump", "repeat 3600", "frames 1", "dump", "end"]);
      fs.rmSync(firstData, { recursive: true });
      const at = out.trim().split("\n").findIndex((line) => s.moment(JSON.parse(line)));
      if (at < 0) throw new Error(`${s.name}: its moment never came`);
      lines.push(`frames ${at + s.after}`);
    }
    feel.headless(args, [...lines, `screenshot ${path.join(dir, s.name + ".png")}`]);
  } finally {
    fs.rmSync(data, { recursive: true });
  }
}

function headlessShots() {
  const dir = path.join(OUT, "headless");
  fs.mkdirSync(dir, { recursive: true });
  const taken = shotsFor("headless");
  for (const s of taken) {
    headlessShot(s, dir);
    console.log(`headless: ${s.name}`);
  }
  writeIndex(dir, { name: "headless", about: "the debug binary's screenshots, 1080x2340 unless the name says 9x16 or 9x21",
    screen: { w: 1080, h: 2340 } });
}

// ---- browser ----------------------------------------------------------------------

// The drag of aimLines through the page's touch events. How far a CSS pixel turns the
// cannon depends on the canvas and the layout (a landscape window counts by its column):
// the drag is measured by the turn it gave and finished with a second move to the turn
// the shot asks for.
async function aimInPage(page, canvas, aim) {
  const start = (await b.dump(page)).cannons.player;
  const want = { Yaw: start.Yaw + aim.dx * TURN, Barrel: start.Barrel + aim.dy * TURN };
  const k = (canvas.w / WIDE) * (canvas.cssW / canvas.w); // CSS px per reference px on a portrait screen
  const from = { x: canvas.left + canvas.cssW / 2, y: canvas.top + canvas.cssH * 0.7 };
  let at = { x: from.x + aim.dx * k, y: from.y - aim.dy * k };
  await steps.touch(page, "touchStart", from);
  await steps.run(page, 1);
  if (aim.dx || aim.dy) {
    await steps.touch(page, "touchMove", at);
    await steps.run(page, 1);
    const now = (await b.dump(page)).cannons.player;
    const fix = (axis, moved) => (moved && now[axis] !== start[axis] ? ((want[axis] - now[axis]) * moved) / (now[axis] - start[axis]) : 0);
    const next = { x: at.x + fix("Yaw", at.x - from.x), y: at.y + fix("Barrel", at.y - from.y) };
    if (Math.abs(next.x - at.x) + Math.abs(next.y - at.y) > 0.25) {
      at = next;
      await steps.touch(page, "touchMove", at);
      await steps.run(page, 1);
    }
  }
  await steps.touch(page, "touchEnd", at);
  await steps.run(page, 1);
  const end = (await b.dump(page)).cannons.player;
  if (Math.abs(end.Yaw - want.Yaw) > 0.2 || Math.abs(end.Barrel - want.Barrel) > 0.2)
    console.log(`  the aim ended at yaw ${end.Yaw}, barrel ${end.Barrel} instead of ${want.Yaw}, ${want.Barrel}`);
}

async function browserShot(browser, server, target, s, dir) {
  const profile = target.name === "phone" ? { ...b.PHONE, viewport: { width: 360, height: PHONE_HEIGHT[s.shape || ""] } } : DESKTOP;
  const context = await browser.newContext(profile);
  try {
    const stored = Object.fromEntries(Object.entries(s.prefs || {}).map(([k, v]) =>
      ["sinkshot:" + k, (typeof v === "number" ? "i:" : "t:") + v]));
    await context.addInitScript((entries) => {
      for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
    }, stored);
    const options = { seed: String(s.seed ?? 1), calendar: steps.HEADLESS_DEVICE.calendar };
    if (s.battle) options.battle = "1";
    if (s.autoplay) options.autoplay = "1";
    await b.automate(context, s.live ? options : steps.steppedOptions(options));
    if (s.held) await context.route(/sinkshot-later\.[0-9a-f]+\.data$/, () => {}); // never answered
    const page = s.live ? await b.newPage(context) : await steps.open(context, server.url + "?nosw");
    if (s.live) await page.goto(server.url + "?nosw");
    await b.waitForFirstFrame(page);
    const canvas = await page.evaluate(() => {
      const c = document.getElementById("canvas"), r = c.getBoundingClientRect();
      return { w: c.width, h: c.height, left: r.left, top: r.top, cssW: r.width, cssH: r.height };
    });
    // The scripts name widgets and give no points, so the setup's mapping goes unused.
    const setup = { width: canvas.w, height: canvas.h, profile: { viewport: { width: canvas.cssW, height: canvas.cssH } } };
    if (s.script) await steps.playScript(page, setup, s.script.join("\n"));
    if (s.live) await s.live(page);
    if (s.aim) {
      await aimInPage(page, canvas, s.aim);
      await steps.run(page, s.flight);
    }
    if (s.moment) {
      await b.waitForDump(page, s.moment, `the moment of ${s.name}`, 60000);
      await b.frames(page, s.after);
    }
    // The page's loading screen fades out in real time, which a stepped run outpaces.
    await page.waitForFunction(() => {
      const loader = document.getElementById("loader");
      return !loader || getComputedStyle(loader).opacity === "0";
    }, null, { timeout: 10000 });
    await page.screenshot({ path: path.join(dir, s.name + ".png") });
    b.check(page.problems.length === 0, `${s.name}: page problems: ${page.problems.join("; ")}`);
    return canvas;
  } finally {
    await context.close();
  }
}

async function browserShots({ browser, server }) {
  for (const target of [
    { name: "phone", screen: { w: 1080, h: 2340 },
      about: "the built site under the phone profile: 360 CSS px wide, 780 tall unless the name says 9x16 (640) or 9x21 (840), ratio 3, touch" },
    { name: "desktop", screen: { w: 1280, h: 800 }, about: "the built site in a 1280x800 window at ratio 1 (touch events for the drags)" }]) {
    if (ONLY && ONLY !== target.name) continue;
    const dir = path.join(OUT, target.name);
    fs.mkdirSync(dir, { recursive: true });
    const taken = shotsFor(target.name);
    let screen = target.screen;
    for (const s of taken) {
      const canvas = await browserShot(browser, server, target, s, dir);
      if (!s.shape) screen = { w: canvas.w, h: canvas.h };
      console.log(`${target.name}: ${s.name} (canvas ${canvas.w}x${canvas.h})`);
    }
    writeIndex(dir, { ...target, about: `${target.about}; canvas ${screen.w}x${screen.h} px`, screen });
  }
}

if (ONLY === "" || ONLY === "headless") headlessShots();
if (ONLY !== "headless") b.run("look-shots", browserShots);
