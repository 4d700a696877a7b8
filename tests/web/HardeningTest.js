// HardeningTest: what the shipped page and its service worker do with input they cannot
// trust, one row per fault (phone profile). Every row runs, then the failed ones are
// listed together; each row prints its time.
//   address            the address switches nothing: ?battle=1&autoplay=1&seed=3 opens
//                      the main menu, and in a battle started by the harness's own
//                      automation option the address's autoplay fires no shot
//   writes refused     storage that refuses every write still plays, and the player is
//                      told once, on screen, that progress cannot be saved
//   reads fail         storage whose getItem, key(i) or length throws for the game's keys
//                      (wholly or part-way): the game plays from memory, says so on
//                      screen, and after a battle and a purchase storage holds what it did
//   mixed deploy       the new build's worker installs while a stale edge still answers
//                      the old build's page: the installed game starts, online and
//                      offline, after the HTTP cache is cleared
//   later package      the later assets package arrives cut short, or damaged at its
//                      size, on a first visit: the game gets the right bytes and the worker
//                      keeps only them
//   reminder revoked   a wake-up while notifications are revoked marks nothing, so the
//                      reminder shows at the next wake-up once they are granted again
//   IndexedDB stuck    an IndexedDB open that never answers: one console line, the game
//                      plays on
//   wasm type          a host that sends the wasm as anything but application/wasm: the
//                      page reads it whole and instantiates it instead of compiling the
//                      stream, which the browser would refuse; from a host that labels it
//                      right, it compiles as it streams
// The rows that play the game run it in stepped frames (lib/steps.js).
"use strict";
const fs = require("fs");
const http = require("http");
const os = require("os");
const path = require("path");
const crypto = require("crypto");
const b = require("./lib/browser");
const s = require("./lib/steps");
const size = require("./lib/size");

const SWITCHES = "?battle=1&autoplay=1&seed=3&nosw";
// Rows that play a whole battle at the starting levels draw at one device pixel per CSS
// pixel: the same phone layout, a third of the software GL's work a side.
const BATTLE_ENDS = ["END_GAME_WIN", "END_GAME_LOOSE"];
const LIGHT_PHONE = { ...b.PHONE, deviceScaleFactor: 1 };

// Puts `answer(request, response)` in front of the site's server; it returns true when it
// answered. Returns the function that takes it away again.
function intercept(server, answer) {
  const [serveSite] = server.listeners("request");
  server.removeAllListeners("request");
  server.on("request", (request, response) => {
    if (!answer(request, response)) serveSite(request, response);
  });
  return () => {
    server.removeAllListeners("request");
    server.on("request", serveSite);
  };
}

// Passes a request on to another server of this test and its answer back.
function forward(request, response, to) {
  const upstream = http.request({ host: "127.0.0.1", port: to.address().port, path: request.url, method: request.method,
    headers: request.headers }, (answer) => {
    response.writeHead(answer.statusCode, answer.headers);
    answer.pipe(response);
  });
  request.pipe(upstream);
}

const sha256Prefix = (data) => crypto.createHash("sha256").update(data).digest("hex").slice(0, 16);

// The previous build of the site, made from this one: another version, and a program
// script with other bytes under another hashed name, named by its own page.
function previousBuild(site) {
  const dir = fs.mkdtempSync(path.join(os.tmpdir(), "sinkshot-previous-"));
  fs.cpSync(site, dir, { recursive: true });
  const info = size.buildInfo(site);
  const version = "previous-" + info.version;
  const script = info.immutable.find((f) => /^sinkshot\.[0-9a-f]{16}\.js$/.test(f));
  const bytes = Buffer.concat([fs.readFileSync(path.join(site, script)), Buffer.from("\n// the previous build\n")]);
  const renamed = `sinkshot.${sha256Prefix(bytes)}.js`;
  fs.rmSync(path.join(dir, script));
  fs.writeFileSync(path.join(dir, renamed), bytes);
  for (const file of ["index.html", "sw-build.js", "build-version.txt"]) {
    const text = fs.readFileSync(path.join(dir, file), "utf8");
    fs.writeFileSync(path.join(dir, file), text.split(script).join(renamed).split(info.version).join(version));
  }
  return { dir, version };
}

