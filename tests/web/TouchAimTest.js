// TouchAimTest: one finger aims and fires, through Chromium's real touch events on a
// phone page (the automation option battle starts straight in a battle). In one drag, moving right turns
// the player's cannon one way, back to the left the other way, up raises the barrel,
// and lifting the finger fires one ball. The same swipe, measured as a share of the
// screen's width, turns the cannon by the same angle on phones of other sizes and pixel
// ratios (touch positions are CSS pixels and must be scaled to the screen space), and
// with a mouse on a desktop window, where the screens are a portrait column in the middle
// and the battle's world spans the whole window.
// The gestures also start the page's sound. The game runs in stepped frames (lib/steps.js):
// each move reaches its own frame.
"use strict";
const b = require("./lib/browser");
const s = require("./lib/steps");
const png = require("./lib/png");

// The width of the game on each page, in CSS pixels, and how the finger (or mouse) moves.
const DEVICES = [
  { name: "phone 360x780 @3", profile: b.PHONE, width: 360, pointer: "touch" },
  { name: "phone 412x892 @2.625", profile: { ...b.PHONE, viewport: { width: 412, height: 892 }, deviceScaleFactor: 2.625 },
    width: 412, pointer: "touch" },
  { name: "desktop 1280x800, mouse", profile: b.DESKTOP, width: 450, pointer: "mouse" },
];

// The same gestures with a mouse: press, moves a frame apart, release.
const mouse = {
  async drag(page, from, to, { steps = 4, press = true, release = true } = {}) {
    if (press) {
      await page.mouse.move(from.x, from.y);
      await page.mouse.down();
      await b.frames(page, 2);
    }
    for (let i = 1; i <= steps; i++) {
      await page.mouse.move(from.x + ((to.x - from.x) * i) / steps, from.y + ((to.y - from.y) * i) / steps);
      await b.frames(page, 1);
    }
    if (release) await mouse.end(page);
  },
  async end(page) {
    await b.frames(page, 2);
    await page.mouse.up();
  },
};
const touch = { drag: b.touchDrag, end: b.touchEnd };
const SWIPE = 1 / 6; // of the screen's width

async function aimAndFire(browser, server, phone) {
  const pointer = phone.pointer === "mouse" ? mouse : touch;
  const context = await browser.newContext(phone.profile);
  await b.automate(context, s.steppedOptions({ battle: "1" }));
  const page = await b.newPage(context);
  await page.goto(server.url + "?nosw");
  await b.waitForFirstFrame(page);
  const start = await b.waitForDump(page, (d) => d.phase === "IN_GAME" && d.cannons && d.cannons.player && d.cannons.player.IsReload,
    "the player's cannon loaded in a battle", 60000);
  const { width, height } = phone.profile.viewport;
  const swipe = phone.width * SWIPE;
  const from = { x: width * 0.5 - swipe / 2, y: height * 0.6 };
  const player = async () => (await b.dump(page)).cannons.player;

  // One finger, never lifted until the end: right, back left, up, then release.
  const before = start.cannons.player;
  await pointer.drag(page, from, { x: from.x + swipe, y: from.y }, { release: false });
  const right = await player();
  await pointer.drag(page, { x: from.x + swipe, y: from.y }, from, { press: false, release: false });
  const left = await player();
  await pointer.drag(page, from, { x: from.x, y: from.y - swipe }, { press: false, release: false });
  const up = await player();
  const shot = png.decode(await page.screenshot({ path: b.outputPath(`aim-${phone.pointer}-${phone.profile.viewport.width}.png`) }));
  if (width > height) {
    // Beside the column the battle's sea reaches both edges of the window, drawn (many
    // colours), not cleared.
    for (const side of [{ x0: 0.01, x1: 0.25 }, { x0: 0.75, x1: 0.99 }]) {
      const box = { ...side, y0: 0.1, y1: 0.95 };
      const sea = png.region(shot, box, ([r, g, bl]) => bl > r + 80 && g > r + 60);
      const colours = png.distinctColours(shot, box);
      b.check(sea.near > 0.9 && colours > 20, `${phone.name}: the window's side is not the battle's sea ` +
        `(${(sea.near * 100).toFixed(0)}% sea, ${colours} colours)`);
    }
  }
  // The gestures have also started the sound (the page's audio context).
  const audio = await page.evaluate(() => Module.sinkshotAudioStates());
  b.check(audio.length === 1 && audio[0] === "running", `${phone.name}: the sound is not running after the gestures: ${JSON.stringify(audio)}`);
  await pointer.end(page);
  await b.frames(page, 3);
  const fired = await b.dump(page);
  b.check(page.problems.length === 0, `${phone.name}: page problems: ${page.problems.join("; ")}`);
  await context.close();
  return { before, right, left, up, fired };
}

b.run("web.TouchAim", async ({ browser, server }) => {
  const turns = [];
  for (const phone of DEVICES) {
    const r = await aimAndFire(browser, server, phone);
    const turnRight = r.right.Yaw - r.before.Yaw;
    const turnLeft = r.left.Yaw - r.right.Yaw;
    console.log(`${phone.name}: yaw ${r.before.Yaw.toFixed(2)} -> ${r.right.Yaw.toFixed(2)} (right swipe), ` +
      `-> ${r.left.Yaw.toFixed(2)} (left), barrel ${r.left.Barrel.toFixed(2)} -> ${r.up.Barrel.toFixed(2)} (up)`);
    b.check(turnRight > 1, `${phone.name}: a right swipe did not turn the cannon (yaw ${r.before.Yaw} -> ${r.right.Yaw})`);
    b.check(turnLeft < -1, `${phone.name}: a left swipe did not turn the cannon back (yaw ${r.right.Yaw} -> ${r.left.Yaw})`);
    b.check(Math.abs(turnRight + turnLeft) < 0.05 * turnRight, `${phone.name}: left and right swipes of one length differ: ${turnRight} vs ${turnLeft}`);
    b.check(r.up.Barrel > r.left.Barrel + 1, `${phone.name}: an upward swipe did not raise the barrel (${r.left.Barrel} -> ${r.up.Barrel})`);
    b.check(Math.abs(r.up.Yaw - r.left.Yaw) < 0.05 * turnRight, `${phone.name}: an upward swipe turned the cannon sideways`);
    b.check(r.up.CountShot === r.before.CountShot, `${phone.name}: the cannon fired before the finger lifted`);
    b.check(r.fired.cannons.player.CountShot === r.before.CountShot + 1, `${phone.name}: lifting the finger did not fire one shot ` +
      `(${r.before.CountShot} -> ${r.fired.cannons.player.CountShot})`);
    b.check((r.fired.tags.CannonBall || 0) >= 1, `${phone.name}: no CannonBall after the shot: tags ${JSON.stringify(r.fired.tags)}`);
    turns.push(turnRight);
  }
  for (let i = 1; i < turns.length; i++) {
    b.check(Math.abs(turns[i] - turns[0]) < 0.05 * turns[0],
      `the same swipe turns the cannon differently on ${DEVICES[0].name} (${turns[0]}) and ${DEVICES[i].name} (${turns[i]})`);
  }
});
