// feel-shots.js: screenshots of the battle's look and feedback, for a person to look at:
// the HUD at the start, a hit's flash, a floor falling, a miss's splash, each side's
// gate, the crush banner, confetti over either tower, a pressed PLAY, the search's found
// moment and the tutorial on touch and with a mouse.
//
//   node tools/feel-shots.js [OUTDIR] [headless|browser]   (default test-output/feel-shots, both)
//
// Headless shots come from the debug binary's `screenshot` command (SINKSHOT_BINARY to
// use another); browser shots from the built site (tools/build-web.sh) in headless
// Chromium, under the phone profile (360x780, ratio 3, touch) and a desktop window with
// a mouse. Headless frames were read off the runs' dumps (the towers' weights, the gates'
// tags) and where balls met the water; the browser runs in real time, so there the
// script watches the dump, and catches the splash of a tap's short shot by taking a
// picture every few frames and keeping the one with the most splash-white pixels.
"use strict";
const fs = require("fs");
const path = require("path");
const { spawnSync } = require("child_process");
const b = require("../tests/web/lib/browser");
const png = require("../tests/web/lib/png");

const OUT = path.resolve(process.argv[2] || path.join(b.ROOT, "test-output/feel-shots"));
const ONLY = process.argv[3] || "";
const BINARY = process.env.SINKSHOT_BINARY || path.join(b.ROOT, "build/debug/sinkshot");
const QUICK_BATTLE = { "sinkshot:PlayerUpgradeItem1": "i:10", "sinkshot:PlayerUpgradeItem3": "i:10" };

// Pixels of a splash (near white, a little blue) below the haze, where the sea is.
function splashPixels(file) {
  const image = png.decode(fs.readFileSync(file));
  let count = 0;
  for (let y = Math.floor(image.height * 0.3); y < image.height; y++)
    for (let x = 0; x < image.width; x++) {
      const i = (y * image.width + x) * 4;
      const [r, g, bl] = [image.data[i], image.data[i + 1], image.data[i + 2]];
      if (r > 185 && r < 240 && g > 225 && bl > 235 && bl - r >= 10) count++;
    }
  return count;
}

function keepBest(files, name) {
  let best = null, bestCount = -1;
  for (const f of files) {
    const c = splashPixels(f);
    if (c > bestCount) [best, bestCount] = [f, c];
  }
  if (best) fs.copyFileSync(best, path.join(path.dirname(best), name));
  for (const f of files) fs.rmSync(f);
  return { best, bestCount };
}

// ---- headless ---------------------------------------------------------------------

// Runs the headless binary on a script; returns its standard output (the dumps).
function headless(args, lines) {
  const run = spawnSync(BINARY, ["--headless", ...args, "--script", "-"], {
    input: lines.join("\n") + "\n", encoding: "utf8", maxBuffer: 1 << 28,
    env: { ...process.env, ASAN_OPTIONS: "detect_leaks=0" },
  });
  if (run.status !== 0) throw new Error(`${BINARY} ${args.join(" ")}: exit ${run.status}\n${run.stderr.slice(-2000)}`);
  return run.stdout;
}

function headlessShots() {
  const dir = path.join(OUT, "headless");
  fs.mkdirSync(dir, { recursive: true });
  const at = (name) => `screenshot ${path.join(dir, name + ".png")}`;
  const battle = ["--seed", "3", "--battle", "--autoplay", "--aim-error", "90"];

  // Seed 3 with a less skilled aimer: both sides hit and miss. The frames were read off
  // this run's dumps (the towers' weights, the gates' tags).
  const lines = ["frames 260", at("hud-start"), "frames 46", at("hit-flash-1"), "frames 3", at("hit-flash-2"),
    "frames 3", at("hit-flash-3"), `frames ${880 - 312}`, at("miss-splash"),
    `frames ${1100 - 880}`, at("gates-both"), "frames 80", at("bot-hit-1"), "frames 25", at("bot-plus-one"),
    `frames ${1322 - 1205}`, at("floor-falls-1"), "frames 4", at("floor-falls-2"), "frames 4", at("floor-falls-3"),
    "frames 8", at("floor-falls-4")];
  headless(battle, lines);
  console.log(`headless: miss-splash has ${splashPixels(path.join(dir, "miss-splash.png"))} splash pixels`);

  // The player crushes the bot's tower: the banner, then the confetti over it.
  headless(["--seed", "3", "--battle", "--autoplay"],
    ["until IS_ENDING 200", "frames 20", at("crush-banner-player-wins"), "frames 70", at("confetti-bot-tower")]);

  // The menus from a fresh start: PLAY held down, the found moment, the tutorial, then
  // the battle's HUD with the search's nickname and flag.
  headless(["--seed", "5"], ["frames 30", "press 540 230", "frames 6", at("play-pressed"), "release", "wait 3.3",
    at("search-found"), "until TUTORIAL 10", "frames 40", at("tutorial"), "press 540 960", "release",
    "until IN_GAME 10", "frames 10", at("hud-after-search")]);

  // An idle player against a fast, heavy opponent: the bot crushes the player's tower.
  headless(["--seed", "3"], ["set PlayerUpgradeItem1 int 10", "set PlayerUpgradeItem3 int 10", "tap BallWeightItem",
    "tap PlayButton", "until TUTORIAL 10", "frames 1", "press 540 960", "release", "until IS_ENDING 300", "frames 20",
    at("crush-banner-bot-wins"), "frames 70", at("confetti-player-tower")]);
}

// ---- browser ----------------------------------------------------------------------

