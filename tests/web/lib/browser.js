// browser.js: what every browser test shares: the built site served on localhost, a
// headless Chromium with WebGL2 (SwiftShader), the phone and desktop page profiles, and
// the game's page hooks (window.sinkshotFirstFrameMs, Module.sinkshotDump()).
// Anything missing (the site, Chromium, playwright-core) fails the test with a message
// that says what to do; nothing is skipped silently.
"use strict";
const fs = require("fs");
const path = require("path");
const host = require("./server");

const ROOT = path.resolve(__dirname, "../../..");
const SITE = process.env.SINKSHOT_WEB_SITE || path.join(ROOT, "build/web/site");
const OUTPUT = process.env.SINKSHOT_TEST_OUTPUT || path.join(ROOT, "test-output/web");

// A phone held upright: 9:19.5, three device pixels per CSS pixel, touch only.
const PHONE = { viewport: { width: 360, height: 780 }, deviceScaleFactor: 3, isMobile: true, hasTouch: true };
const DESKTOP = { viewport: { width: 1280, height: 800 }, deviceScaleFactor: 1 };

class SetupError extends Error {}

function checkSite() {
  for (const file of ["index.html", "sw.js", "sw-build.js"]) {
    if (!fs.existsSync(path.join(SITE, file))) {
      throw new SetupError(`the web build is missing (${path.join(SITE, file)}); run tools/build-web.sh`);
    }
  }
  for (const file of require("./size").buildInfo(SITE).immutable) {
    if (!fs.existsSync(path.join(SITE, file))) {
      throw new SetupError(`the web build is incomplete (${file} is listed, not there); run tools/build-web.sh`);
    }
  }
}

function findChromium() {
  const fromEnv = process.env.SINKSHOT_CHROMIUM;
  if (fromEnv) {
    if (!fs.existsSync(fromEnv)) throw new SetupError(`SINKSHOT_CHROMIUM=${fromEnv} does not exist`);
    return fromEnv;
  }
  for (const dir of (process.env.PATH || "").split(path.delimiter)) {
    for (const name of ["chromium", "chromium-browser", "google-chrome-stable", "google-chrome"]) {
      const candidate = path.join(dir, name);
      try {
        fs.accessSync(candidate, fs.constants.X_OK);
        return candidate;
      } catch (e) {
        // not here
      }
    }
  }
  throw new SetupError("no Chromium on PATH; install the Debian package chromium or set SINKSHOT_CHROMIUM");
}

function loadPlaywright() {
  try {
    return require(require.resolve("playwright-core", { paths: [ROOT] }));
  } catch (e) {
    throw new SetupError("playwright-core is not installed; run npm ci in " + ROOT);
  }
}

// The site as the real host serves it (lib/server.js, also behind tools/serve-web.sh).
function serve(site = SITE) {
  return host.serve(site);
}

function launchArgs() {
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist"];
  // Chromium's sandbox refuses to start as root; elsewhere it stays on.
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return args;
}

async function launch() {
  const { chromium } = loadPlaywright();
  return chromium.launch({ executablePath: findChromium(), headless: true, args: launchArgs() });
}

// A browser with its profile in `dir`, as a player's is: the only kind that may install
// an app (an off-the-record context, as launch().newContext() makes, answers
// installability checks with "in-incognito"). `options` as for newContext.
async function launchPersistent(dir, options = {}) {
  const { chromium } = loadPlaywright();
  return chromium.launchPersistentContext(dir, { executablePath: findChromium(), headless: true, args: launchArgs(), ...options });
}

// A page that records what went wrong on it: uncaught errors and runtime aborts.
async function newPage(context) {
  const page = await context.newPage();
  page.problems = [];
  page.on("pageerror", (error) => page.problems.push("page error: " + error.message));
  page.on("console", (message) => {
    if (message.type() === "error") page.problems.push("console error: " + message.text());
  });
  return page;
}

// Software WebGL on a small machine can run the game several times slower than here:
// every wait is stretched by this factor (SINKSHOT_WEB_TIME_FACTOR, default 3). A wait
// only ends early when its condition holds, so a larger factor costs nothing on success.
const TIME_FACTOR = Math.max(1, Number(process.env.SINKSHOT_WEB_TIME_FACTOR) || 3);

