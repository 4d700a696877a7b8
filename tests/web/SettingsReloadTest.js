// SettingsReloadTest: values survive a reload. One is written by the game itself (a
// nickname typed with the keyboard into the <input> laid over the nickname field);
// others are put into localStorage directly, one of each kind, plus entries that do not
// decode, which the game must neither use nor erase.
"use strict";
const b = require("./lib/browser");

// localStorage text -> the value the dump's prefs must show after a reload.
const STORED = [
  { key: "PlayerCoin", text: "i:1234", value: 1234 },
  { key: "PlayerTrophy", text: "i:-7", value: -7 },
  { key: "Volume", text: "f:0.25", value: 0.25 },
  { key: "Motto", text: "t:Fire: at will!", value: "Fire: at will!" },
];
// Entries that do not decode: not used, and left as they were.
const DAMAGED = [
  { key: "NoTag", text: "1234" },
  { key: "UnknownTag", text: "x:5" },
  { key: "TooBig", text: "i:99999999999" },
  { key: "NotANumber", text: "f:abc" },
];

b.run("web.SettingsReload", async ({ browser, server }) => {
  const context = await browser.newContext(b.PHONE);
  const page = await b.newPage(context);
  await page.goto(server.url + "?nosw");
  await b.waitForFirstFrame(page);
  await b.frames(page, 10);

  // The game's own write: tap the nickname field, type into the page's <input>, Enter.
  const field = await b.widgetCentre(page, "PseudoField");
  await b.tap(page, field);
  const input = page.locator("#sinkshot-text");
  await input.waitFor({ state: "visible", timeout: 30000 });
  // The <input> opens on touchstart; the game takes the tap itself in its next frame,
  // which focuses the field again. Typing and Enter before that frame would be undone
  // by it on a slow renderer, so let the game see the tap first.
  await b.frames(page, 2);
  const box = await input.boundingBox();
  b.check(Math.abs(box.x + box.width / 2 - field.x) < 2 && Math.abs(box.y + box.height / 2 - field.y) < 2,
    `the <input> (${JSON.stringify(box)}) is not over the field (${JSON.stringify(field.rect)})`);
  b.check(await input.evaluate((e) => e === document.activeElement), "the <input> does not have the focus (no keyboard)");
  await input.fill("");
  await page.keyboard.type("Zed");
  await page.keyboard.press("Enter");
  await input.waitFor({ state: "hidden", timeout: 30000 });
  await b.waitForDump(page, (d) => d.prefs && d.prefs.PlayerPseudo === "Zed", "the typed nickname in prefs", 5000);
  b.check(await page.evaluate(() => localStorage.getItem("sinkshot:PlayerPseudo")) === "t:Zed",
    "the nickname is not in localStorage as t:Zed");

  await page.evaluate(([stored, damaged]) => {
    for (const e of stored.concat(damaged)) localStorage.setItem("sinkshot:" + e.key, e.text);
    localStorage.setItem("not-ours", "i:1");
    // Text that is not well-formed UTF-16 (a lone surrogate) must not hide the rest.
    localStorage.setItem("sinkshot:OddText", "t:a" + String.fromCharCode(0xd800) + "b");
  }, [STORED, DAMAGED]);

  await page.reload();
  await b.waitForFirstFrame(page);
  await b.frames(page, 10);
  const state = await b.dump(page);
  b.check(state.prefs.PlayerPseudo === "Zed", `nickname after reload: ${JSON.stringify(state.prefs.PlayerPseudo)}`);
  for (const e of STORED) {
    b.check(state.prefs[e.key] === e.value, `${e.key}: stored ${e.text}, read back ${JSON.stringify(state.prefs[e.key])}`);
  }
  for (const e of DAMAGED) {
    b.check(!(e.key in state.prefs), `${e.key} (${e.text}) does not decode but is in prefs`);
  }
  b.check(!("not-ours" in state.prefs), "an entry without the sinkshot: prefix was read");
  b.check(state.prefs.OddText === "a\ufffdb", `a lone surrogate reads back as ${JSON.stringify(state.prefs.OddText)}`);
  const left = await page.evaluate((damaged) => damaged.map((e) => localStorage.getItem("sinkshot:" + e.key)), DAMAGED);
  b.check(JSON.stringify(left) === JSON.stringify(DAMAGED.map((e) => e.text)), `damaged entries were changed: ${left}`);
  // The reminders live in the page's storage too, apart from the settings: five pending,
  // timed from this load.
  const schedule = await page.evaluate(() => JSON.parse(localStorage.getItem("sinkshot-notifications") || "null"));
  b.check(schedule && Array.isArray(schedule.pending) && schedule.pending.length === 5,
    `the stored reminder schedule: ${JSON.stringify(schedule)}`);
  b.check(state.notifications.length === 5, `pending reminders in the dump: ${state.notifications.length}`);
  b.check(page.problems.length === 0, "page problems: " + page.problems.join("; "));
  await context.close();
});