// The crush lasts 3 s: watched from inside the page at every frame, since a dump carried
// out to the script each time would let it slip by on a slow machine.
async function untilCrush(page) {
  await page.waitForFunction(() => JSON.parse(window.Module.sinkshotDump()).phase !== "IN_GAME", null,
    { polling: "raf", timeout: 900000 });
}

async function browserShots({ browser, server }) {
  const dir = path.join(OUT, "browser");
  fs.mkdirSync(dir, { recursive: true });
  const file = (name) => path.join(dir, name + ".png");
  const shot = (page, name) => page.screenshot({ path: file(name) });
  const tapWidget = async (page, name) => b.tap(page, await b.widgetCentre(page, name));

  // The phone: menus by touch, the battle played by the built-in aimer.
  {
    const context = await browser.newContext(b.PHONE);
    await b.automate(context, { autoplay: "1", seed: "3" });
    const page = await b.newPage(context);
    await page.goto(server.url + "?nosw");
    await b.waitForFirstFrame(page);
    await b.waitForDump(page, (d) => d.phase === "MAIN_MENU" && d.screens.MainMenu, "the main menu");
    const play = await b.widgetCentre(page, "PlayButton");
    await b.touchDrag(page, play, play, { steps: 0, release: false });
    await b.frames(page, 6);
    await shot(page, "play-pressed");
    await b.touchEnd(page);
    await b.waitForDump(page, (d) => Object.values(d.texts).includes("OPPONENT FOUND!"), "the found moment");
    await b.frames(page, 10);
    await shot(page, "search-found");
    await b.waitForDump(page, (d) => d.phase === "TUTORIAL", "the tutorial");
    await b.frames(page, 40);
    await shot(page, "tutorial-touch");
    await b.tap(page, { x: 180, y: 390 });
    await b.waitForDump(page, (d) => d.phase === "IN_GAME", "the battle", 60000);
    await b.frames(page, 10);
    await shot(page, "hud-start");

    let last = await b.dump(page);
    const seen = new Set();
    for (;;) {
      const d = await b.dump(page);
      if (d.phase !== "IN_GAME" || d.towers.bot.DestroyedFloors >= 7) break;
      const tb = d.towers.bot, lb = last.towers.bot;
      if (tb.DestroyedFloors !== lb.DestroyedFloors && !seen.has("floor")) {
        seen.add("floor");
        await shot(page, "floor-falls");
      } else if (tb.WeightBalls !== lb.WeightBalls && !seen.has("hit")) {
        seen.add("hit");
        await shot(page, "hit-flash");
      }
      for (const tag of ["BoostPlayer", "BoostBot"])
        if (d.tags[tag] && !seen.has(tag)) {
          seen.add(tag);
          await b.frames(page, 20);
          await shot(page, "gate-" + tag);
        }
      last = d;
      await b.frames(page, 2);
    }
    await untilCrush(page);
    await b.frames(page, 20);
    await shot(page, "crush-banner-player-wins");
    await b.frames(page, 70);
    await shot(page, "confetti-bot-tower");
    await context.close();
  }

  // A desktop window with a mouse: the tutorial's words for a mouse.
  {
    const context = await browser.newContext(b.DESKTOP);
    const page = await b.newPage(context);
    await page.goto(server.url + "?nosw");
    await b.waitForFirstFrame(page);
    await b.waitForDump(page, (d) => d.phase === "MAIN_MENU" && d.screens.MainMenu, "the main menu");
    const play = await b.widgetCentre(page, "PlayButton");
    await page.mouse.click(play.x, play.y);
    await b.waitForDump(page, (d) => d.phase === "TUTORIAL", "the tutorial");
    await b.frames(page, 40);
    await shot(page, "tutorial-mouse");
    await context.close();
  }

  // An idle player on the phone against a fast, heavy opponent: the bot wins.
  {
    const context = await browser.newContext(b.PHONE);
    await context.addInitScript((entries) => {
      for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
    }, QUICK_BATTLE);
    await b.automate(context, { seed: "3" });
    const page = await b.newPage(context);
    await page.goto(server.url + "?nosw");
    await b.waitForFirstFrame(page);
    await b.waitForDump(page, (d) => d.phase === "MAIN_MENU" && d.screens.MainMenu, "the main menu");
    await tapWidget(page, "PlayButton");
    await b.waitForDump(page, (d) => d.phase === "TUTORIAL", "the tutorial");
    await b.tap(page, { x: 180, y: 390 });
    // One tap without a drag: the starting aim drops the ball into the sea in front of
    // the bot's tower, a miss and its splash.
    await b.waitForDump(page, (d) => d.phase === "IN_GAME" && d.cannons.player.IsReload, "the loaded cannon", 60000);
    await b.tap(page, { x: 180, y: 390 });
    const splash = [];
    for (let i = 0; i < 16; i++) {
      await b.frames(page, 5);
      splash.push(file(`splash-${i}`));
      await shot(page, `splash-${i}`);
    }
    const best = keepBest(splash, "miss-splash.png");
    console.log(`browser: splash kept from ${path.basename(best.best)} (${best.bestCount} pixels)`);
    await untilCrush(page);
    await b.frames(page, 20);
    await shot(page, "crush-banner-bot-wins");
    await b.frames(page, 70);
    await shot(page, "confetti-player-tower");
    await context.close();
  }
}

// tools/look-shots.js runs its shots through the same helpers.
module.exports = { BINARY, QUICK_BATTLE, headless, splashPixels };

if (require.main === module) {
  if (ONLY !== "browser") headlessShots();
  if (ONLY !== "headless") b.run("feel-shots", browserShots);
}
