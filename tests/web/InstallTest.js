// InstallTest: installing the browser game from the game (phone profile). Headless
// Chromium never fires beforeinstallprompt, so the page gets a synthetic one whose
// prompt() counts its calls, as the browser would fire it after load. After a victory
// the page offers "Install Sinkshot" over the dimmed menu; "Install" calls the kept
// event's prompt() once, inside the click, and the dialog's dismissal is kept across a
// reload; a month later the offer comes back after a second battle, and "Not now" is
// kept too. The reminder question waits for a later return (one card a return). An
// installed app is offered nothing. In a browser profile on disk the built site meets
// the browser's installability rules, with the manifest's identity, maskable icon and
// portrait screenshots. The later returns are told to the page directly
// (window.sinkshotMenuReturn, what the game calls); the battle runs in stepped frames
// (lib/steps.js), the page and its cards on the browser's clock.
// Screenshots: test-output/web/install-offer-360x780.png and -360x640.png.
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const b = require("./lib/browser");
const s = require("./lib/steps");

const QUICK_BATTLE = { "sinkshot:PlayerUpgradeItem1": "i:10", "sinkshot:PlayerUpgradeItem3": "i:10" };
const BATTLE_TIMEOUT = 240000;
const INSTALL_KEY = "sinkshot-install";
const DAY_MS = 24 * 3600 * 1000;

// Every page of the context: quick levels before the first load, a synthetic install
// event once the page has loaded, and `installed` (navigator.standalone, as an app on a
// home screen reads it) where asked.
async function newPlayer(browser, origin, { installed = false } = {}) {
  const context = await browser.newContext(b.PHONE);
  await context.addInitScript(({ entries, installed }) => {
    if (!localStorage.getItem("sinkshot:PlayerUpgradeItem1"))
      for (const [key, value] of Object.entries(entries)) localStorage.setItem(key, value);
    if (installed) Object.defineProperty(navigator, "standalone", { get: () => true });
    window.sinkshotInstallPrompts = 0;
    window.addEventListener("load", () => {
      const event = new Event("beforeinstallprompt", { cancelable: true });
      event.prompt = () => {
        window.sinkshotInstallPrompts++;
        return Promise.resolve();
      };
      event.userChoice = Promise.resolve({ outcome: "dismissed", platform: "web" });
      window.dispatchEvent(event);
      window.sinkshotInstallEventPrevented = event.defaultPrevented;
    });
  }, { entries: QUICK_BATTLE, installed });
  // Reminders where they would arrive, as in an installed app: the question then follows
  // the offer.
  const page = await b.newPage(context);
  const cdp = await context.newCDPSession(page);
  const { targetInfo } = await cdp.send("Target.getTargetInfo");
  const browserCdp = await browser.newBrowserCDPSession();
  await browserCdp.send("Browser.grantPermissions", {
    origin, browserContextId: targetInfo.browserContextId, permissions: ["notifications", "periodicBackgroundSync"],
  });
  return { context, page };
}

const offer = (page) => page.getByRole("dialog", { name: "Install Sinkshot" });
const question = (page) => page.getByRole("dialog", { name: "Remind me to come back?" });
const prompts = (page) => page.evaluate(() => window.sinkshotInstallPrompts);
const kept = (page) => page.evaluate((key) => JSON.parse(localStorage.getItem(key)), INSTALL_KEY);
const menuReturn = (page, won) => page.evaluate((w) => window.sinkshotMenuReturn(w, null), won);

async function visit(page, url) {
  await page.goto(url);
  await b.waitForFirstFrame(page);
  await page.waitForFunction(() => window.sinkshotInstallEventPrevented !== undefined);
  await page.evaluate(() => navigator.serviceWorker.ready);
}


