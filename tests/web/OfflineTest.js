// OfflineTest: once loaded, the game opens with no network at all: the service worker
// has cached every file of the build, so a reload with the browser offline and the
// server gone still draws the game and still reads the stored values.
"use strict";
const b = require("./lib/browser");
const size = require("./lib/size");

b.run("web.Offline", async ({ browser, server }) => {
  const context = await browser.newContext(b.PHONE);
  const page = await b.newPage(context);
  await page.goto(server.url);
  await b.waitForFirstFrame(page);

  // The worker installs in the background; wait until it controls the page and its
  // cache holds the whole build.
  const cached = await page.evaluate(async () => {
    const registration = await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true }));
    }
    const names = (await caches.keys()).filter((n) => n.startsWith("sinkshot-"));
    const cache = await caches.open(names[0]);
    return { scope: registration.scope, caches: names, files: (await cache.keys()).map((r) => new URL(r.url).pathname) };
  });
  b.check(cached.caches.length === 1, `one build cache expected, found ${JSON.stringify(cached.caches)}`);
  const built = size.buildInfo(b.SITE);
  b.check(built.immutable.length >= 3, `the build lists no hashed program files: ${JSON.stringify(built)}`);
  for (const file of ["/", "/index.html", "/manifest.webmanifest", ...built.immutable.map((f) => "/" + f)]) {
    b.check(cached.files.includes(file), `${file} is not cached for offline play (cached: ${cached.files.join(", ")})`);
  }
  await page.evaluate(() => localStorage.setItem("sinkshot:PlayerCoin", "i:77"));

  // No network: the browser is offline and the server is gone.
  const requestsBefore = server.requests.length;
  server.closeAllConnections();
  await new Promise((resolve) => server.close(resolve));
  await context.setOffline(true);

  await page.reload();
  const firstFrameMs = await b.waitForFirstFrame(page);
  await b.frames(page, 20);
  await page.screenshot({ path: b.outputPath("offline-phone.png") });
  const state = await b.dump(page);
  b.check(state.prefs && state.prefs.PlayerCoin === 77, `stored value lost offline: prefs ${JSON.stringify(state.prefs)}`);
  b.check(server.requests.length === requestsBefore, "the offline reload reached the server");
  const pageState = await page.evaluate(() => document.documentElement.dataset.sinkshot);
  b.check(pageState === "ready", `page state offline is ${pageState}, not ready`);
  b.check(page.problems.length === 0, "page problems: " + page.problems.join("; "));
  console.log(`offline reload: first frame after ${firstFrameMs.toFixed(0)} ms`);
  await context.close();
});
