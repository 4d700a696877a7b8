// FirstScreenTest: a first visit loads the game and draws its first screen, on a phone
// (the canvas fills the screen at the pixel ratio capped at 2, MSAA off) and on a wide
// desktop window (the canvas spans the window: the world across it, the menu a centred
// portrait column); on a
// phone with a notch the menu keeps clear of the safe-area insets. The assets that the
// first screen does not need are fetched after its first frame.
// The screenshots go to test-output/web/; regions are checked for the colours the main
// menu gives them. Prints the download (served bytes, and the site raw / gzip /
// brotli) and the time from navigation to the first frame.
"use strict";
const b = require("./lib/browser");
const png = require("./lib/png");
const size = require("./lib/size");

const PAGE_BACKGROUND = [47, 184, 255]; // #2fb8ff, web/index.html

// What the main menu shows where, as a share of the game's width and height, and the
// colour class its pixels must have there.
const COLOURS = {
  green: ([r, g, b]) => g > 150 && g > r + 80 && g > b + 60,
  white: ([r, g, b]) => r > 215 && g > 215 && b > 215,
  orange: ([r, g, b]) => r > 180 && g > 80 && g < 170 && b < 90,
  pink: ([r, g, b]) => r > 180 && b > 110 && g < 130,
  purple: ([r, g, b]) => r > 100 && b > 180 && g < 130,
  blue: ([r, g, b]) => b > 180 && b > r + 100,
};
const PHONE_MENU = [
  { what: "the PLAY button", box: { x0: 0.2, x1: 0.35, y0: 0.87, y1: 0.93 }, colour: "green" },
  { what: "the nickname field", box: { x0: 0.6, x1: 0.8, y0: 0.24, y1: 0.28 }, colour: "white" },
  { what: "the TOWER upgrade card", box: { x0: 0.36, x1: 0.375, y0: 0.6, y1: 0.75 }, colour: "orange" },
  { what: "the BALL upgrade card", box: { x0: 0.68, x1: 0.695, y0: 0.6, y1: 0.75 }, colour: "pink" },
  { what: "the settings button", box: { x0: 0.86, x1: 0.87, y0: 0.016, y1: 0.024 }, colour: "purple" },
  { what: "the menu's backdrop", box: { x0: 0.05, x1: 0.3, y0: 0.485, y1: 0.52 }, colour: "blue" },
];

function checkRegions(image, where, regions, column = { x0: 0, x1: 1 }) {
  for (const r of regions) {
    const box = { ...r.box, x0: column.x0 + (column.x1 - column.x0) * r.box.x0, x1: column.x0 + (column.x1 - column.x0) * r.box.x1 };
    const found = png.region(image, box, COLOURS[r.colour]);
    b.check(found.near > (r.share || 0.9), `${where}: ${r.what} is not ${r.colour} (mean ${found.mean}, ` +
      `${(found.near * 100).toFixed(0)}% of the region)`);
  }
}

async function openFresh(browser, server, profile, name, safeArea = null) {
  const context = await browser.newContext(profile);
  if (safeArea) {
    // env(safe-area-inset-*) is always 0 headless: stand in for the page's probe.
    await context.addInitScript((area) => {
      Object.defineProperty(window, "sinkshotSafeArea", { get: () => () => area, set: () => {} });
    }, safeArea);
  }
  const page = await b.newPage(context);
  const before = server.bytesSent;
  await page.goto(server.url);
  const firstFrameMs = await b.waitForFirstFrame(page);
  await page.waitForFunction(() => document.documentElement.dataset.sinkshot === "ready", null, { timeout: 60000 });
  await page.waitForFunction(() => getComputedStyle(document.getElementById("loader")).display === "none", null, { timeout: 60000 });
  await b.frames(page, 10);
  const shot = await page.screenshot({ path: b.outputPath(name) });
  const served = server.bytesSent - before;
  return { context, page, firstFrameMs, served, image: png.decode(shot) };
}

