// Service worker of the browser build: keeps one cache per build version so an
// installed game opens offline and never mixes files of two builds.
// This build's version and files come from sw-build.js, which the build writes
// (tools/build-web.sh) beside this script:
//   self.SINKSHOT_BUILD = {
//     version: "...",              unique to the build
//     files: ["./", "index.html", "sinkshot.<hash>.js", ...],   relative to this script
//     immutable: ["sinkshot.<hash>.js", ...],   names that carry their content's hash
//   };
// Code that sets self.SINKSHOT_BUILD first (a test under Node) loads this file as is.
"use strict";

if (!self.SINKSHOT_BUILD) importScripts("sw-build.js");

const BUILD = self.SINKSHOT_BUILD;
const VERSION = BUILD.version;
const FILES = BUILD.files;
const IMMUTABLE = new Set(BUILD.immutable || []);

const PREFIX = "sinkshot-";
const CACHE = PREFIX + VERSION;

function keyOf(url) {
    const clean = new URL(url, self.location.href);
    clean.search = "";
    clean.hash = "";
    return clean.href;
}

const KEYS = new Set(FILES.map(keyOf));
const SCOPE_ROOT = keyOf("./");
const INDEX = keyOf("index.html");

// The folder's address and index.html are one document: fetched once, kept under both.
function sameDocumentAs(file) {
    return keyOf(file) === INDEX && KEYS.has(SCOPE_ROOT) ? SCOPE_ROOT : null;
}

// The page of this build carries its version (tools/build-web.sh writes it): during a
// deploy a stale edge may still answer with the previous build's page, which names files
// this worker does not keep.
const PAGE_MARK = `<meta name="sinkshot-build" content="${VERSION}">`;
// A hashed name holds the first 16 hex digits of the SHA-256 of its bytes.
const HASH_IN_NAME = /\.([0-9a-f]{16})\.[a-z]+$/;

async function sha256Hex(buffer) {
    const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", buffer));
    return Array.from(digest, (byte) => byte.toString(16).padStart(2, "0")).join("");
}

// Whether `response` holds this build's `file`: a hashed file's bytes match its name,
// the page carries this build's version; other files are taken as they come.
async function ownCopy(file, response) {
    const hashed = HASH_IN_NAME.exec(file);
    if (hashed) return (await sha256Hex(await response.clone().arrayBuffer())).startsWith(hashed[1]);
    if (file === "./" || keyOf(file) === INDEX) return (await response.clone().text()).includes(PAGE_MARK);
    return true;
}

// A hashed name always means the same bytes, so the copy the page just fetched into the
// HTTP cache is tried first: no second download. Any other file is revalidated with the
// server ('no-cache'). A wrong or failed copy is fetched again past the HTTP cache
// ('reload'), which would otherwise hand back the same bad bytes, kept there for good.
async function fetchOwn(file) {
    let why = "";
    for (const mode of [IMMUTABLE.has(file) ? "default" : "no-cache", "reload", "reload"]) {
        try {
            const response = await fetch(new Request(keyOf(file), { cache: mode }));
            if (!response.ok) why = `HTTP ${response.status}`;
            else if (await ownCopy(file, response)) return response;
            else why = "not this build's copy";
        } catch (error) {
            why = String(error);
        }
    }
    throw new Error(`${file}: ${why}`);
}

// Everything of this version or nothing: one failed file fails the whole install, and
// the install is done only once the cache holds every file, each checked again.
async function precache() {
    const cache = await caches.open(CACHE);
    const fetched = FILES.filter((file) => !sameDocumentAs(file));
    const responses = await Promise.all(fetched.map(fetchOwn));
    const stored = fetched.map((file, i) => cache.put(keyOf(file), responses[i].clone()));
    for (const file of FILES) {
        const original = sameDocumentAs(file);
        if (original) stored.push(cache.put(keyOf(file), responses[fetched.indexOf("./")].clone()));
    }
    await Promise.all(stored);
    for (const file of FILES) {
        const hit = await cache.match(keyOf(file));
        if (!hit || !(await ownCopy(file, hit))) throw new Error(`${file} is not cached as this build's`);
    }
}

