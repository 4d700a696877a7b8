// RemindersTest: the browser build delivers its reminders (phone profile). A player
// wins a first battle, returns to the main menu and accepts the game's own prompt; the
// browser's permission is requested exactly once, inside that tap, and the service
// worker registers its periodic sync. With two reminders made due, one wake-up shows
// exactly one, the later, with the game's title and text; a second wake-up shows none;
// a new visit replaces the schedule and closes the shown reminder. Then "no", and a
// browser that answers "denied", are remembered: later victories ask nothing.
// Screenshot of the prompt: test-output/web/reminders-prompt.png.
"use strict";
const b = require("./lib/browser");

const QUICK_BATTLE = { "sinkshot:PlayerUpgradeItem1": "i:10", "sinkshot:PlayerUpgradeItem3": "i:10" };
const BATTLE_TIMEOUT = 240000;
const TAG = "sinkshot-reminders";
const TITLE = "Destroy tower enemies !";
const TEXT = "Try to beat other players, and earn as much trophies as possible !";
const QUESTION = "ReminderPrompt/Card/Question";

// Every page of the context: a battle at once, played by the aimer, with quick levels
// written before the first load, and a count of the permission requests.
async function newPlayer(browser) {
  const context = await browser.newContext(b.PHONE);
  await b.automate(context, { battle: "1", autoplay: "1", seed: "3" });
  await context.addInitScript((entries) => {
    if (!localStorage.getItem("sinkshot:PlayerUpgradeItem1"))
      for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
    window.sinkshotPermissionRequests = 0;
    if (typeof Notification !== "undefined") {
      const request = Notification.requestPermission.bind(Notification);
      Notification.requestPermission = (...args) => {
        window.sinkshotPermissionRequests++;
        return request(...args);
      };
    }
  }, QUICK_BATTLE);
  return context;
}

// Plays the battle the page opened with to a victory and taps back to the main menu.
async function winAndReturn(page) {
  const over = await b.waitForDump(page, (d) => d.phase === "END_GAME_WIN" || d.phase === "END_GAME_LOOSE",
    "the end of the battle", BATTLE_TIMEOUT);
  b.check(over.phase === "END_GAME_WIN", `the aimer lost the battle (towers ${JSON.stringify(over.towers)})`);
  await b.waitForDump(page, (d) => "WinMenu/TapToContinue" in d.texts, "the victory's prompt", 60000);
  await b.tap(page, await b.widgetCentre(page, "TapToContinue"));
  await b.waitForDump(page, (d) => d.phase === "MAIN_MENU" && d.screens.MainMenu === true, "the main menu again", 30000);
  // The reloaded scene's first frames: the prompt, if any, is up by then.
  await b.frames(page, 10);
  return b.dump(page);
}

// Polls `probe` (an async page function) until `test` holds of its answer.
async function until(page, probe, test, what, timeout = 30000) {
  const end = Date.now() + timeout;
  for (;;) {
    const answer = await page.evaluate(probe);
    if (test(answer)) return answer;
    if (Date.now() > end) throw new Error(`timed out waiting for ${what}: ${JSON.stringify(answer)}`);
    await new Promise((resolve) => setTimeout(resolve, 250));
  }
}

// Moves the fire times of the stored schedule's reminders (by index) to now plus the
// given seconds; returns the schedule's ids and size.
function setFireTimes(page, offsets) {
  return page.evaluate((offsets) => new Promise((resolve, reject) => {
    const open = indexedDB.open("sinkshot-reminders");
    open.onerror = () => reject(open.error);
    open.onsuccess = () => {
      const tx = open.result.transaction("schedule", "readwrite");
      const store = tx.objectStore("schedule");
      const get = store.get("current");
      get.onsuccess = () => {
        const schedule = get.result;
        const now = Math.floor(Date.now() / 1000);
        for (const [index, offset] of Object.entries(offsets)) schedule.reminders[index].fireTime = now + offset;
        store.put(schedule, "current");
        tx.oncomplete = () => resolve({ ids: schedule.reminders.map((r) => r.id), count: schedule.reminders.length });
      };
    };
  }), offsets);
}

const requests = (page) => page.evaluate(() => window.sinkshotPermissionRequests);
const registration = (page) => page.evaluate(async () => {
  const r = await navigator.serviceWorker.ready;
  const shown = await r.getNotifications();
  return { tags: await r.periodicSync.getTags(), shown: shown.map((n) => ({ title: n.title, body: n.body, data: n.data })) };
});