// Waits, across the page's own reloads, until a worker controls it with one build cache,
// the game has drawn, and `test` holds of {caches, state}; returns that.
async function settled(page, test = () => true, what = "a controlled page", timeout = 90000) {
  const end = Date.now() + timeout * 3;
  let last = null;
  while (Date.now() < end) {
    last = await page.evaluate(async () => ({
      controlled: !!navigator.serviceWorker.controller,
      caches: (await caches.keys()).filter((n) => n.startsWith("sinkshot-")),
      state: document.documentElement.dataset.sinkshot,
      drawn: typeof window.sinkshotFirstFrameMs === "number",
    })).catch(() => null); // a reload between two polls
    if (last && last.controlled && last.drawn && last.state === "ready" && last.caches.length === 1 && test(last)) return last;
    if (last && last.state === "failed") break;
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
  throw new Error(`timed out waiting for ${what}: ${JSON.stringify(last)}`);
}

// The phone's notification permission for the page's browser context, through the
// DevTools protocol (Playwright's own grant refuses what the worker needs).
async function permissions(browser, page) {
  const cdp = await page.context().newCDPSession(page);
  const { targetInfo } = await cdp.send("Target.getTargetInfo");
  const browserCdp = await browser.newBrowserCDPSession();
  const origin = new URL(page.url()).origin;
  return {
    grant: () => browserCdp.send("Browser.grantPermissions",
      { origin, browserContextId: targetInfo.browserContextId, permissions: ["notifications"] }),
    revoke: () => browserCdp.send("Browser.resetPermissions", { browserContextId: targetInfo.browserContextId }),
  };
}

// --- the rows -------------------------------------------------------------------------

async function address({ browser, server }) {
  // The address alone: the main menu, as for any visit.
  {
    const context = await browser.newContext(b.PHONE);
    const page = await b.newPage(context);
    const seeds = [];
    page.on("console", (m) => {
      const seed = /^seed (\d+)/.exec(m.text());
      if (seed) seeds.push(seed[1]);
    });
    await page.goto(server.url + SWITCHES);
    await b.waitForFirstFrame(page);
    await b.frames(page, 30);
    const state = await b.dump(page);
    b.check(state.phase === "MAIN_MENU", `the address started a battle: phase ${state.phase}`);
    b.check(!seeds.includes("3"), `the address chose the seed: ${seeds.join(", ")}`);
    b.check(page.problems.length === 0, "page problems: " + page.problems.join("; "));
    await context.close();
  }
  // A battle from the harness's option; the address's autoplay must not play it.
  {
    const context = await browser.newContext(b.PHONE);
    await b.automate(context, s.steppedOptions({ battle: "1" }));
    const page = await b.newPage(context);
    await page.goto(server.url + SWITCHES);
    await b.waitForFirstFrame(page);
    await b.waitForDump(page, (d) => d.phase === "IN_GAME" && d.cannons.player.IsReload, "a loaded cannon in a battle", 60000);
    const start = await b.dump(page);
    await b.waitForDump(page, (d) => d.time >= start.time + 3, "three seconds of the battle", 60000);
    const later = await b.dump(page);
    b.check(later.cannons.player.CountShot === 0, `the player's cannon fired by itself: ${later.cannons.player.CountShot} shots`);
    await context.close();
  }
}

async function writesRefused({ browser, server }) {
  const context = await browser.newContext(b.PHONE);
  await context.addInitScript(() => {
    Storage.prototype.setItem = function () {
      throw new DOMException("The quota has been exceeded.", "QuotaExceededError");
    };
  });
  const page = await b.newPage(context);
  await page.goto(server.url + "?nosw");
  await b.waitForFirstFrame(page);
  await b.frames(page, 10);
  let state = await b.dump(page);
  b.check(!("SaveWarning/Banner/Title" in state.texts), "the warning shows before any write was refused");

  // The game's own write: a nickname typed into the field.
  await b.tap(page, await b.widgetCentre(page, "PseudoField"));
  const input = page.locator("#sinkshot-text");
  await input.waitFor({ state: "visible", timeout: 30000 });
  // The <input> opens on touchstart; the game takes the tap itself in its next frame,
  // which focuses the field again. Typing and Enter before that frame would be undone
  // by it on a slow renderer, so let the game see the tap first.
  await b.frames(page, 2);
  await input.fill("");
  await page.keyboard.type("Kim");
  await page.keyboard.press("Enter");
  await input.waitFor({ state: "hidden", timeout: 30000 });
  state = await b.waitForDump(page, (d) => "SaveWarning/Banner/Title" in d.texts, "the warning that progress cannot be saved", 10000);
  b.check(state.texts["SaveWarning/Banner/Title"] === "PROGRESS CAN'T BE SAVED",
    `the warning reads ${JSON.stringify(state.texts["SaveWarning/Banner/Title"])}`);
  b.check(state.prefs.PlayerPseudo === "Kim", "the typed nickname is not kept for the visit");
  await page.screenshot({ path: b.outputPath("hardening-save-warning.png") });

  // The game plays on, and the warning goes by itself and is not shown again.
  await b.tap(page, await b.widgetCentre(page, "PlayButton"));
  await b.waitForDump(page, (d) => d.phase === "FINDING_OPPONENT", "the search after PLAY", 10000);
  await b.waitForDump(page, (d) => !("SaveWarning/Banner/Title" in d.texts), "the warning gone after a few seconds", 30000);
  b.check(page.problems.length === 0, "page problems: " + page.problems.join("; "));
  await context.close();
}

const STORED = { "sinkshot:PlayerCoin": "i:500", "sinkshot:PlayerTrophy": "i:77", "sinkshot:PlayerPseudo": "t:Ada" };

// One battle played by the aimer at the starting levels, back to the main menu, and a
// purchase when the visit's coins allow it; storage is read around the patched reads.
async function readFails(browser, server, kind) {
  const context = await browser.newContext(LIGHT_PHONE);
  await b.automate(context, s.steppedOptions({ battle: "1", autoplay: "1", seed: "3" }));
  await context.addInitScript(({ kind, stored }) => {
    const proto = Storage.prototype;
    const get = proto.getItem, key = proto.key, length = Object.getOwnPropertyDescriptor(proto, "length").get;
    if (get.call(localStorage, "sinkshot:PlayerCoin") === null)
      for (const [k, v] of Object.entries(stored)) localStorage.setItem(k, v);
    window.storedGameEntries = () => {
      const entries = {};
      for (let i = 0; i < length.call(localStorage); i++) {
        const k = key.call(localStorage, i);
        if (k.startsWith("sinkshot:")) entries[k] = get.call(localStorage, k);
      }
      return entries;
    };
    const refuse = () => { throw new DOMException("The storage cannot be read.", "UnknownError"); };
    if (kind === "getItem") proto.getItem = function (k) { if (String(k).startsWith("sinkshot:")) refuse(); return get.call(this, k); };
    if (kind === "key(i)") proto.key = function (i) { if (i > 0) refuse(); return key.call(this, i); };
    if (kind === "length") Object.defineProperty(proto, "length", { get: refuse, configurable: true });
  }, { kind, stored: STORED });
  const page = await b.newPage(context);
  await page.goto(server.url + "?nosw");
  await b.waitForFirstFrame(page);
  // The banner shows for a few seconds from the start; then the battle runs in one go.
  const shown = await b.waitForDump(page, (d) => "SaveWarning/Banner/Title" in d.texts || BATTLE_ENDS.includes(d.phase),
    `${kind}: the storage banner`, 60000);
  const banner = shown.texts["SaveWarning/Banner/Title"];
  await s.run(page, 60 * 600, { until: BATTLE_ENDS });
  const over = await b.waitForDump(page, (d) => "WinMenu/TapToContinue" in d.texts || "LoseMenu/TapToRetry" in d.texts,
    `${kind}: the end of the battle`, 60000);
  await b.tap(page, await b.widgetCentre(page, over.phase === "END_GAME_WIN" ? "TapToContinue" : "TapToRetry"));
  let menu = await b.waitForDump(page, (d) => d.phase === "MAIN_MENU" && d.screens.MainMenu, `${kind}: the main menu`, 30000);
  const coins = menu.prefs.PlayerCoin || 0;
  if (coins >= 15) {
    await b.tap(page, await b.widgetCentre(page, "ReloadItem"));
    menu = await b.waitForDump(page, (d) => (d.prefs.PlayerCoin || 0) < coins, `${kind}: the purchase`, 30000);
  }
  await b.frames(page, 10);
  const entries = Object.fromEntries(Object.entries(await page.evaluate(() => window.storedGameEntries())).sort());
  b.check(JSON.stringify(entries) === JSON.stringify(Object.fromEntries(Object.entries(STORED).sort())),
    `${kind}: storage after a battle (${over.phase}) and ${coins >= 15 ? "a purchase" : "no purchase"} holds ${JSON.stringify(entries)}`);
  b.check(banner === "PROGRESS CAN'T BE SAVED", `${kind}: the storage banner read ${JSON.stringify(banner)}`);
  b.check(page.problems.length === 0, `${kind}: page problems: ` + page.problems.join("; "));
  await context.close();
  return `${kind}: ${over.phase}, ${coins >= 15 ? "bought" : "nothing bought"}, memory ${JSON.stringify(menu.prefs)}`;
}

async function readsFail({ browser, server }) {
  // Three battles at once: each is mostly waiting on its own software GL.
  const outcomes = await Promise.allSettled(["getItem", "key(i)", "length"].map((kind) => readFails(browser, server, kind)));
  const failed = outcomes.filter((o) => o.status === "rejected").map((o) => o.reason.message);
  b.check(failed.length === 0, failed.join("; "));
  return outcomes.map((o) => o.value).join("; ");
}

async function mixedDeploy({ browser, server }) {
  const previous = previousBuild(b.SITE);
  const old = await b.serve(previous.dir);
  const current = size.buildInfo(b.SITE).version;
  let deployed = false, stalePages = 0;
  const restore = intercept(server, (request, response) => {
    const { pathname } = new URL(request.url, "http://localhost");
    const page = pathname === "/" || pathname === "/index.html";
    if (deployed && !(page && stalePages < 2)) return false;
    if (deployed) stalePages++;
    forward(request, response, old);
    return true;
  });
  try {
    const context = await browser.newContext(b.PHONE);
    let page = await b.newPage(context);
    await page.goto(server.url);
    await settled(page, (s) => s.caches[0] === "sinkshot-" + previous.version, "the previous build installed");

    deployed = true;
    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      await registration.update();
      while (registration.installing) await new Promise((resolve) => setTimeout(resolve, 100));
    });
    b.check(stalePages >= 1, "the new worker's install never asked for the page");
    await page.close();
    page = await b.newPage(context); // the game launched again
    await page.goto(server.url);
    await settled(page, (s) => s.caches[0] === "sinkshot-" + current, "the new build in control");

    const cdp = await context.newCDPSession(page);
    await cdp.send("Network.clearBrowserCache");
    await page.reload();
    await settled(page, (s) => s.caches[0] === "sinkshot-" + current, "the game after the HTTP cache was cleared");
    await context.setOffline(true);
    await page.reload();
    await settled(page, (s) => s.caches[0] === "sinkshot-" + current, "the game offline");
    const kept = await page.evaluate(async () => (await (await caches.match("./")).text()).match(/sinkshot\.[0-9a-f]{16}\.js/)[0]);
    b.check(size.buildInfo(b.SITE).immutable.includes(kept), `the cached page names ${kept}, not this build's program`);
    b.check(page.problems.length === 0, "page problems: " + page.problems.join("; "));
    await context.close();
    return `${stalePages} stale pages answered`;
  } finally {
    restore();
    old.closeAllConnections();
    old.close();
    fs.rmSync(previous.dir, { recursive: true, force: true });
  }
}