// Waits until the game has drawn its first frame (a stepped page is asked to run it);
// returns the page's load figure (ms from navigation to the end of the first frame).
async function waitForFirstFrame(page, timeout = 60000) {
  timeout *= TIME_FACTOR;
  try {
    await page.waitForFunction(() => typeof window.sinkshotFirstFrameMs === "number" ||
      (window.Module && typeof window.Module.sinkshotRun === "function"), null, { timeout, polling: 100 });
    await page.evaluate(() => {
      if (typeof window.sinkshotFirstFrameMs !== "number") return window.Module.sinkshotRun(1);
    });
  } catch (e) {
    const state = await page.evaluate(() => document.documentElement.dataset.sinkshot).catch(() => "unknown");
    throw new Error(`no frame drawn within ${timeout} ms (page state: ${state}; ${page.problems.join("; ") || "no page errors"})`);
  }
  return page.evaluate(() => window.sinkshotFirstFrameMs);
}

// Whether the page runs stepped frames (lib/steps.js): the game then moves only when
// the test runs frames.
function stepped(page) {
  return page.evaluate(() => !!(window.Module && typeof window.Module.sinkshotRun === "function"));
}

// Resolves after `count` frames of the game: the page's animation frames, or on a
// stepped page that many stepped frames.
async function frames(page, count = 1) {
  if (await stepped(page)) {
    await page.evaluate((n) => window.Module.sinkshotRun(n), count);
    return;
  }
  await page.evaluate((n) => new Promise((resolve) => {
    const step = () => (n-- <= 0 ? resolve() : requestAnimationFrame(step));
    requestAnimationFrame(step);
  }), count);
}

async function dump(page) {
  const text = await page.evaluate(() => window.Module && window.Module.sinkshotDump ? window.Module.sinkshotDump() : null);
  if (text === null) throw new Error("Module.sinkshotDump() is not there");
  return JSON.parse(text);
}

// Polls the dump until `predicate(dump)` holds; returns that dump. On a stepped page the
// game runs a frame at a time (undrawn until the end) and `timeout` is game time: the
// dump returned is the first frame's for which it holds.
async function waitForDump(page, predicate, what, timeout = 30000) {
  if (await stepped(page)) {
    let last = await dump(page);
    for (let frame = 0; !predicate(last); frame++) {
      if (frame * 1000 / 60 > timeout) {
        throw new Error(`no ${what} within ${timeout / 1000} s of game time; last dump: ${JSON.stringify(last).slice(0, 2000)}`);
      }
      last = JSON.parse(await page.evaluate(() => window.Module.sinkshotRun(1, { draw: false }).then(() => window.Module.sinkshotDump())));
    }
    await page.evaluate(() => window.Module.sinkshotDraw());
    return last;
  }
  timeout *= TIME_FACTOR;
  const end = Date.now() + timeout;
  let last = null;
  while (Date.now() < end) {
    last = await dump(page);
    if (predicate(last)) return last;
    await frames(page, 5);
  }
  throw new Error(`timed out waiting for ${what}; last dump: ${JSON.stringify(last).slice(0, 2000)}`);
}

// One finger through Chromium's own touch pipeline (CDP Input.dispatchTouchEvent), as a
// phone would send it: press, `steps` moves a frame apart, release. CSS pixels.
// A touch that is not released here is ended later by touchEnd(page), or carried on by
// another drag with press: false.
async function touchDrag(page, from, to, { steps = 4, hold = 2, press = true, release = true } = {}) {
  const cdp = await cdpOf(page);
  const point = (x, y) => [{ x, y, id: 1, radiusX: 4, radiusY: 4, force: 1 }];
  if (press) {
    await cdp.send("Input.dispatchTouchEvent", { type: "touchStart", touchPoints: point(from.x, from.y) });
    await frames(page, hold);
  }
  for (let i = 1; i <= steps; i++) {
    const x = from.x + ((to.x - from.x) * i) / steps;
    const y = from.y + ((to.y - from.y) * i) / steps;
    await cdp.send("Input.dispatchTouchEvent", { type: "touchMove", touchPoints: point(x, y) });
    await frames(page, 1);
  }
  if (release) {
    await frames(page, hold);
    await touchEnd(page);
  }
}

async function touchEnd(page) {
  const cdp = await cdpOf(page);
  await cdp.send("Input.dispatchTouchEvent", { type: "touchEnd", touchPoints: [] });
}

