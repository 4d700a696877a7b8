// The reminder rules of web/reminders.js, under Node's own test runner: which reminder
// a wake-up shows and which it marks as shown, and how the game's stored schedule is
// read (a damaged one is refused whole).
"use strict";
const test = require("node:test");
const assert = require("node:assert");
const path = require("node:path");
const R = require(path.join(__dirname, "../../../web/reminders.js"));

const DAY = 86400;
const schedule = [1, 3, 7, 14, 30].map((days, i) => ({ id: 10 + i, title: "t", text: "x", fireTime: 1000 + days * DAY }));

test("a wake-up shows the latest due reminder and marks every due one", () => {
  const cases = [
    { what: "nothing due yet", now: 1000, shown: [], show: null, mark: [] },
    { what: "one due", now: 1000 + 2 * DAY, shown: [], show: 10, mark: [10] },
    { what: "a month away: four due, one shown", now: 1000 + 20 * DAY, shown: [], show: 13, mark: [10, 11, 12, 13] },
    { what: "all due", now: 1000 + 40 * DAY, shown: [], show: 14, mark: [10, 11, 12, 13, 14] },
    { what: "the due ones already shown", now: 1000 + 20 * DAY, shown: [10, 11, 12, 13], show: null, mark: [] },
    { what: "one more came due since", now: 1000 + 31 * DAY, shown: [10, 11, 12, 13], show: 14, mark: [14] },
    { what: "exactly at its fire time", now: 1000 + 7 * DAY, shown: [10, 11], show: 12, mark: [12] },
  ];
  for (const c of cases) {
    const result = R.selectDue(schedule, new Set(c.shown), c.now);
    assert.strictEqual(result.show ? result.show.id : null, c.show, c.what);
    assert.deepStrictEqual(result.markShown, c.mark, c.what);
  }
});

test("the game's stored schedule reads as the worker's record; a damaged one is refused", () => {
  const doc = {
    format: "sinkshot-notifications", version: 1, nextId: 16, channels: [],
    pending: [{ id: 15, title: "Destroy tower enemies !", text: "Try", fireTime: 1767312000, channelId: "sinkshotchannel" }],
  };
  assert.deepStrictEqual(R.scheduleFromDocument(JSON.stringify(doc)), {
    version: 1, revision: 16,
    reminders: [{ id: 15, channel: "sinkshotchannel", title: "Destroy tower enemies !", text: "Try", fireTime: 1767312000 }],
  });
  const damaged = [
    "", "{", "null", JSON.stringify({ ...doc, format: "other" }), JSON.stringify({ ...doc, pending: "x" }),
    JSON.stringify({ ...doc, pending: [{ ...doc.pending[0], fireTime: "soon" }] }),
    JSON.stringify({ ...doc, pending: [{ ...doc.pending[0], id: 1.5 }] }),
  ];
  for (const text of damaged) assert.strictEqual(R.scheduleFromDocument(text), null, text);
  assert.strictEqual(R.validSchedule({ reminders: [{ id: 1, title: "t", text: "x", fireTime: NaN }] }), false);
  assert.strictEqual(R.validSchedule(undefined), false);
});

test("an IndexedDB open that never answers fails after the timeout; a late connection is closed", async () => {
  const req = {};
  const db = { closed: false, close() { this.closed = true; } };
  const stuck = { open: () => req };
  const saved = R.OPEN_TIMEOUT_MS;
  R.OPEN_TIMEOUT_MS = 20;
  try {
    await assert.rejects(R.readState(stuck), /IndexedDB did not open within 0.02 s/);
    await assert.rejects(R.writeSchedule(stuck, { reminders: [] }), /did not open/);
  } finally {
    R.OPEN_TIMEOUT_MS = saved;
  }
  req.result = db;
  req.onsuccess();
  assert.ok(db.closed, "the late connection is left open");
});