async function laterPackage(browser, server, damage) {
  const name = size.buildInfo(b.SITE).immutable.find((f) => f.startsWith("sinkshot-later."));
  const good = fs.readFileSync(path.join(b.SITE, name));
  let asked = 0;
  const restore = intercept(server, (request, response) => {
    if (new URL(request.url, "http://localhost").pathname !== "/" + name) return false;
    if (asked++ > 0) return false;
    const bad = damage === "cut short" ? good.subarray(0, good.length >> 1)
      : Buffer.from(good.map((byte, i) => (i >= good.length >> 2 && i < good.length >> 1 ? byte ^ 0xff : byte)));
    response.writeHead(200, { "Content-Type": "application/octet-stream", "Content-Length": bad.length,
      "Cache-Control": "public, max-age=31536000, immutable" });
    response.end(bad);
    return true;
  });
  try {
    const context = await browser.newContext(b.PHONE);
    const page = await b.newPage(context);
    const warnings = [];
    page.on("console", (m) => { if (/later assets/.test(m.text())) warnings.push(m.text()); });
    await page.goto(server.url);
    await settled(page, () => true, `${damage}: the worker installed`);
    // The game takes the package at its next frame, which a loaded machine may not have run yet.
    await page.waitForFunction(() => !["loading", "loaded"].includes(window.Module.sinkshotLaterAssets.state), null, { timeout: 30000 }).catch(() => {});
    const state = await page.evaluate(() => window.Module.sinkshotLaterAssets.state);
    const kept = await page.evaluate(async (name) => {
      const bytes = await (await caches.match(name)).arrayBuffer();
      const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
      return Array.from(digest, (x) => x.toString(16).padStart(2, "0")).join("").slice(0, 16);
    }, name);
    b.check(name.includes(kept), `${damage}: the worker keeps a copy whose hash is ${kept}`);
    b.check(state === "taken" && warnings.length === 0, `${damage}: the game's later assets are ${state}; ${warnings.join("; ")}`);
    b.check(asked >= 2, `${damage}: the package was asked for ${asked} time(s)`);
    await page.reload();
    await settled(page, () => true, `${damage}: the next visit`);
    await b.waitForDump(page, () => true, "the game");
    b.check(warnings.length === 0, `${damage}, next visit: ${warnings.join("; ")}`);
    b.check(page.problems.length === 0, `${damage}: page problems: ` + page.problems.join("; "));
    await context.close();
    return `${damage}: asked ${asked} times`;
  } finally {
    restore();
  }
}

