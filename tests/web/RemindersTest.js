// RemindersTest: the reminder question is the page's own card, offered only where
// reminders can arrive (phone profile). In a plain tab, where the browser keeps periodic
// background sync for installed apps, a victory brings no question and no permission
// request. With notifications and periodic sync granted (as an installed app has them),
// the question shows over the dimmed menu after a victory; YES requests the permission
// once, inside its click, the periodic sync registers; with two reminders made due, one
// wake-up shows exactly one, the later, with the game's title and text, a second shows
// none, a third reminder due comes with the next; a new visit replaces the schedule and
// closes the shown reminder. A periodic sync that refuses to register keeps the answer
// "unavailable", not "granted"; "no" and a browser that answers "denied" are remembered. The later returns are told to the page directly
// (window.sinkshotMenuReturn, what the game calls). The battles run in stepped frames
// (lib/steps.js); the page, its worker and its cards stay on the browser's clock.
// Screenshots: test-output/web/reminders-question-360x780.png and -360x640.png.
"use strict";
const b = require("./lib/browser");
const s = require("./lib/steps");

const QUICK_BATTLE = { "sinkshot:PlayerUpgradeItem1": "i:10", "sinkshot:PlayerUpgradeItem3": "i:10" };
const BATTLE_TIMEOUT = 240000;
const TAG = "sinkshot-reminders";
const ANSWER_KEY = "sinkshot-reminder-permission";
const TITLE = "Destroy tower enemies !";
const TEXT = "Try to beat other players, and earn as much trophies as possible !";
const QUESTION = "Remind me to come back?";

// Every page of the context: a battle at once, played by the aimer, with quick levels
// written before the first load, and a count of the permission requests. `granted`
// gives the context what an installed app holds: notifications and periodic sync.
// Headless Chromium reads an ungranted notification permission as "denied" where a
// phone reads "default" (not asked yet): `undecided` makes the page see "default", and
// the browser still answers a request "denied" by itself.
async function newPlayer(browser, origin, { granted = [], refuseSync = false, undecided = false } = {}) {
  const context = await browser.newContext(b.PHONE);
  await b.automate(context, s.steppedOptions({ battle: "1", autoplay: "1", seed: "3" }));
  await context.addInitScript(({ entries, refuseSync, undecided }) => {
    if (!localStorage.getItem("sinkshot:PlayerUpgradeItem1"))
      for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
    window.sinkshotPermissionRequests = 0;
    if (undecided) Object.defineProperty(Notification, "permission", { get: () => "default" });
    if (typeof Notification !== "undefined") {
      const request = Notification.requestPermission.bind(Notification);
      Notification.requestPermission = (...args) => {
        window.sinkshotPermissionRequests++;
        return request(...args);
      };
    }
    if (refuseSync && typeof PeriodicSyncManager !== "undefined")
      PeriodicSyncManager.prototype.register = () => Promise.reject(new DOMException("Permission denied", "NotAllowedError"));
  }, { entries: QUICK_BATTLE, refuseSync, undecided });
  const page = await b.newPage(context);
  page.warnings = [];
  page.on("console", (message) => { if (message.type() === "warning") page.warnings.push(message.text()); });
  const cdp = await context.newCDPSession(page);
  if (granted.length) {
    // Granted on the page's own browser context, or it lands on another one.
    const { targetInfo } = await cdp.send("Target.getTargetInfo");
    const browserCdp = await browser.newBrowserCDPSession();
    await browserCdp.send("Browser.grantPermissions", {
      origin, browserContextId: targetInfo.browserContextId, permissions: granted,
    });
  }
  return { context, page, cdp };
}


const question = (page) => page.getByRole("dialog", { name: QUESTION });
const requests = (page) => page.evaluate(() => window.sinkshotPermissionRequests);
const answer = (page) => page.evaluate((key) => localStorage.getItem(key), ANSWER_KEY);
// What the game tells the page at a return to the main menu.
const menuReturn = (page, won) => page.evaluate((w) => window.sinkshotMenuReturn(w, null), won);

