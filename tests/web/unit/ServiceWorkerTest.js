// The service worker's rules (web/sw.js), under Node's own test runner, in a small
// stand-in for a worker's globals: a server that answers from a script, the Cache
// Storage as maps, Node's own SubtleCrypto. What it checks: the install keeps only this
// build's copies (a hashed file's bytes match its name, the page carries the build's
// version), fetches a wrong copy again past the HTTP cache, fails whole rather than keep
// one, and a reminder is marked shown only once it was shown.
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const crypto = require("node:crypto");
const fs = require("node:fs");
const path = require("node:path");
const vm = require("node:vm");

const WEB = path.join(__dirname, "../../../web");
const ORIGIN = "https://game.test/";
const VERSION = "b-20270102";
const hash = (text) => crypto.createHash("sha256").update(text).digest("hex").slice(0, 16);

const PROGRAM = "program bytes of build B";
const PROGRAM_FILE = `sinkshot.${hash(PROGRAM)}.js`;
const PAGE = `<html><meta name="sinkshot-build" content="${VERSION}"><script src="${PROGRAM_FILE}"></script>`;
const OLD_PAGE = `<html><meta name="sinkshot-build" content="a-20270101"><script src="sinkshot.0000000000000000.js"></script>`;
const FILES = { "./": PAGE, "index.html": PAGE, [PROGRAM_FILE]: PROGRAM };

// Loads sw.js in a fresh worker stand-in. `answers[file]` is a list of bodies served in
// turn for that file (the last one repeats); every request is logged with its cache mode.
function worker({ answers = {}, showNotification = async () => {}, reminders = {} } = {}) {
  const handlers = {};
  const stores = new Map();
  const log = [];
  const served = {};
  const self = {
    SINKSHOT_BUILD: { version: VERSION, files: Object.keys(FILES), immutable: [PROGRAM_FILE] },
    location: { href: ORIGIN + "sw.js" },
    registration: { scope: ORIGIN, showNotification },
    addEventListener: (type, fn) => (handlers[type] = handlers[type] || []).push(fn),
    importScripts: () => {
      self.SinkshotReminders = { ...require(path.join(WEB, "reminders.js")), ...reminders };
    },
    fetch: async (request) => {
      const file = request.url.slice(ORIGIN.length) || "./";
      log.push({ file, cache: request.cache });
      const list = answers[file] || [FILES[file]];
      const n = served[file] = (served[file] || 0) + 1;
      const body = list[Math.min(n, list.length) - 1];
      return body === undefined ? new Response("", { status: 404 }) : new Response(body);
    },
    caches: {
      open: async (name) => {
        if (!stores.has(name)) stores.set(name, new Map());
        const store = stores.get(name);
        return {
          put: async (key, response) => store.set(key, Buffer.from(await response.arrayBuffer())),
          match: async (key) => (store.has(key) ? new Response(store.get(key)) : undefined),
        };
      },
      delete: async (name) => stores.delete(name),
      keys: async () => [...stores.keys()],
    },
    crypto: globalThis.crypto, Request, Response, URL, console, setTimeout, clearTimeout, indexedDB: {},
  };
  self.self = self;
  vm.runInNewContext(fs.readFileSync(path.join(WEB, "sw.js"), "utf8"), self, { filename: "sw.js" });
  const dispatch = (type, event = {}) => {
    const waits = [];
    for (const fn of handlers[type] || []) fn({ ...event, waitUntil: (p) => waits.push(p) });
    return Promise.all(waits);
  };
  const cached = () => {
    const store = stores.get("sinkshot-" + VERSION);
    return store && Object.fromEntries([...store].map(([key, bytes]) => [key.slice(ORIGIN.length) || "./", bytes.toString()]));
  };
  return { dispatch, cached, log };
}

test("the install keeps only this build's copies, fetching a wrong one again past the HTTP cache", async () => {
  const cases = [
    { what: "every file right at once", answers: {}, program: ["default"], page: ["no-cache"] },
    { what: "the program cut short, then whole", answers: { [PROGRAM_FILE]: [PROGRAM.slice(0, 9), PROGRAM] },
      program: ["default", "reload"], page: ["no-cache"] },
    { what: "the program with a flipped byte, twice", answers: { [PROGRAM_FILE]: ["Program" + PROGRAM.slice(7), "x", PROGRAM] },
      program: ["default", "reload", "reload"], page: ["no-cache"] },
    { what: "the previous build's page twice (a stale edge), then this build's", answers: { "./": [OLD_PAGE, OLD_PAGE, PAGE] },
      program: ["default"], page: ["no-cache", "reload", "reload"] },
    { what: "a page without any version", answers: { "./": ["<html>", PAGE] }, program: ["default"], page: ["no-cache", "reload"] },
  ];
  for (const c of cases) {
    const w = worker({ answers: c.answers });
    await w.dispatch("install");
    assert.deepStrictEqual(w.cached(), FILES, c.what);
    assert.deepStrictEqual(w.log.filter((r) => r.file === PROGRAM_FILE).map((r) => r.cache), c.program, c.what);
    assert.deepStrictEqual(w.log.filter((r) => r.file === "./").map((r) => r.cache), c.page, c.what);
    assert.ok(!w.log.some((r) => r.file === "index.html"), `${c.what}: the page fetched twice`);
  }
});

test("an install that gets no right copy fails whole and keeps nothing", async () => {
  const cases = [
    { what: "the program always damaged", answers: { [PROGRAM_FILE]: ["damaged"] } },
    { what: "the program missing", answers: { [PROGRAM_FILE]: [undefined] } },
    { what: "the previous build's page every time", answers: { "./": [OLD_PAGE] } },
  ];
  for (const c of cases) {
    const w = worker({ answers: c.answers });
    await assert.rejects(w.dispatch("install"), /not this build's copy|HTTP 404/, c.what);
    assert.strictEqual(w.cached(), undefined, `${c.what}: a cache is left`);
    assert.strictEqual(w.log.length, 4, `${c.what}: ${JSON.stringify(w.log)}`);
  }
});

test("a reminder is marked shown only once it was shown", async () => {
  const reminder = { id: 7, title: "t", text: "x", fireTime: 0 };
  let permission = "denied";
  const shown = [];
  const marked = [];
  const w = worker({
    showNotification: async (title, options) => {
      if (permission !== "granted") throw new TypeError("No notification permission has been granted for this origin.");
      shown.push(options.data.sinkshotReminder);
    },
    reminders: {
      readState: async () => ({ schedule: { reminders: [reminder] }, shown: new Set(marked) }),
      markShown: async (db, ids) => marked.push(...ids),
    },
  });
  await w.dispatch("periodicsync", { tag: "sinkshot-reminders" });
  assert.deepStrictEqual([shown, marked], [[], []], "revoked: nothing shown, nothing marked");
  permission = "granted";
  await w.dispatch("periodicsync", { tag: "sinkshot-reminders" });
  assert.deepStrictEqual([shown, marked], [[7], [7]], "granted again: shown and marked");
  await w.dispatch("periodicsync", { tag: "sinkshot-reminders" });
  assert.deepStrictEqual(shown, [7], "a reminder shown twice");
});