async function laterPackageDamaged({ browser, server }) {
  const outcomes = [];
  for (const damage of ["cut short", "bytes flipped"]) outcomes.push(await laterPackage(browser, server, damage));
  return outcomes.join("; ");
}

async function reminderRevoked({ browser, server }) {
  const context = await browser.newContext(b.PHONE);
  const page = await b.newPage(context);
  const cdp = await context.newCDPSession(page);
  let registrations = [];
  cdp.on("ServiceWorker.workerRegistrationUpdated", (e) => { registrations = e.registrations; });
  await cdp.send("ServiceWorker.enable");
  await page.goto(server.url);
  await settled(page);
  const permission = await permissions(browser, page);
  // The game's own schedule, mirrored for the worker; its first reminder made due.
  const due = (await b.setFireTimes(page, { 0: -60 })).ids[0];
  const origin = new URL(server.url).origin;
  const registration = registrations.find((r) => r.scopeURL.startsWith(origin) && !r.isDeleted);
  const wake = () => cdp.send("ServiceWorker.dispatchPeriodicSyncEvent", { origin, registrationId: registration.registrationId, tag: "sinkshot-reminders" });
  const shown = () => page.evaluate(async () => (await (await navigator.serviceWorker.ready).getNotifications()).map((n) => n.data.sinkshotReminder));

  await permission.grant();
  await permission.revoke();
  await wake();
  await new Promise((resolve) => setTimeout(resolve, 2000));
  b.check((await shown()).length === 0, "a reminder shown while notifications were revoked");
  await permission.grant();
  await wake();
  const end = Date.now() + 30000;
  let ids = [];
  while (Date.now() < end && !(ids = await shown()).length) await new Promise((resolve) => setTimeout(resolve, 250));
  b.check(ids.length === 1 && ids[0] === due, `after the grant the wake-up shows ${JSON.stringify(ids)}, not reminder ${due}`);
  await context.close();
}

