// LoopTest: one whole cycle of the game on a phone page, every menu step a real tap on
// the canvas: main menu, opponent search, tutorial, battle (played by the built-in
// aimer, through the automation option autoplay), the victory or defeat screen, and
// back to the main menu. A tap
// on the end screen before its prompt shows is ignored; the one after it leaves. The
// rewards are stored once (30 coins and 7 to 11 trophies for a first victory, nothing
// for a first defeat), the main menu shows them, and both survive a reload.
// Screenshots of each screen go to test-output/web/loop-*.png. The game runs in stepped
// frames (lib/steps.js), so the battle takes seconds and every run is the same run.
"use strict";
const b = require("./lib/browser");
const s = require("./lib/steps");

// The player's reload and ball weight at their top level, so that the battle is short.
const QUICK_BATTLE = { "sinkshot:PlayerUpgradeItem1": "i:10", "sinkshot:PlayerUpgradeItem3": "i:10" };
const BATTLE_FRAMES = 60 * 600; // ten minutes of game time: a battle is far shorter

// The key of the active text on `screen` whose object is called `name`, at any depth.
function textKey(dump, screen, name) {
  const keys = Object.keys(dump.texts || {}).filter((k) => k.startsWith(screen + "/") && k.split("/").pop() === name);
  return keys.length === 1 ? keys[0] : null;
}

function textOf(dump, screen, name) {
  const key = textKey(dump, screen, name);
  return key === null ? undefined : dump.texts[key];
}

async function tapWidget(page, name) {
  await b.tap(page, await b.widgetCentre(page, name));
}

async function shot(page, name) {
  await page.screenshot({ path: b.outputPath(`loop-${name}.png`) });
}

// The main menu's counters as the dump shows them, once the menu is up.
async function menuFigures(page, what) {
  const d = await b.waitForDump(page, (x) => x.phase === "MAIN_MENU" && x.screens.MainMenu === true &&
    textKey(x, "MainMenu", "CoinCount") !== null && textKey(x, "MainMenu", "TrophyCount") !== null,
  `the main menu with its counters (${what})`, 30000);
  return {
    dump: d,
    coins: d.prefs.PlayerCoin, trophies: d.prefs.PlayerTrophy,
    coinText: textOf(d, "MainMenu", "CoinCount"), trophyText: textOf(d, "MainMenu", "TrophyCount"),
  };
}

// A value never stored reads as 0, as the game reads it.
function checkMenu(figures, coins, trophies, what) {
  b.check((figures.coins ?? 0) === coins, `${what}: stored PlayerCoin ${figures.coins}, expected ${coins}`);
  b.check((figures.trophies ?? 0) === trophies, `${what}: stored PlayerTrophy ${figures.trophies}, expected ${trophies}`);
  b.check(figures.coinText === String(coins), `${what}: the main menu shows ${figures.coinText} coins, expected ${coins}`);
  b.check(figures.trophyText === String(trophies),
    `${what}: the main menu shows ${figures.trophyText} trophies, expected ${trophies}`);
}

