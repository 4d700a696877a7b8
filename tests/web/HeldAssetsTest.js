// HeldAssetsTest: a slow network holds back the assets that come after the first frame
// (the flags among them) while the player taps PLAY at once. The opponent's flag on the
// search card and on the battle screen's card is a neutral slot meanwhile, never a white
// box, and the real flag takes its place once the package is in. Screenshots go to
// test-output/web/held-*.png.
"use strict";
const b = require("./lib/browser");
const png = require("./lib/png");

const nearWhite = (px) => px.every((v) => v >= 225);

// The widget's pixels on a page screenshot, with its share of near-white pixels and the
// number of colours in it. A few CSS px are left out at the edges (rounded corners).
async function flagShot(page, name, file) {
  const { rect } = await b.widgetCentre(page, name);
  const clip = { x: rect.left + 4, y: rect.top + 4, width: rect.width - 8, height: rect.height - 8 };
  const buffer = await page.screenshot({ path: b.outputPath(file), clip });
  const image = png.decode(buffer);
  const all = { x0: 0, y0: 0, x1: 1, y1: 1 };
  return { white: png.region(image, all, nearWhite).near, mean: png.region(image, all).mean, colours: png.distinctColours(image, all) };
}

b.run("web.HeldAssets", async ({ browser, server }) => {
  const context = await browser.newContext(b.PHONE);
  let release;
  const released = new Promise((resolve) => { release = resolve; });
  await context.route(/sinkshot-later\.[0-9a-f]+\.data$/, async (route) => {
    await released;
    await route.continue();
  });
  const page = await b.newPage(context);
  await page.goto(server.url + "?nosw");
  await b.waitForFirstFrame(page);
  await b.tap(page, await b.widgetCentre(page, "PlayButton"));
  // The first of the search's draws has named a flag.
  await b.waitForDump(page, (d) => d.screens.FindingOpponentMenu === true &&
    Object.entries(d.texts).some(([k, v]) => k.endsWith("/BotPlayerPseudo") && v !== "?"), "the search's first draw");
  const search = await flagShot(page, "BotPlayerCountry", "held-search-flag.png");
  await page.screenshot({ path: b.outputPath("held-search.png") });
  b.check(await page.evaluate(() => window.Module.sinkshotLaterAssets.state) === "loading", "the later assets were not held back");
  b.check(search.white < 0.05, `the search card's flag is ${Math.round(search.white * 100)}% white (mean ${search.mean})`);

  await b.waitForDump(page, (d) => d.phase === "TUTORIAL", "the tutorial", 60000);
  await b.tap(page, { x: 180, y: 400 });
  await b.waitForDump(page, (d) => d.screens.InGameMenu === true, "the battle screen");
  const held = await flagShot(page, "BotFlag", "held-hud-flag.png");
  await page.screenshot({ path: b.outputPath("held-hud.png") });
  b.check(held.white < 0.05, `the battle card's flag is ${Math.round(held.white * 100)}% white (mean ${held.mean})`);

  release();
  await page.waitForFunction(() => window.Module.sinkshotLaterAssets.state === "taken", null, { timeout: 60000 });
  await b.frames(page, 5);
  const arrived = await flagShot(page, "BotFlag", "held-hud-flag-arrived.png");
  await page.screenshot({ path: b.outputPath("held-hud-arrived.png") });
  // Every flag has two colours or more, and none is the slot's.
  b.check(arrived.colours > 2 * held.colours && arrived.mean.some((v, k) => Math.abs(v - held.mean[k]) > 20),
    `the flag did not arrive: ${arrived.colours} colours (held: ${held.colours}), mean ${arrived.mean} (held: ${held.mean})`);
  console.log(`  search slot ${search.mean} (${search.colours} colours), battle slot ${held.mean}, flag ${arrived.mean} (${arrived.colours} colours)`);
  b.check(page.problems.length === 0, "page problems: " + page.problems.join("; "));
  await context.close();
});
