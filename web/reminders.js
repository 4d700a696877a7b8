// reminders.js: the game's reminders between the page and its service worker, so that
// an installed game can bring back a player who stays away, with no server.
//
// The page mirrors the game's pending schedule into IndexedDB each time the game
// schedules or cancels (localStorage, where the game keeps it, is out of a worker's
// reach, and the Cache Storage is wiped on every update). On a periodic background sync
// the worker shows the latest reminder that is due and not yet shown, and marks every
// due one as shown, so a player who stayed away a month gets one reminder, not five.
//
// One classic script for three readers: the page (<script>), the service worker
// (importScripts) and Node's test runner (require). Nothing here touches the DOM.
//
// Sections: constants | the schedule document | the due rule | IndexedDB
(function (root) {
  "use strict";

  // --- constants ------------------------------------------------------------------
  const DB_NAME = "sinkshot-reminders";
  const DB_VERSION = 1;
  const SCHEDULE_STORE = "schedule"; // one record, key "current": the whole schedule
  const SHOWN_STORE = "shown";       // one record per reminder id already shown
  const SYNC_TAG = "sinkshot-reminders";
  const MIN_INTERVAL_MS = 12 * 60 * 60 * 1000;
  // The player's answer to the game's own prompt, kept in web storage beside the
  // schedule: "granted", or "no" / "denied" / "default" (never asked again).
  const PERMISSION_KEY = "sinkshot-reminder-permission";
  const DOCUMENT_FORMAT = "sinkshot-notifications";

  // --- the schedule document --------------------------------------------------------
  // The game's stored document ({"format", "version", "nextId", "channels",
  // "pending": [{"id", "title", "text", "fireTime", "channelId"}]}) as the record the
  // worker reads: {version, revision, reminders: [{id, channel, title, text, fireTime}]}
  // with fire times in seconds since the Unix epoch (UTC). Null when it is damaged.
  function scheduleFromDocument(text) {
    let doc;
    try {
      doc = JSON.parse(text);
    } catch (e) {
      return null;
    }
    if (!doc || doc.format !== DOCUMENT_FORMAT || !Number.isInteger(doc.version) || !Array.isArray(doc.pending)) return null;
    const reminders = [];
    for (const n of doc.pending) {
      if (!n || !Number.isInteger(n.id) || typeof n.title !== "string" || typeof n.text !== "string" ||
          !Number.isFinite(n.fireTime) || typeof n.channelId !== "string")
        return null;
      reminders.push({ id: n.id, channel: n.channelId, title: n.title, text: n.text, fireTime: n.fireTime });
    }
    return { version: doc.version, revision: Number.isInteger(doc.nextId) ? doc.nextId : 0, reminders };
  }

  // A stored record checked before use: what IndexedDB holds may have been damaged.
  function validSchedule(record) {
    return !!record && Array.isArray(record.reminders) && record.reminders.every((r) =>
      r && Number.isInteger(r.id) && typeof r.title === "string" && typeof r.text === "string" &&
      Number.isFinite(r.fireTime));
  }

  // --- the due rule ---------------------------------------------------------------
  // Of `reminders`, those whose fire time has passed at `nowSeconds` and whose id is not
  // in `shownIds` are due. The one to show is the latest of them (the most recent
  // reminder says the most about how long the player has been away); every due one is
  // then marked as shown, so one wake-up shows at most one reminder.
  function selectDue(reminders, shownIds, nowSeconds) {
    const shown = shownIds instanceof Set ? shownIds : new Set(shownIds || []);
    const due = reminders.filter((r) => r.fireTime <= nowSeconds && !shown.has(r.id));
    let latest = null;
    for (const r of due) if (!latest || r.fireTime > latest.fireTime || (r.fireTime === latest.fireTime && r.id > latest.id)) latest = r;
    return { show: latest, markShown: due.map((r) => r.id) };
  }

  // --- IndexedDB ------------------------------------------------------------------
  function request(req) {
    return new Promise((resolve, reject) => {
      req.onsuccess = () => resolve(req.result);
      req.onerror = () => reject(req.error);
    });
  }

  // An open can wait for ever (a browser whose database is stuck, another tab holding
  // an upgrade): past OPEN_TIMEOUT_MS it fails, and a connection that comes later is closed.
  function open(indexedDB) {
    const req = indexedDB.open(DB_NAME, DB_VERSION);
    req.onupgradeneeded = () => {
      const db = req.result;
      if (!db.objectStoreNames.contains(SCHEDULE_STORE)) db.createObjectStore(SCHEDULE_STORE);
      if (!db.objectStoreNames.contains(SHOWN_STORE)) db.createObjectStore(SHOWN_STORE);
    };
    let timer;
    const late = new Promise((resolve, reject) => {
      timer = setTimeout(() => {
        req.onsuccess = () => req.result.close();
        reject(new Error(`IndexedDB did not open within ${api.OPEN_TIMEOUT_MS / 1000} s`));
      }, api.OPEN_TIMEOUT_MS);
    });
    return Promise.race([request(req), late]).finally(() => clearTimeout(timer));
  }

  function done(tx) {
    return new Promise((resolve, reject) => {
      tx.oncomplete = () => resolve();
      tx.onerror = () => reject(tx.error);
      tx.onabort = () => reject(tx.error || new Error("transaction aborted"));
    });
  }

  // Replaces the stored schedule whole, in one transaction, and forgets the shown marks
  // of reminders that are no longer in it.
  async function writeSchedule(indexedDB, schedule) {
    const db = await open(indexedDB);
    try {
      const tx = db.transaction([SCHEDULE_STORE, SHOWN_STORE], "readwrite");
      tx.objectStore(SCHEDULE_STORE).put(schedule, "current");
      const keep = new Set(schedule.reminders.map((r) => r.id));
      const shown = tx.objectStore(SHOWN_STORE);
      const keys = await request(shown.getAllKeys());
      for (const id of keys) if (!keep.has(id)) shown.delete(id);
      await done(tx);
    } finally {
      db.close();
    }
  }

  // {schedule (null when absent or damaged), shown: Set of ids}.
  async function readState(indexedDB) {
    const db = await open(indexedDB);
    try {
      const tx = db.transaction([SCHEDULE_STORE, SHOWN_STORE], "readonly");
      const record = await request(tx.objectStore(SCHEDULE_STORE).get("current"));
      const shown = await request(tx.objectStore(SHOWN_STORE).getAllKeys());
      return { schedule: validSchedule(record) ? record : null, damaged: record !== undefined && !validSchedule(record),
               shown: new Set(shown) };
    } finally {
      db.close();
    }
  }

  async function markShown(indexedDB, ids) {
    if (!ids.length) return;
    const db = await open(indexedDB);
    try {
      const tx = db.transaction(SHOWN_STORE, "readwrite");
      const store = tx.objectStore(SHOWN_STORE);
      for (const id of ids) store.put(Date.now(), id);
      await done(tx);
    } finally {
      db.close();
    }
  }

  const api = {
    DB_NAME, SYNC_TAG, MIN_INTERVAL_MS, PERMISSION_KEY, OPEN_TIMEOUT_MS: 10000,
    scheduleFromDocument, validSchedule, selectDue, writeSchedule, readState, markShown,
  };
  if (typeof module !== "undefined" && module.exports) module.exports = api;
  else root.SinkshotReminders = api;
})(typeof self !== "undefined" ? self : globalThis);
