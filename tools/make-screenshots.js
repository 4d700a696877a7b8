// make-screenshots.js: the manifest's portrait screenshots (what a browser's richer
// install dialog shows), taken of the built site in headless Chromium: the main menu of
// a player a few battles in, and a battle with balls in the air. Real frames of the game
// as a phone shows it (360x640 CSS pixels at a pixel ratio of 2, so 720x1280), saved as
// JPEG. They are fetched only by that dialog: the service worker does not keep them.
//
//   node tools/make-screenshots.js SITE_DIR      (tools/build-web.sh runs it)
//
// Writes SITE_DIR/screenshots/menu.jpg and battle.jpg, the names and size that
// web/manifest.webmanifest lists.
"use strict";
const fs = require("fs");
const path = require("path");
const b = require("../tests/web/lib/browser");

const PROFILE = { viewport: { width: 360, height: 640 }, deviceScaleFactor: 2, isMobile: true, hasTouch: true };
// A player with a few victories behind them, so the menu shows what a player sees.
const PLAYER = {
  "sinkshot:PlayerPseudo": "t:Ada", "sinkshot:PlayerCoin": "i:85", "sinkshot:PlayerTrophy": "i:42",
  "sinkshot:PlayerUpgradeItem1": "i:4", "sinkshot:PlayerUpgradeItem2": "i:3", "sinkshot:PlayerUpgradeItem3": "i:5",
};

async function shoot(browser, url, file, automation, ready) {
  const context = await browser.newContext(PROFILE);
  await context.addInitScript((entries) => {
    for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
  }, PLAYER);
  if (automation) await b.automate(context, automation);
  const page = await context.newPage();
  await page.goto(url + "?nosw");
  await b.waitForFirstFrame(page);
  await ready(page);
  await page.screenshot({ path: file, type: "jpeg", quality: 82 });
  await context.close();
}

async function main() {
  const site = path.resolve(process.argv[2] || "");
  if (!process.argv[2] || !fs.existsSync(path.join(site, "index.html"))) {
    console.error("usage: node tools/make-screenshots.js SITE_DIR (a built site)");
    process.exit(2);
  }
  const out = path.join(site, "screenshots");
  fs.mkdirSync(out, { recursive: true });
  const server = await b.serve(site);
  const browser = await b.launch();
  try {
    // The menu once its later assets (the rank badges) are in.
    await shoot(browser, server.url, path.join(out, "menu.jpg"), null, async (page) => {
      await page.waitForFunction(() => window.Module.sinkshotLaterAssets && window.Module.sinkshotLaterAssets.state === "taken",
        null, { timeout: 120000 });
      await b.frames(page, 20);
    });
    // A battle a few shots in, against a found opponent: balls in the air, the towers
    // already sinking.
    await shoot(browser, server.url, path.join(out, "battle.jpg"), { autoplay: "1", seed: "3" }, async (page) => {
      await b.tap(page, await b.widgetCentre(page, "PlayButton"));
      await b.waitForDump(page, (d) => d.phase === "TUTORIAL" && d.screens.TutorialMenu === true, "the tutorial", 60000);
      await b.tap(page, await b.widgetCentre(page, "TutorialMenu"));
      await b.waitForDump(page, (d) => d.phase === "IN_GAME" && d.cannons.player && d.cannons.player.CountShot >= 3 &&
        (d.tags.CannonBall || 0) >= 2, "a battle with balls in the air", 120000);
    });
  } finally {
    await browser.close();
    server.closeAllConnections();
    server.close();
  }
  for (const name of ["menu.jpg", "battle.jpg"])
    console.log(`make-screenshots: ${path.join(out, name)} (${fs.statSync(path.join(out, name)).size} bytes)`);
}

main().catch((error) => {
  console.error("make-screenshots: " + (error.stack || error));
  process.exit(1);
});