async function indexedDBStuck({ browser, server }) {
  const context = await browser.newContext(b.PHONE);
  await context.addInitScript(() => {
    const open = IDBFactory.prototype.open;
    IDBFactory.prototype.open = function (name, ...rest) {
      return name === "sinkshot-reminders" ? {} : open.call(this, name, ...rest); // a request that never answers
    };
  });
  const page = await b.newPage(context);
  const lines = [];
  page.on("console", (m) => { if (/^reminders:/.test(m.text())) lines.push(m.text()); });
  await page.goto(server.url + "?nosw");
  await b.waitForFirstFrame(page);
  const end = Date.now() + 30000;
  while (Date.now() < end && !lines.length) await new Promise((resolve) => setTimeout(resolve, 250));
  await b.frames(page, 30);
  b.check(lines.length === 1 && /schedule is not copied.*IndexedDB did not open within 10 s/.test(lines[0]),
    `console lines about reminders: ${JSON.stringify(lines)}`);
  const state = await b.dump(page);
  b.check(state.phase === "MAIN_MENU", `the game stopped at ${state.phase}`);
  b.check(page.problems.length === 0, "page problems: " + page.problems.join("; "));
  await context.close();
  return lines[0];
}

// How the page instantiated the wasm: the calls of each way, counted by an init script.
function countInstantiations() {
  window.__wasmCalls = { streaming: 0, bytes: 0 };
  const streaming = WebAssembly.instantiateStreaming, bytes = WebAssembly.instantiate;
  WebAssembly.instantiateStreaming = function (...args) { window.__wasmCalls.streaming++; return streaming.apply(this, args); };
  WebAssembly.instantiate = function (...args) { window.__wasmCalls.bytes++; return bytes.apply(this, args); };
}

