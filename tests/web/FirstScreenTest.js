// FirstScreenTest: a first visit loads the game and draws its first screen, on a phone
// (the canvas fills the screen at the full pixel ratio, with no blur) and on a wide
// desktop window (a centred portrait column between bars of the page's colour).
// The screenshots go to test-output/web/; regions are checked for the colours the
// scene gives them. Prints the download (served bytes, and the site raw / gzip /
// brotli) and the time from navigation to the first frame.
"use strict";
const b = require("./lib/browser");
const png = require("./lib/png");
const size = require("./lib/size");

const PAGE_BACKGROUND = [47, 184, 255]; // #2fb8ff, web/index.html

// A light sky above the horizon, a deeper sea below it: blue dominant in both, the sea
// darker than the sky.
function checkScene(image, where, column = { x0: 0, x1: 1 }) {
  const at = (x0, x1, y0, y1) => ({ x0: column.x0 + (column.x1 - column.x0) * x0, x1: column.x0 + (column.x1 - column.x0) * x1, y0, y1 });
  const sky = png.region(image, at(0.03, 0.2, 0.08, 0.14)).mean;
  const sea = png.region(image, at(0.8, 0.97, 0.5, 0.56)).mean;
  b.check(sky[2] > 200 && sky[2] > sky[0] + 60 && sky[1] > 150, `${where}: the sky is not a light blue (mean ${sky})`);
  b.check(sea[2] > 120 && sea[2] > sea[0] + 60, `${where}: the sea is not blue (mean ${sea})`);
  b.check(sea[0] + sea[1] + sea[2] < sky[0] + sky[1] + sky[2] - 60, `${where}: the sea (${sea}) is not darker than the sky (${sky})`);
  const detail = png.distinctColours(image, at(0, 1, 0, 1));
  b.check(detail > 200, `${where}: only ${detail} colours: the scene is not drawn`);
}

async function openFresh(browser, server, profile, name) {
  const context = await browser.newContext(profile);
  const page = await b.newPage(context);
  const before = { page: server.bytesSent - server.workerBytesSent, worker: server.workerBytesSent };
  await page.goto(server.url);
  const firstFrameMs = await b.waitForFirstFrame(page);
  await page.waitForFunction(() => document.documentElement.dataset.sinkshot === "ready", null, { timeout: 10000 });
  await page.waitForFunction(() => getComputedStyle(document.getElementById("loader")).display === "none", null, { timeout: 5000 });
  await b.frames(page, 10);
  const shot = await page.screenshot({ path: b.outputPath(name) });
  const served = {
    page: server.bytesSent - server.workerBytesSent - before.page,
    worker: server.workerBytesSent - before.worker,
  };
  return { context, page, firstFrameMs, served, image: png.decode(shot) };
}

b.run("web.FirstScreen", async ({ browser, server }) => {
  // Phone: the drawing buffer is CSS size x pixel ratio, and the canvas covers the page.
  const phone = await openFresh(browser, server, b.PHONE, "first-screen-phone.png");
  const canvas = await phone.page.evaluate(() => {
    const c = document.getElementById("canvas");
    const r = c.getBoundingClientRect();
    return { width: c.width, height: c.height, left: r.left, top: r.top, cssWidth: r.width, cssHeight: r.height };
  });
  b.check(canvas.width === 1080 && canvas.height === 2340, `phone drawing buffer ${canvas.width}x${canvas.height}, not 1080x2340`);
  b.check(canvas.left === 0 && canvas.top === 0 && canvas.cssWidth === 360 && canvas.cssHeight === 780,
    `phone canvas does not cover the page: ${JSON.stringify(canvas)}`);
  b.check(phone.image.width === 1080 && phone.image.height === 2340, "phone screenshot is not at the full pixel ratio");
  checkScene(phone.image, "phone");
  b.check(phone.page.problems.length === 0, "page problems: " + phone.page.problems.join("; "));
  // A page left open keeps SwiftShader busy drawing and would slow the next one down.
  await phone.context.close();

  // Desktop 1280x800: a 450-wide 9:16 column in the middle, the page's colour around it.
  const desktop = await openFresh(browser, server, b.DESKTOP, "first-screen-desktop.png");
  const column = { x0: 415 / 1280, x1: 865 / 1280 };
  for (const bar of [{ x0: 0.01, x1: 0.3 }, { x0: 0.7, x1: 0.99 }]) {
    const r = png.region(desktop.image, { ...bar, y0: 0.05, y1: 0.95 }, PAGE_BACKGROUND, 6);
    b.check(r.near > 0.99, `desktop side bar is not the page colour (mean ${r.mean})`);
  }
  checkScene(desktop.image, "desktop", column);
  const shown = await desktop.page.evaluate(() => {
    const c = document.getElementById("canvas");
    return { width: c.width, height: c.height, left: c.getBoundingClientRect().left };
  });
  b.check(shown.width === 450 && shown.height === 800 && shown.left === 415, `desktop canvas ${JSON.stringify(shown)}`);
  b.check(desktop.page.problems.length === 0, "page problems: " + desktop.page.problems.join("; "));
  await desktop.context.close();

  const measured = size.measure(b.SITE);
  console.log(size.format(measured));
  console.log(`first visit: the page fetched ${phone.served.page} bytes, the service worker's offline copy ` +
    `${phone.served.worker} more (uncompressed, no HTTP cache on this server)`);
  console.log(`site: ${measured.total.raw} bytes raw, ${measured.total.gzip} gzip, ${measured.total.brotli} brotli`);
  console.log(`first frame after ${phone.firstFrameMs.toFixed(0)} ms (phone), ${desktop.firstFrameMs.toFixed(0)} ms (desktop), ` +
    "headless SwiftShader from a local server");
});