self.addEventListener("install", (event) => {
    event.waitUntil(precache().catch((error) => caches.delete(CACHE).then(() => { throw error; })));
});

// The page asks for this only while it is still loading, never during a game.
self.addEventListener("message", (event) => {
    if (event.data && event.data.type === "activate-now") self.skipWaiting();
});

self.addEventListener("activate", (event) => {
    event.waitUntil(
        caches.keys()
            .then((names) => Promise.all(names
                .filter((name) => name.startsWith(PREFIX) && name !== CACHE)
                .map((name) => caches.delete(name))))
            .then(() => self.clients.claim()));
});

self.addEventListener("fetch", (event) => {
    const request = event.request;
    if (request.method !== "GET") return;
    let key = keyOf(request.url);
    if (request.mode === "navigate" && key === SCOPE_ROOT && !KEYS.has(key)) key = INDEX;
    if (!KEYS.has(key)) return;
    event.respondWith(
        caches.open(CACHE)
            .then((cache) => cache.match(key))
            .then((hit) => hit || fetch(request)));
});

// --- reminders --------------------------------------------------------------------
// On a periodic background sync (offered to installed apps by Chromium-based browsers,
// at wake-ups the browser chooses) the worker shows the latest reminder that is due,
// from the copy of the schedule the page keeps in IndexedDB. Without periodic sync or
// notifications nothing here runs, and the game plays the same.
importScripts("reminders.js");
const Reminders = self.SinkshotReminders;

function registerReminderSync() {
    const periodicSync = self.registration.periodicSync;
    if (!periodicSync || typeof Notification === "undefined" || Notification.permission !== "granted") return Promise.resolve();
    return periodicSync.register(Reminders.SYNC_TAG, { minInterval: Reminders.MIN_INTERVAL_MS })
        .catch((error) => console.warn("reminders: periodic sync not registered:", error));
}

async function showDueReminder() {
    let state;
    try {
        state = await Reminders.readState(indexedDB);
    } catch (error) {
        console.warn("reminders: the schedule cannot be read:", error);
        return;
    }
    if (!state.schedule) {
        if (state.damaged) console.warn("reminders: the stored schedule is damaged; nothing shown");
        return;
    }
    const { show, markShown } = Reminders.selectDue(state.schedule.reminders, state.shown, Math.floor(Date.now() / 1000));
    if (!show) return;
    try {
        await self.registration.showNotification(show.title, {
            body: show.text,
            icon: "icons/icon-192.png",
            badge: "icons/icon-192.png",
            tag: "sinkshot-reminder",
            data: { sinkshotReminder: show.id },
        });
    } catch (error) {
        // A permission revoked since: nothing is marked, so the reminder shows once it is back.
        console.warn("reminders: not shown:", error);
        return;
    }
    // Marks that do not stick show the reminder again at the next wake-up: better twice than never.
    await Reminders.markShown(indexedDB, markShown).catch((error) => console.warn("reminders: shown, not marked:", error));
}

self.addEventListener("periodicsync", (event) => {
    if (event.tag === Reminders.SYNC_TAG) event.waitUntil(showDueReminder());
});

// The page registers the periodic sync itself when the player says yes (and checks that
// it took); a new build's worker registers it again, for a permission granted before.
self.addEventListener("activate", (event) => event.waitUntil(registerReminderSync()));

// A tap on a reminder brings an open game tab forward, or opens the game.
self.addEventListener("notificationclick", (event) => {
    event.notification.close();
    event.waitUntil(self.clients.matchAll({ type: "window", includeUncontrolled: true }).then((clients) => {
        const scope = self.registration.scope;
        const open = clients.find((client) => client.url.startsWith(scope));
        if (open) return open.focus();
        return self.clients.openWindow(scope);
    }));
});