b.run("web.FirstScreen", async ({ browser, server }) => {
  // Phone: the drawing buffer is CSS size x capped pixel ratio, and the canvas covers the page.
  const phone = await openFresh(browser, server, b.PHONE, "first-screen-phone.png");
  const canvas = await phone.page.evaluate(() => {
    const c = document.getElementById("canvas");
    const r = c.getBoundingClientRect();
    return { width: c.width, height: c.height, left: r.left, top: r.top, cssWidth: r.width, cssHeight: r.height };
  });
  // The drawing buffer is CSS size x the pixel ratio capped at 2 (web/WebCanvas.h).
  b.check(canvas.width === 720 && canvas.height === 1560, `phone drawing buffer ${canvas.width}x${canvas.height}, not 720x1560`);
  const multisampled = await phone.page.evaluate(() => document.getElementById("canvas").getContext("webgl2").getContextAttributes().antialias);
  b.check(multisampled === false, "the phone's canvas multisamples at two pixels per CSS pixel");
  b.check(canvas.left === 0 && canvas.top === 0 && canvas.cssWidth === 360 && canvas.cssHeight === 780,
    `phone canvas does not cover the page: ${JSON.stringify(canvas)}`);
  b.check(phone.image.width === 1080 && phone.image.height === 2340, "phone screenshot is not at the full pixel ratio");
  checkRegions(phone.image, "phone", PHONE_MENU);
  // What the first screen does not need is fetched only once it is drawn, and the game
  // takes it in.
  await phone.page.waitForFunction(() => Module.sinkshotLaterAssets && Module.sinkshotLaterAssets.state !== "loading",
    null, { timeout: 60000 });
  const later = await phone.page.evaluate(() => ({
    state: Module.sinkshotLaterAssets.state,
    firstFrameMs: window.sinkshotFirstFrameMs,
    requests: performance.getEntriesByType("resource").filter((e) => /sinkshot-later\.[0-9a-f]+\.data$/.test(e.name))
      .map((e) => e.startTime),
  }));
  b.check(later.requests.length === 1 && later.requests[0] >= later.firstFrameMs,
    `the later assets were requested at ${later.requests.join(", ")} ms, the first frame ended at ${later.firstFrameMs} ms`);
  await b.frames(phone.page, 2);
  b.check((await phone.page.evaluate(() => Module.sinkshotLaterAssets.state)) === "taken",
    `the game did not take the later assets (${later.state})`);
  b.check(phone.page.problems.length === 0, "page problems: " + phone.page.problems.join("; "));
  const widgets = {};
  for (const name of ["Title", "PlayButton"]) widgets[name] = await b.widgetCentre(phone.page, name);
  // A page left open keeps SwiftShader busy drawing and would slow the next one down.
  await phone.context.close();

  // A notch and a home bar: the menu keeps clear of them, by their CSS size.
  const inset = { top: 44, right: 0, bottom: 21, left: 0 };
  const notched = await openFresh(browser, server, b.PHONE, "first-screen-phone-notch.png", inset);
  // By their centres: PLAY breathes (it grows and shrinks about its centre), so its edges
  // depend on the moment each page was sampled.
  const title = await b.widgetCentre(notched.page, "Title");
  const play = await b.widgetCentre(notched.page, "PlayButton");
  b.check(Math.abs(title.y - widgets.Title.y - inset.top) < 1,
    `the title moved ${title.y - widgets.Title.y} px down for a ${inset.top} px notch`);
  b.check(Math.abs(widgets.PlayButton.y - play.y - inset.bottom) < 1,
    `the PLAY button moved ${widgets.PlayButton.y - play.y} px up for a ${inset.bottom} px home bar`);
  await notched.context.close();

  // Desktop 1280x800: the world across the whole window, the menu a 450-wide 9:16 column
  // in the middle.
  const desktop = await openFresh(browser, server, b.DESKTOP, "first-screen-desktop.png");
  const column = { x0: 415 / 1280, x1: 865 / 1280 };
  for (const side of [{ x0: 0.01, x1: 0.3 }, { x0: 0.7, x1: 0.99 }]) {
    const box = { ...side, y0: 0.05, y1: 0.95 };
    const bare = png.region(desktop.image, box, PAGE_BACKGROUND, 6);
    const sea = png.region(desktop.image, box, ([r, g, bl]) => bl > r + 80 && g > r + 60);
    const colours = png.distinctColours(desktop.image, box);
    b.check(bare.near < 0.01 && sea.near > 0.9 && colours > 20,
      `desktop: the window's side is not the world's sea (mean ${bare.mean}, ${(sea.near * 100).toFixed(0)}% sea, ` +
      `${colours} colours)`);
  }
  // A 9:16 column lays the menu out a little tighter: look for the parts, not pixels.
  checkRegions(desktop.image, "desktop", [
    { what: "the PLAY button", box: { x0: 0.2, x1: 0.8, y0: 0.82, y1: 0.98 }, colour: "green", share: 0.25 },
    { what: "the nickname field", box: { x0: 0.2, x1: 0.8, y0: 0.15, y1: 0.35 }, colour: "white", share: 0.1 },
    { what: "the menu's backdrop", box: { x0: 0.01, x1: 0.06, y0: 0.3, y1: 0.7 }, colour: "blue" },
  ], column);
  const shown = await desktop.page.evaluate(() => {
    const c = document.getElementById("canvas");
    return { width: c.width, height: c.height, left: c.getBoundingClientRect().left };
  });
  b.check(shown.width === 1280 && shown.height === 800 && shown.left === 0, `desktop canvas ${JSON.stringify(shown)}`);
  b.check(desktop.page.problems.length === 0, "page problems: " + desktop.page.problems.join("; "));
  await desktop.context.close();

  const measured = size.measure(b.SITE);
  console.log(size.format(measured));
  console.log(`first visit: the page fetched ${phone.served} bytes (uncompressed) up to its first screen`);
  console.log(`site: ${measured.total.raw} bytes raw, ${measured.total.gzip} gzip, ${measured.total.brotli} brotli`);
  console.log(`first frame after ${phone.firstFrameMs.toFixed(0)} ms (phone), ${desktop.firstFrameMs.toFixed(0)} ms (desktop), ` +
    "headless SwiftShader from a local server");
});