b.run("web.Loop", async ({ browser, server }) => {
  const started = Date.now();
  const times = [];
  const mark = (what) => times.push(`${what} ${((Date.now() - started) / 1000).toFixed(1)} s`);

  const context = await browser.newContext(b.PHONE);
  // Written before the game's first load only (the tab's session remembers that it was).
  await context.addInitScript((entries) => {
    if (sessionStorage.getItem("loop-seeded")) return;
    sessionStorage.setItem("loop-seeded", "1");
    for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
  }, QUICK_BATTLE);
  // Every vibration the game asks for must reach the phone: count navigator.vibrate calls.
  await context.addInitScript(() => {
    window.sinkshotVibrations = [];
    navigator.vibrate = (pattern) => {
      window.sinkshotVibrations.push(pattern);
      return true;
    };
  });
  await b.automate(context, s.steppedOptions({ autoplay: "1", seed: "3" }));
  const page = await b.newPage(context);
  // The search shows flags and the battle plays every sound, all from the assets fetched
  // after the first frame: none may be missing when its turn comes.
  const missing = [];
  page.on("console", (message) => {
    if (/renderer: no picture|sound: |assets: /.test(message.text())) missing.push(message.text());
  });
  await page.goto(server.url + "?nosw");
  await b.waitForFirstFrame(page);
  const fresh = await menuFigures(page, "first visit");
  checkMenu(fresh, 0, 0, "first visit");
  b.check(fresh.dump.records.Player.ReloadTime < 4 && fresh.dump.records.Player.WeightBall > 2.5,
    `the stored top levels are not in the player's record: ${JSON.stringify(fresh.dump.records.Player)}`);
  await shot(page, "1-main-menu");
  mark("main menu");

  await tapWidget(page, "PlayButton");
  await b.waitForDump(page, (d) => d.phase === "FINDING_OPPONENT" && d.screens.FindingOpponentMenu === true,
    "the opponent search after the tap on PLAY", 10000);
  await shot(page, "2-search");
  await b.waitForDump(page, (d) => d.phase === "TUTORIAL" && d.screens.TutorialMenu === true,
    "the tutorial screen after the search", 60000);
  await b.frames(page, 3);
  await shot(page, "3-tutorial");
  mark("tutorial");

  await tapWidget(page, "TutorialMenu");
  await b.waitForDump(page, (d) => d.phase === "IS_STARTING" || d.phase === "IN_GAME",
    "the countdown after the tap on the tutorial screen", 10000);
  await b.waitForDump(page, (d) => d.phase === "IN_GAME", "the battle after the countdown", 60000);
  // A moment into the battle: the first ball in the air or landed.
  await b.waitForDump(page, (d) => d.phase !== "IN_GAME" || (d.cannons.player && d.cannons.player.CountShot >= 1),
    "the autoplayer's first shot", 60000);
  await b.frames(page, 10);
  await shot(page, "4-battle");
  mark("battle");

  await s.run(page, BATTLE_FRAMES, { until: ["END_GAME_WIN", "END_GAME_LOOSE"] });
  const over = await b.waitForDump(page, (d) => d.phase === "END_GAME_WIN" || d.phase === "END_GAME_LOOSE",
    "the end of the battle", 1000);
  const won = over.phase === "END_GAME_WIN";
  // Read in one go, so that no frame runs between the game's count and the page's.
  const [asked, vibrated] = await page.evaluate(() =>
    [JSON.parse(Module.sinkshotDump()).vibrations, window.sinkshotVibrations.length]);
  b.check(vibrated === asked, `the game asked for ${asked} vibrations, navigator.vibrate got ${vibrated}`);
  const screen = won ? "WinMenu" : "LoseMenu";
  mark(won ? "victory" : "defeat");
  // The screen shows from the frame after the phase changes.
  const end = await b.waitForDump(page, (d) => d.phase !== over.phase || d.screens[screen] === true,
    `the ${screen} screen`, 10000);
  b.check(end.phase === over.phase, `the phase went from ${over.phase} to ${end.phase} before the ${screen} screen showed`);
  const prompt = won ? "TapToContinue" : "TapToRetry";
  if (!won) {
    console.log(`the autoplayer lost (towers ${JSON.stringify(end.towers)}); checking the defeat's figures`);
  }

  // A tap before the prompt shows: nothing happens.
  b.check(textKey(end, screen, prompt) === null, `the ${prompt} prompt shows as soon as the screen opens`);
  // Where the prompt will be: its widget is laid out, only its text is disabled.
  await tapWidget(page, prompt);
  await b.frames(page, 3);
  const early = await b.dump(page);
  b.check(early.phase === end.phase, `a tap before the ${prompt} prompt left the ${screen} screen (phase ${early.phase})`);
  b.check(textKey(early, screen, prompt) === null,
    `the ${prompt} prompt showed within the early tap, so it did not test the tap before the prompt`);
  await shot(page, won ? "5-victory" : "5-defeat");

  const ready = await b.waitForDump(page, (d) => textKey(d, screen, prompt) !== null, `the ${prompt} prompt`, 60000);
  b.check(ready.phase === end.phase, `the phase changed to ${ready.phase} before the ${prompt} prompt`);
  const coins = won ? 30 : 0;
  b.check((ready.prefs.PlayerCoin ?? 0) === coins,
    `${screen}: stored PlayerCoin ${ready.prefs.PlayerCoin} when the prompt shows, expected ${coins}`);
  const trophies = ready.prefs.PlayerTrophy ?? 0;
  if (won) {
    b.check(Number.isInteger(trophies) && trophies >= 7 && trophies <= 11, `a first victory stored ${trophies} trophies, not 7 to 11`);
    b.check(textOf(ready, screen, "TrophiesEarned") === `+${trophies}`,
      `the victory screen shows ${textOf(ready, screen, "TrophiesEarned")} earned for ${trophies} stored`);
  } else {
    b.check(trophies === 0, `a first defeat stored ${trophies} trophies, not 0`);
    b.check(textOf(ready, screen, "TrophiesLose") === "-0", `the defeat screen shows ${textOf(ready, screen, "TrophiesLose")} lost`);
  }
  b.check(textOf(ready, screen, "CoinCount") === String(coins) && textOf(ready, screen, "TrophyCount") === String(trophies),
    `the ${screen} screen shows ${textOf(ready, screen, "CoinCount")} coins and ${textOf(ready, screen, "TrophyCount")} trophies`);
  await shot(page, won ? "6-victory-prompt" : "6-defeat-prompt");

  await tapWidget(page, prompt);
  await menuFigures(page, "after the tap on the prompt");
  await b.frames(page, 5);
  const back = await menuFigures(page, "back from the battle");
  checkMenu(back, coins, trophies, "back on the main menu");
  await shot(page, "7-main-menu-after");
  mark("main menu again");
  b.check(page.problems.length === 0, "page problems: " + page.problems.join("; "));
  b.check(missing.length === 0, "assets missing in play: " + missing.join("; "));

  await page.goto(server.url + "?nosw");
  await b.waitForFirstFrame(page);
  await b.frames(page, 5);
  const reloaded = await menuFigures(page, "after a reload");
  checkMenu(reloaded, coins, trophies, "after a reload");
  await shot(page, "8-main-menu-reloaded");
  b.check(page.problems.length === 0, "page problems after the reload: " + page.problems.join("; "));
  await context.close();
  mark("reloaded");

  console.log(`${won ? "victory" : "defeat"}: ${coins} coins, ${trophies} trophies, ${vibrated} vibrations; ${times.join(", ")}`);
});
