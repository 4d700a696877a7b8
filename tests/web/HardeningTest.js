// HardeningTest: what the shipped page does with input it cannot trust.
// - Its address switches nothing: ?battle=1&autoplay=1&seed=3 opens the main menu as
//   always, and in a battle started by the harness's own automation option the
//   address's autoplay fires no shot.
// - A browser that refuses every write (storage full, private mode) still plays, and
//   the player is told once, on screen, that progress cannot be saved on this device.
"use strict";
const b = require("./lib/browser");

const SWITCHES = "?battle=1&autoplay=1&seed=3&nosw";

b.run("web.Hardening", async ({ browser, server }) => {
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
    await b.automate(context, { battle: "1" });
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

  // Storage that refuses every write.
  {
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
});