b.run("web.Install", async ({ browser, server }) => {
  const origin = new URL(server.url).origin;

  // --- the offer after a victory, accepted, then dismissed in the browser's dialog -----
  {
    const { context, page } = await newPlayer(browser, origin);
    await b.automate(context, s.steppedOptions({ battle: "1", autoplay: "1", seed: "3" }));
    await visit(page, server.url);
    b.check(await page.evaluate(() => window.sinkshotInstallEventPrevented), "the browser's own install offer was not held back");
    b.check(!(await offer(page).isVisible()), "the offer shows at load");
    const battle = await b.waitForDump(page, (d) => d.phase === "IN_GAME", "the battle", 60000);
    b.check(!(await offer(page).isVisible()), `the offer shows in the battle (${battle.phase})`);
    await b.winAndReturn(page, BATTLE_TIMEOUT);
    await offer(page).waitFor({ state: "visible", timeout: 10000 });
    b.check(!(await question(page).isVisible()), "two cards at one return");
    await page.screenshot({ path: b.outputPath("install-offer-360x780.png") });
    await page.setViewportSize({ width: 360, height: 640 });
    await b.frames(page, 10);
    await page.screenshot({ path: b.outputPath("install-offer-360x640.png") });
    await page.setViewportSize(b.PHONE.viewport);

    await offer(page).getByRole("button", { name: /^install$/i }).click();
    b.check(!(await offer(page).isVisible()), "the offer stays after Install");
    await page.waitForFunction((key) => localStorage.getItem(key) !== null, INSTALL_KEY);
    b.check(await prompts(page) === 1, `prompt() calls: ${await prompts(page)}, expected one`);
    const dismissed = await kept(page);
    b.check(dismissed.outcome === "dismissed" && Math.abs(dismissed.at - Date.now()) < 60000,
      `the dialog's dismissal is kept as ${JSON.stringify(dismissed)}`);
    b.check((await b.dump(page)).prefs[INSTALL_KEY] === undefined, "the outcome is among the game's stored values");

    // The reminder question comes at a later return, not with the offer.
    await menuReturn(page, true);
    await question(page).waitFor({ state: "visible", timeout: 10000 });
    b.check(!(await offer(page).isVisible()), "offered twice in one visit");
    await question(page).getByRole("button", { name: /^no$/i }).click();
    b.check(page.problems.length === 0, "page problems: " + page.problems.join("; "));
    await context.close();
  }

  // --- a dismissal kept across reloads for 30 days; then a second battle brings it back ---
  {
    const { context, page } = await newPlayer(browser, origin);
    await visit(page, server.url);
    await page.evaluate(({ key, at }) => localStorage.setItem(key, JSON.stringify({ outcome: "dismissed", at })),
      { key: INSTALL_KEY, at: Date.now() - 29 * DAY_MS });
    await visit(page, server.url);
    await menuReturn(page, true);
    b.check(!(await offer(page).isVisible()), "offered again 29 days after a dismissal");
    await page.evaluate(({ key, at }) => localStorage.setItem(key, JSON.stringify({ outcome: "dismissed", at })),
      { key: INSTALL_KEY, at: Date.now() - 31 * DAY_MS });
    await visit(page, server.url);
    await menuReturn(page, false);
    b.check(!(await offer(page).isVisible()), "offered after a first battle lost");
    await menuReturn(page, false);
    await offer(page).waitFor({ state: "visible", timeout: 10000 });
    await offer(page).getByRole("button", { name: /^not now$/i }).click();
    b.check(await prompts(page) === 0, "Not now opened the browser's dialog");
    const notNow = await kept(page);
    b.check(notNow.outcome === "dismissed" && Date.now() - notNow.at < 60000, `Not now is kept as ${JSON.stringify(notNow)}`);
    await visit(page, server.url);
    await menuReturn(page, true);
    b.check(!(await offer(page).isVisible()), "offered again after Not now");
    await context.close();
  }

  // --- the installed app: nothing offered -----------------------------------------------
  {
    const { context, page } = await newPlayer(browser, origin, { installed: true });
    await visit(page, server.url);
    await page.evaluate((key) => localStorage.setItem(key, "no"), "sinkshot-reminder-permission");
    await menuReturn(page, true);
    await menuReturn(page, false);
    b.check(!(await page.getByRole("dialog").isVisible()), "the installed app was offered its installation");
    await context.close();
  }

  // --- installability, in a profile on disk ----------------------------------------------
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), "sinkshot-install-"));
  const persistent = await b.launchPersistent(profile, b.PHONE);
  try {
    const page = persistent.pages()[0] || await persistent.newPage();
    await page.goto(server.url);
    await b.waitForFirstFrame(page);
    await page.evaluate(() => navigator.serviceWorker.ready);
    const cdp = await persistent.newCDPSession(page);
    const { installabilityErrors } = await cdp.send("Page.getInstallabilityErrors");
    b.check(installabilityErrors.length === 0, `installability errors: ${JSON.stringify(installabilityErrors)}`);
    const { errors, data } = await cdp.send("Page.getAppManifest");
    b.check(errors.length === 0, `manifest errors: ${JSON.stringify(errors)}`);
    const manifest = JSON.parse(data);
    for (const key of ["id", "start_url", "scope", "display"])
      b.check(typeof manifest[key] === "string" && manifest[key].length > 0, `the manifest has no ${key}`);
    b.check(manifest.icons.some((i) => /maskable/.test(i.purpose)), "the manifest has no maskable icon");
    const shots = manifest.screenshots || [];
    b.check(shots.length >= 1 && shots.every((s) => s.form_factor === "narrow"), `portrait screenshots: ${JSON.stringify(shots)}`);
    for (const shot of shots) {
      const [width, height] = shot.sizes.split("x").map(Number);
      const response = await page.request.get(new URL(shot.src, server.url).href);
      b.check(response.ok(), `the screenshot ${shot.src} does not load`);
      const size = await page.evaluate(async (src) => {
        const image = new Image();
        image.src = src;
        await image.decode();
        return [image.naturalWidth, image.naturalHeight];
      }, shot.src);
      b.check(size[0] === width && size[1] === height && height > width, `${shot.src} is ${size.join("x")}, listed as ${shot.sizes}`);
    }
  } finally {
    await persistent.close();
    fs.rmSync(profile, { recursive: true, force: true });
  }
});
