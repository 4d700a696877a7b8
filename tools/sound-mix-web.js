#!/usr/bin/env node
// sound-mix-web.js: a recorded battle's sound as the browser plays it. Reads a sound log
// (sinkshot --headless ... --sound-log FILE), and in headless Chromium decodes each clip
// with the browser's own decodeAudioData and renders every play at its moment through
// the page's own signal path, built by the very functions of
// engine/backend/web/WebAudioLibrary.js: each one-shot's source and gain, the mix and the
// page's limiter. Prints the peak of the mix without the limiter and of what leaves it,
// in dBFS of the louder channel, with the moment of the highest peak.
// Usage: node tools/sound-mix-web.js LOG [CLIPS_DIR]     (default assets/Sounds)
"use strict";
const fs = require("fs");
const path = require("path");
const b = require("../tests/web/lib/browser");

const RATE = 48000; // a phone's usual output rate

function readLog(file) {
  const plays = [];
  for (const line of fs.readFileSync(file, "utf8").split("\n")) {
    if (!line.trim() || line.startsWith("#")) continue;
    const [frame, time, clip, count] = line.trim().split(/\s+/);
    plays.push({ frame: Number(frame), time: Number(time), clip, count: Number(count) });
  }
  return plays;
}

// In the page: decode, then render the battle twice (without and with the limiter).
async function renderInPage({ clips, plays, library, rate }) {
  const decoder = new OfflineAudioContext(1, 1, rate);
  const buffers = {};
  for (const [name, base64] of Object.entries(clips)) {
    const bytes = Uint8Array.from(atob(base64), (c) => c.charCodeAt(0));
    buffers[name] = await decoder.decodeAudioData(bytes.buffer);
  }
  const start = plays.length ? plays[0].time : 0;
  const end = Math.max(...plays.map((p) => p.time - start + buffers[p.clip].duration)) + 0.5;

  // The page's signal path, from its own source: LibraryManager.library gets its objects,
  // and the library's functions name their object `sinkshotAudio`, as in the build.
  const library_ = {};
  const mergeInto = (target, source) => Object.assign(target, source);
  new Function("mergeInto", "LibraryManager", library)(mergeInto, { library: library_ });
  const sinkshotAudio = library_.$sinkshotAudio;
  const output = new Function("sinkshotAudio", "return " + sinkshotAudio.output.toString())(sinkshotAudio);
  const voice = sinkshotAudio.voice;

  async function render(limited) {
    const context = new OfflineAudioContext(2, Math.ceil(end * rate), rate);
    const mix = output(context, limited);
    // Each play as the page starts it (its gain the volume scale, 1.0), at its moment.
    for (const p of plays) {
      for (let k = 0; k < p.count; k++) {
        voice(context, buffers[p.clip], 1.0, mix, p.time - start);
      }
    }
    const rendered = await context.startRendering();
    let peak = 0, at = 0, over = 0;
    for (let c = 0; c < rendered.numberOfChannels; c++) {
      const data = rendered.getChannelData(c);
      for (let i = 0; i < data.length; i++) {
        const v = Math.abs(data[i]);
        if (v > 1) over++;
        if (v > peak) { peak = v; at = i; }
      }
    }
    return { peakDb: 20 * Math.log10(peak || 1e-9), at: start + at / rate, over };
  }
  const clipPeaks = {};
  for (const [name, buffer] of Object.entries(buffers)) {
    let peak = 0;
    for (const v of buffer.getChannelData(0)) peak = Math.max(peak, Math.abs(v));
    clipPeaks[name] = 20 * Math.log10(peak || 1e-9);
  }
  return { raw: await render(false), limited: await render(true), clipPeaks, span: plays[plays.length - 1].time - start };
}

async function main() {
  const [log, clipsDir = path.join(b.ROOT, "assets/Sounds")] = process.argv.slice(2);
  if (!log) {
    console.error("usage: node tools/sound-mix-web.js LOG [CLIPS_DIR]");
    process.exit(2);
  }
  const plays = readLog(log);
  const clips = {};
  for (const p of plays) {
    if (clips[p.clip]) continue;
    const base = path.join(clipsDir, path.basename(p.clip));
    const file = [".mp3", ".wav"].map((e) => base + e).find((f) => fs.existsSync(f));
    if (!file) throw new Error(`no file for ${p.clip} in ${clipsDir}`);
    clips[p.clip] = fs.readFileSync(file).toString("base64");
  }
  const library = fs.readFileSync(path.join(b.ROOT, "engine/backend/web/WebAudioLibrary.js"), "utf8");
  const browser = await b.launch();
  try {
    const page = await browser.newPage();
    const r = await page.evaluate(renderInPage, { clips, plays, library, rate: RATE });
    const count = plays.reduce((n, p) => n + p.count, 0);
    console.log(`browser: ${count} plays over ${r.span.toFixed(1)} s, decoded by Chromium at ${RATE} Hz`);
    for (const [name, peak] of Object.entries(r.clipPeaks)) console.log(`  ${name.padEnd(24)} decoded peak ${peak.toFixed(2)} dBFS`);
    console.log(`  mix without the limiter: peak ${r.raw.peakDb.toFixed(2)} dBFS at ${r.raw.at.toFixed(2)} s, ${r.raw.over} samples over full scale`);
    console.log(`  mix out of the limiter:  peak ${r.limited.peakDb.toFixed(2)} dBFS at ${r.limited.at.toFixed(2)} s, ${r.limited.over} samples over full scale`);
  } finally {
    await browser.close();
  }
}

main().catch((error) => {
  console.error("sound-mix-web: " + (error.stack || error));
  process.exit(1);
});
