// SoundTest: the browser plays the game's clips: once a gesture has started the sound,
// a battle's clips are decoded by the browser itself (every one of the seven, none
// refused), the output has its limiter, and the shots, hits and falling floors of an
// autoplayed battle are played with nothing going wrong on the page: every sound the
// game played (the dump's counts) started on a voice of the page. The battle runs in
// stepped frames (lib/steps.js); the decoding is the browser's, on its own clock.
// Hidden, the page's sound sleeps, and wakes when the page is shown again. A browser
// without Web Audio plays the same battle in silence: one warning, no error.
"use strict";
const b = require("./lib/browser");
const s = require("./lib/steps");

b.run("web.Sound", async ({ browser, server }) => {
  const context = await browser.newContext(b.PHONE);
  await b.automate(context, s.steppedOptions({ battle: "1", autoplay: "1", seed: "7" }));
  // The page is hidden when the test says (a headless page is never hidden on its own).
  await context.addInitScript(() => {
    Object.defineProperty(Document.prototype, "hidden", { get: () => !!window.testHidden, configurable: true });
    Object.defineProperty(Document.prototype, "visibilityState",
      { get: () => (window.testHidden ? "hidden" : "visible"), configurable: true });
  });
  const page = await b.newPage(context);
  const warnings = [];
  page.on("console", (message) => {
    if (/sound/i.test(message.text())) warnings.push(message.type() + ": " + message.text());
  });
  await page.goto(server.url + "?nosw");
  await b.waitForFirstFrame(page);
  await b.tap(page, { x: 20, y: 20 }); // a gesture, so that the audio context may run
  const played = await b.waitForDump(page, (d) => d.sounds && d.sounds["Sounds/explode"] >= 1 && d.sounds["Sounds/shoot"] >= 2,
    "a floor falling in the autoplayed battle", 240000);
  // Each clip is handed to the browser's decoder in its own callback, and decoded in time.
  await page.waitForFunction(() => {
    const d = Module.sinkshotAudioDecodes();
    return d.decoded + d.failed >= 7;
  }, null, { timeout: 60000, polling: 100 });
  // Sounds asked for while their clip decoded were held; they start once it is in.
  const started = () => {
    const sounds = JSON.parse(Module.sinkshotDump()).sounds || {};
    return { played: Object.values(sounds).reduce((n, count) => n + count, 0), started: Module.sinkshotAudioDecodes().plays };
  };
  await page.waitForFunction(`(() => { const v = (${started})(); return v.started >= v.played; })()`, null,
    { timeout: 10000, polling: 100 }).catch(() => {}); // the check below says what is missing
  const voices = await page.evaluate(started);
  b.check(voices.played > 0 && voices.started === voices.played,
    `the game played ${voices.played} sounds, the page started ${voices.started}`);
  const audio = await page.evaluate(() => ({ states: Module.sinkshotAudioStates(), decodes: Module.sinkshotAudioDecodes() }));
  console.log(`sounds played: ${JSON.stringify(played.sounds)}; audio: ${JSON.stringify(audio)}`);
  b.check(audio.states.length === 1 && audio.states[0] === "running", `the sound is not running: ${JSON.stringify(audio.states)}`);
  b.check(audio.decodes.decoded === 7 && audio.decodes.failed === 0,
    `the browser did not decode the seven clips: ${JSON.stringify(audio.decodes)}`);
  b.check(audio.decodes.limiters === 1, `the output has no limiter: ${JSON.stringify(audio.decodes)}`);
  // Hidden, the page lets its audio context sleep; shown again, it wakes it.
  for (const hidden of [true, false]) {
    const want = hidden ? "suspended" : "running";
    await page.evaluate((h) => {
      window.testHidden = h;
      document.dispatchEvent(new Event("visibilitychange"));
    }, hidden);
    const state = await page.waitForFunction((w) => Module.sinkshotAudioStates()[0] === w, want, { timeout: 10000, polling: 50 })
      .then(() => want, () => page.evaluate(() => Module.sinkshotAudioStates()[0]));
    b.check(state === want, `the page ${hidden ? "hidden" : "shown again"}, the sound is ${state}, not ${want}`);
  }
  b.check(warnings.length === 0, `sound warnings on the page: ${warnings.join("; ")}`);
  b.check(page.problems.length === 0, `page problems: ${page.problems.join("; ")}`);
  await context.close();

  const silent = await browser.newContext(b.PHONE);
  await b.automate(silent, s.steppedOptions({ battle: "1", autoplay: "1", seed: "7" }));
  await silent.addInitScript(() => { delete window.AudioContext; });
  const quiet = await b.newPage(silent);
  const notes = [];
  quiet.on("console", (message) => { if (/sound/i.test(message.text())) notes.push(message.text()); });
  await quiet.goto(server.url + "?nosw");
  await b.waitForFirstFrame(quiet);
  await b.tap(quiet, { x: 20, y: 20 });
  await b.waitForDump(quiet, (d) => d.sounds && d.sounds["Sounds/explode"] >= 1, "a floor falling without Web Audio", 240000);
  const none = await quiet.evaluate(() => ({ states: Module.sinkshotAudioStates(), decodes: Module.sinkshotAudioDecodes() }));
  b.check(none.states.length === 0 && none.decodes.plays === 0, `without Web Audio something played: ${JSON.stringify(none)}`);
  b.check(notes.length === 1 && /no Web Audio/.test(notes[0]), `without Web Audio, not one warning: ${notes.join("; ")}`);
  b.check(quiet.problems.length === 0, `page problems without Web Audio: ${quiet.problems.join("; ")}`);
  await silent.close();
});