// Polls `probe` (an async page function) until `test` holds of its answer.
async function until(page, probe, test, what, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    const value = await page.evaluate(probe);
    if (test(value)) return value;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}: ${JSON.stringify(value)}`);
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
}

const shownReminders = (page) => page.evaluate(async () =>
  (await (await navigator.serviceWorker.ready).getNotifications()).map((n) => ({ title: n.title, body: n.body, data: n.data })));

b.run("web.Reminders", async ({ browser, server }) => {
  const origin = new URL(server.url).origin;

  // --- a plain tab: periodic sync denied, nothing asked -------------------------------
  {
    const { context, page } = await newPlayer(browser, origin);
    await page.goto(server.url);
    await b.waitForFirstFrame(page);
    const sync = await page.evaluate(async () => (await navigator.permissions.query({ name: "periodic-background-sync" })).state);
    b.check(sync === "denied", `a tab's periodic sync permission is ${sync}, the test expects the default "denied"`);
    await b.winAndReturn(page, BATTLE_TIMEOUT);
    await b.frames(page, 30);
    b.check(!(await question(page).isVisible()), "the question shows in a tab where no reminder can arrive");
    b.check(!(await page.getByRole("dialog").isVisible()), "a card shows where the browser offers no installation");
    b.check(await requests(page) === 0, "a permission request in a tab where no reminder can arrive");
    b.check(await answer(page) === null, `an answer is stored: ${await answer(page)}`);
    b.check(page.problems.length === 0, "page problems: " + page.problems.join("; "));
    await context.close();
  }

  // --- granted: the question, yes, the periodic sync and a wake-up ----------------------
  {
    const { context, page, cdp } = await newPlayer(browser, origin, { granted: ["notifications", "periodicBackgroundSync"] });
    let registrations = [];
    cdp.on("ServiceWorker.workerRegistrationUpdated", (e) => { registrations = e.registrations; });
    await cdp.send("ServiceWorker.enable");

    await page.goto(server.url);
    await b.waitForFirstFrame(page);
    b.check(!(await question(page).isVisible()), "the question shows at page load");
    await b.winAndReturn(page, BATTLE_TIMEOUT);
    await question(page).waitFor({ state: "visible", timeout: 10000 });
    b.check(await requests(page) === 0, "permission was requested before the question was answered");
    await page.screenshot({ path: b.outputPath("reminders-question-360x780.png") });
    await page.setViewportSize({ width: 360, height: 640 });
    await b.frames(page, 10);
    await page.screenshot({ path: b.outputPath("reminders-question-360x640.png") });
    await page.setViewportSize(b.PHONE.viewport);
    // The card takes the taps around it: a tap on the dimmed TOWER upgrade (30 coins
    // buy its next level) buys nothing.
    const upgrade = await b.widgetCentre(page, "ResistanceItem");
    const card = await page.locator("#card").boundingBox();
    b.check(upgrade.y < card.y, `the TOWER upgrade (y ${upgrade.y}) is under the card (from y ${card.y})`);
    await b.tap(page, upgrade);
    await b.frames(page, 10);
    const after = await b.dump(page);
    b.check(after.phase === "MAIN_MENU" && after.prefs.PlayerUpgradeItem2 === undefined,
      `a tap on the card's backdrop reached the game: ${JSON.stringify(after.prefs)}`);

    await question(page).getByRole("button", { name: /^yes$/i }).click();
    await page.waitForFunction((key) => localStorage.getItem(key) === "granted", ANSWER_KEY, { timeout: 30000 });
    b.check(await requests(page) === 1, `permission requests: ${await requests(page)}, expected exactly one`);
    b.check(!(await question(page).isVisible()), "the question stays after yes");
    const tags = await page.evaluate(async () => (await navigator.serviceWorker.ready).periodicSync.getTags());
    b.check(tags.includes(TAG), `the periodic sync's tags after yes: ${JSON.stringify(tags)}`);
    await menuReturn(page, true);
    b.check(!(await question(page).isVisible()), "asked again after yes");

    // Two reminders due: the first two of the schedule, the second the later.
    const due = await b.setFireTimes(page, { 0: -7200, 1: -3600 });
    b.check(due.count === 5, `the mirrored schedule holds ${due.count} reminders, not 5`);
    const active = registrations.find((r) => r.scopeURL.startsWith(origin) && !r.isDeleted);
    b.check(active, "no service worker registration reported");
    const wake = () => cdp.send("ServiceWorker.dispatchPeriodicSyncEvent", { origin, registrationId: active.registrationId, tag: TAG });
    await wake();
    const shown = await until(page, async () => (await (await navigator.serviceWorker.ready).getNotifications()).length,
      (n) => n > 0, "a reminder shown").then(() => shownReminders(page));
    b.check(shown.length === 1, `one wake-up showed ${shown.length} reminders`);
    b.check(shown[0].data.sinkshotReminder === due.ids[1], `the reminder shown is ${shown[0].data.sinkshotReminder}, not the later ${due.ids[1]}`);
    b.check(shown[0].title === TITLE && shown[0].body === TEXT, `the reminder reads ${JSON.stringify(shown[0])}`);

    // A second wake-up shows nothing new (headless Chromium may drop a shown notification
    // when it restarts the worker, so an empty list passes too).
    await wake();
    await b.frames(page, 30);
    const again = await shownReminders(page);
    b.check(again.every((n) => n.data.sinkshotReminder === due.ids[1]), `a second wake-up showed another reminder: ${JSON.stringify(again)}`);
    const marks = await page.evaluate(() => new Promise((resolve) => {
      indexedDB.open("sinkshot-reminders").onsuccess = (e) => {
        const get = e.target.result.transaction("shown").objectStore("shown").getAllKeys();
        get.onsuccess = () => resolve(get.result);
      };
    }));
    b.check(JSON.stringify(marks) === JSON.stringify(due.ids.slice(0, 2)), `shown marks ${marks}, expected ${due.ids.slice(0, 2)}`);

    // A third reminder coming due is shown by the next wake-up.
    await b.setFireTimes(page, { 2: -60 });
    await wake();
    await until(page, async () => (await (await navigator.serviceWorker.ready).getNotifications()).map((n) => n.data),
      (list) => list.length === 1 && list[0].sinkshotReminder === due.ids[2], "the third reminder shown");

    // A new visit: the game cancels and schedules anew; the shown reminder closes.
    await b.automate(context, {}); // (the next load is a plain visit)
    await page.goto(server.url);
    await b.waitForFirstFrame(page);
    await until(page, async () => (await (await navigator.serviceWorker.ready).getNotifications()).length, (n) => n === 0,
      "the shown reminder closed");
    const fresh = await until(page, () => new Promise((resolve) => {
      indexedDB.open("sinkshot-reminders").onsuccess = (e) => {
        const get = e.target.result.transaction("schedule").objectStore("schedule").get("current");
        get.onsuccess = () => resolve(get.result.reminders.map((r) => r.id));
      };
    }), (ids) => ids.length === 5, "the new visit's five reminders in IndexedDB");
    b.check(!fresh.some((id) => due.ids.includes(id)), `the schedule after a new visit: ${fresh}`);
    b.check(page.problems.length === 0, "page problems: " + page.problems.join("; "));
    await context.close();
  }

  // --- the periodic sync refuses: "unavailable", not "granted" --------------------------
  {
    const { context, page } = await newPlayer(browser, origin, { granted: ["notifications", "periodicBackgroundSync"], refuseSync: true });
    await page.goto(server.url);
    await b.waitForFirstFrame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await menuReturn(page, true);
    await question(page).getByRole("button", { name: /^yes$/i }).click();
    await page.waitForFunction((key) => localStorage.getItem(key) !== null, ANSWER_KEY, { timeout: 30000 });
    b.check(await answer(page) === "unavailable", `a refused periodic sync keeps the answer ${await answer(page)}`);
    const lines = page.warnings.filter((w) => /periodic background sync/.test(w));
    b.check(lines.length === 1, `console lines about the refused sync: ${JSON.stringify(lines)}`);
    await page.reload();
    await b.waitForFirstFrame(page);
    await menuReturn(page, true);
    b.check(!(await question(page).isVisible()), "asked again in a tab after a refused periodic sync");
    await context.close();
  }

  // --- no, and a browser that answers "denied": remembered ------------------------------
  for (const said of ["no", "denied"]) {
    const { context, page } = await newPlayer(browser, origin, { granted: ["periodicBackgroundSync"], undecided: true });
    await page.goto(server.url);
    await b.waitForFirstFrame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    await menuReturn(page, false);
    b.check(!(await question(page).isVisible()), `${said}: the question after a defeat`);
    await menuReturn(page, true);
    // Nothing granted: the browser answers the request "denied" by itself.
    await question(page).getByRole("button", { name: said === "no" ? /^no$/i : /^yes$/i }).click();
    await page.waitForFunction((a) => localStorage.getItem("sinkshot-reminder-permission") === a, said, { timeout: 30000 });
    b.check(await requests(page) === (said === "no" ? 0 : 1), `${said}: ${await requests(page)} permission requests`);
    await page.reload();
    await b.waitForFirstFrame(page);
    await menuReturn(page, true);
    b.check(!(await question(page).isVisible()), `${said}: asked again after a reload`);
    b.check(await requests(page) === 0, `${said}: a permission request after a reload`);
    await context.close();
  }
});