// Chromium keeps the state of a touch per protocol session: one session a page.
async function cdpOf(page) {
  if (!page.cdp) page.cdp = await page.context().newCDPSession(page);
  return page.cdp;
}

async function tap(page, at) {
  await touchDrag(page, at, at, { steps: 0 });
}

// The centre of the active widget of that object name, in CSS pixels of the page.
async function widgetCentre(page, name) {
  const rect = await page.evaluate((n) => window.Module.sinkshotWidgetRect(n), name);
  if (!rect) throw new Error(`no active widget named ${name}`);
  return { x: rect.left + rect.width / 2, y: rect.top + rect.height / 2, rect };
}

// Switches the game's automation on for every page of the context: `options` (battle,
// seed, autoplay) become window.sinkshotAutomation before the page's own scripts run.
// The shipped page reads them from nowhere else, so a player's address bar cannot.
async function automate(context, options) {
  await context.addInitScript((o) => {
    window.sinkshotAutomation = o;
  }, options);
}

function outputPath(name) {
  fs.mkdirSync(OUTPUT, { recursive: true });
  return path.join(OUTPUT, name);
}

function check(condition, message) {
  if (!condition) throw new Error(message);
}

// Runs one test body with a browser and a server, prints the outcome, sets the exit
// code (0 pass, 1 fail) and always closes what it opened.
function run(name, body) {
  (async () => {
    let browser = null, server = null;
    try {
      checkSite();
      loadPlaywright();
      server = await serve();
      browser = await launch();
      await body({ browser, server });
      console.log(`PASS ${name}`);
      process.exitCode = 0;
    } catch (error) {
      console.error(`FAIL ${name}: ${error instanceof SetupError ? error.message : error.stack || error}`);
      process.exitCode = 1;
    } finally {
      if (browser) await browser.close().catch(() => {});
      if (server) {
        server.closeAllConnections();
        server.close();
      }
    }
  })();
}

// Plays the autoplayed battle the page opened with to a victory (failing the test on a
// defeat) and taps back to the main menu.
async function winAndReturn(page, battleTimeout) {
  const ends = ["END_GAME_WIN", "END_GAME_LOOSE"];
  // A stepped page runs the battle in one go.
  if (await stepped(page)) await page.evaluate((u) => window.Module.sinkshotRun(60 * 600, { until: u }), ends);
  const over = await waitForDump(page, (d) => ends.includes(d.phase), "the end of the battle", battleTimeout);
  check(over.phase === "END_GAME_WIN", `the aimer lost the battle (towers ${JSON.stringify(over.towers)})`);
  await waitForDump(page, (d) => "WinMenu/TapToContinue" in d.texts, "the victory's prompt", 60000);
  await tap(page, await widgetCentre(page, "TapToContinue"));
  await waitForDump(page, (d) => d.phase === "MAIN_MENU" && d.screens.MainMenu === true, "the main menu again", 30000);
  await frames(page, 10);
}

// Moves the fire times of the stored reminder schedule's reminders (by index) to now plus
// the given seconds, once the page has mirrored its schedule for the worker; returns the
// schedule's ids and size.
function setFireTimes(page, offsets) {
  return page.evaluate((offsets) => new Promise((resolve, reject) => {
    const attempt = () => {
      const open = indexedDB.open("sinkshot-reminders");
      open.onerror = () => reject(open.error);
      open.onsuccess = () => {
        const tx = open.result.transaction("schedule", "readwrite");
        const store = tx.objectStore("schedule");
        const get = store.get("current");
        get.onsuccess = () => {
          const schedule = get.result;
          if (!schedule) { open.result.close(); setTimeout(attempt, 250); return; }
          const now = Math.floor(Date.now() / 1000);
          for (const [index, offset] of Object.entries(offsets)) schedule.reminders[index].fireTime = now + offset;
          store.put(schedule, "current");
          tx.oncomplete = () => {
            open.result.close();
            resolve({ ids: schedule.reminders.map((r) => r.id), count: schedule.reminders.length });
          };
        };
      };
    };
    attempt();
  }), offsets);
}

module.exports = {
  ROOT, SITE, PHONE, DESKTOP, serve, launch, launchPersistent, newPage, automate, waitForFirstFrame, stepped, frames, dump,
  waitForDump,
  touchDrag, touchEnd, tap, widgetCentre, winAndReturn, setFireTimes, outputPath, check, run,
};