async function wasmType({ browser, server }) {
  const calls = {};
  for (const labelled of [true, false]) {
    const restore = labelled ? () => {} : intercept(server, (request, response) => {
      const name = new URL(request.url, "http://localhost").pathname;
      if (!/\.wasm$/.test(name)) return false;
      const data = fs.readFileSync(path.join(b.SITE, name));
      response.writeHead(200, { "Content-Type": "application/octet-stream", "Content-Length": data.length, "Cache-Control": "no-store" });
      response.end(data);
      return true;
    });
    try {
      const context = await browser.newContext(LIGHT_PHONE);
      await context.addInitScript(countInstantiations);
      const page = await b.newPage(context);
      await page.goto(server.url + "?nosw");
      await b.waitForFirstFrame(page);
      const state = await b.dump(page);
      b.check(state.phase === "MAIN_MENU", `the game stopped at ${state.phase}`);
      b.check(page.problems.length === 0, "page problems: " + page.problems.join("; "));
      calls[labelled ? "application/wasm" : "octet-stream"] = await page.evaluate(() => window.__wasmCalls);
      await context.close();
    } finally {
      restore();
    }
  }
  b.check(calls["application/wasm"].streaming === 1 && calls["application/wasm"].bytes === 0 &&
    calls["octet-stream"].streaming === 0 && calls["octet-stream"].bytes === 1, `instantiations: ${JSON.stringify(calls)}`);
  return JSON.stringify(calls);
}

const ROWS = [
  { name: "address", body: address },
  { name: "writes refused", body: writesRefused },
  { name: "reads fail", body: readsFail },
  { name: "mixed deploy", body: mixedDeploy },
  { name: "later package", body: laterPackageDamaged },
  { name: "reminder revoked", body: reminderRevoked },
  { name: "IndexedDB stuck", body: indexedDBStuck },
  { name: "wasm type", body: wasmType },
];

b.run("web.Hardening", async (setup) => {
  // SINKSHOT_HARDENING_ROWS="mixed deploy,later package" runs only those rows.
  const only = process.env.SINKSHOT_HARDENING_ROWS ? process.env.SINKSHOT_HARDENING_ROWS.split(",") : null;
  const failed = [];
  for (const row of ROWS.filter((r) => !only || only.includes(r.name))) {
    const start = Date.now();
    try {
      const note = await row.body(setup);
      console.log(`  pass ${row.name} (${((Date.now() - start) / 1000).toFixed(1)} s)${note ? ": " + note : ""}`);
    } catch (error) {
      console.log(`  FAIL ${row.name} (${((Date.now() - start) / 1000).toFixed(1)} s): ${error.message}`);
      failed.push(row.name);
    }
  }
  b.check(failed.length === 0, `failed rows: ${failed.join(", ")}`);
});