b.run("web.Reminders", async ({ browser, server }) => {
  const origin = new URL(server.url).origin;

  // --- yes, granted -----------------------------------------------------------------
  {
    const context = await newPlayer(browser);
    const page = await b.newPage(context);
    const cdp = await context.newCDPSession(page);
    const { targetInfo } = await cdp.send("Target.getTargetInfo");
    const browserCdp = await browser.newBrowserCDPSession();
    await browserCdp.send("Browser.grantPermissions", {
      origin, browserContextId: targetInfo.browserContextId, permissions: ["notifications", "periodicBackgroundSync"],
    });
    let registrations = [];
    cdp.on("ServiceWorker.workerRegistrationUpdated", (e) => { registrations = e.registrations; });
    await cdp.send("ServiceWorker.enable");

    await page.goto(server.url);
    await b.waitForFirstFrame(page);
    b.check(!(QUESTION in (await b.dump(page)).texts), "the prompt shows at page load");
    const menu = await winAndReturn(page);
    const can = await page.evaluate(() => ({ sync: "periodicSync" in ServiceWorkerRegistration.prototype,
      notification: typeof Notification !== "undefined", shared: typeof window.SinkshotReminders }));
    b.check(menu.texts[QUESTION] === "Remind me to come back?",
      `the prompt after a first victory: ${menu.texts[QUESTION]} (the page offers ${JSON.stringify(can)})`);
    b.check(await requests(page) === 0, "permission was requested before the prompt was answered");
    await page.screenshot({ path: b.outputPath("reminders-prompt.png") });

    await b.tap(page, await b.widgetCentre(page, "ReminderYes"));
    await page.waitForFunction(() => localStorage.getItem("sinkshot-reminder-permission") === "granted", null, { timeout: 30000 });
    b.check(await requests(page) === 1, `permission requests: ${await requests(page)}, expected exactly one`);
    await until(page, async () => (await navigator.serviceWorker.ready).periodicSync.getTags(), (tags) => tags.includes(TAG),
      "the periodic sync's tag");
    b.check(!(QUESTION in (await b.dump(page)).texts), "the prompt stays after yes");

    // Two reminders due: the first two of the schedule, the second the later.
    const due = await setFireTimes(page, { 0: -7200, 1: -3600 });
    b.check(due.count === 5, `the mirrored schedule holds ${due.count} reminders, not 5`);
    const active = registrations.find((r) => r.scopeURL.startsWith(origin) && !r.isDeleted);
    b.check(active, "no service worker registration reported");
    const wake = () => cdp.send("ServiceWorker.dispatchPeriodicSyncEvent", { origin, registrationId: active.registrationId, tag: TAG });

    await wake();
    await until(page, async () => (await (await navigator.serviceWorker.ready).getNotifications()).length, (n) => n > 0,
      "a reminder shown");
    let state = await registration(page);
    b.check(state.shown.length === 1, `one wake-up showed ${state.shown.length} reminders`);
    b.check(state.shown[0].data.sinkshotReminder === due.ids[1], `the reminder shown is ${state.shown[0].data.sinkshotReminder}, not the later ${due.ids[1]}`);
    b.check(state.shown[0].title === TITLE && state.shown[0].body === TEXT, `the reminder reads ${JSON.stringify(state.shown[0])}`);

    // A second wake-up shows nothing new (headless Chromium may drop a shown notification
    // when it restarts the worker, so an empty list passes too).
    await wake();
    await b.frames(page, 30);
    state = await registration(page);
    b.check(state.shown.every((n) => n.data.sinkshotReminder === due.ids[1]),
      `a second wake-up showed another reminder: ${JSON.stringify(state.shown)}`);
    const marks = await page.evaluate(() => new Promise((resolve) => {
      indexedDB.open("sinkshot-reminders").onsuccess = (e) => {
        const get = e.target.result.transaction("shown").objectStore("shown").getAllKeys();
        get.onsuccess = () => resolve(get.result);
      };
    }));
    b.check(JSON.stringify(marks) === JSON.stringify(due.ids.slice(0, 2)), `shown marks ${marks}, expected ${due.ids.slice(0, 2)}`);

    // A third reminder coming due is shown by the next wake-up.
    await setFireTimes(page, { 2: -60 });
    await wake();
    state = await until(page, async () => (await (await navigator.serviceWorker.ready).getNotifications()).map((n) => n.data),
      (shown) => shown.length === 1 && shown[0].sinkshotReminder === due.ids[2], "the third reminder shown");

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
    b.check(fresh.length === 5 && !fresh.some((id) => due.ids.includes(id)), `the schedule after a new visit: ${fresh}`);
    b.check(page.problems.length === 0, "page problems: " + page.problems.join("; "));
    await context.close();
  }

  // --- no, and denied: remembered -----------------------------------------------------
  for (const answer of ["no", "denied"]) {
    const context = await newPlayer(browser);
    const page = await b.newPage(context);
    await page.goto(server.url);
    await b.waitForFirstFrame(page);
    const menu = await winAndReturn(page);
    b.check(QUESTION in menu.texts, `${answer}: no prompt after the first victory`);
    if (answer === "no") {
      await b.tap(page, await b.widgetCentre(page, "ReminderNo"));
    } else {
      // Nothing granted: the browser answers the request "denied" by itself.
      await b.tap(page, await b.widgetCentre(page, "ReminderYes"));
    }
    await page.waitForFunction((a) => localStorage.getItem("sinkshot-reminder-permission") === a, answer, { timeout: 30000 });
    const asked = await requests(page);
    b.check(asked === (answer === "no" ? 0 : 1), `${answer}: ${asked} permission requests`);

    await page.reload();
    await b.waitForFirstFrame(page);
    const again = await winAndReturn(page);
    await b.frames(page, 30);
    b.check(!(QUESTION in again.texts) && !(QUESTION in (await b.dump(page)).texts), `${answer}: asked again after a later victory`);
    b.check(await requests(page) === 0, `${answer}: a permission request after a later victory`);
    await context.close();
  }
});
