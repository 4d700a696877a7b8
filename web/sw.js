// Service worker of the browser build: keeps one cache per build version so an
// installed game opens offline and never mixes files of two builds.
// The build replaces the two placeholders below: VERSION with a string unique
// to the build, FILES with a JSON array of the build's file paths relative to
// this script (for example ["./", "index.html", "sinkshot.js", "sinkshot.wasm"]).
"use strict";

const VERSION = "__BUILD_VERSION__";
const FILES = __BUILD_FILES__;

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

// Everything of this version or nothing: addAll fails whole if one file fails,
// and 'reload' skips the HTTP cache, which may still hold the previous build.
self.addEventListener("install", (event) => {
    event.waitUntil(
        caches.open(CACHE)
            .then((cache) => cache.addAll(FILES.map((file) => new Request(keyOf(file), { cache: "reload" }))))
            .catch((error) => caches.delete(CACHE).then(() => { throw error; })));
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
