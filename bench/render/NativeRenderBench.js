// NativeRenderBench: the game's rendered frames drawn natively offscreen (the headless
// binary's screenshots: surfaceless EGL, the software driver where there is no GPU) at
// the phone canvas' size, counted by the preloaded GL counting library: the main menu
// idle, the search, an autoplayed battle and its end screen, beside the one-quad anchor. Each binary
// given is measured scene by scene, the binaries taking turns. Each scene runs three
// times: timed, and counting fragments with the depth test as set and with it off.
//   node bench/render/NativeRenderBench.js --shim LIB --anchor BIN [--frames N] NAME=BINARY [NAME=BINARY]
"use strict";
const fs = require("fs");
const os = require("os");
const path = require("path");
const { execFileSync } = require("child_process");

const WIDTH = 720, HEIGHT = 1560;
const SEED = "3";

function parseArguments(argv) {
  const options = { shim: null, anchor: null, frames: 30, binaries: [] };
  for (let i = 0; i < argv.length; i++) {
    if (argv[i] === "--shim") options.shim = path.resolve(argv[++i]);
    else if (argv[i] === "--anchor") options.anchor = path.resolve(argv[++i]);
    else if (argv[i] === "--frames") options.frames = Number(argv[++i]);
    else {
      const match = /^([^=]+)=(.+)$/.exec(argv[i]);
      if (!match || !fs.existsSync(match[2])) throw new Error(`not NAME=BINARY of a built game: ${argv[i]}`);
      options.binaries.push({ name: match[1], path: path.resolve(match[2]) });
    }
  }
  if (!options.shim || !options.anchor || !options.binaries.length || !(options.frames > 1)) {
    throw new Error("usage: NativeRenderBench.js --shim LIB --anchor BIN [--frames N] NAME=BINARY [NAME=BINARY]");
  }
  return options;
}

// The scenes as headless scripts; every screenshot draws and reads back one frame. The
// first frame of a run also compiles and uploads everything, so it is left out.
function scenes(frames, shot) {
  const pictures = (step) => `repeat ${frames + 1}\nframes ${step}\nscreenshot ${shot}\nend\n`;
  return {
    menu: { args: [], script: "frames 120\n" + pictures(1) },
    // The search after PLAY, which lasts 5 s (300 frames): the pictures take well under.
    search: { args: [], script: "frames 120\ntap PlayButton\nuntil FINDING_OPPONENT 5\nframes 10\n" + pictures(1) },
    battle: { args: ["--battle", "--autoplay", "--seed", SEED], script: "frames 400\n" + pictures(2) },
    end: { args: ["--battle", "--autoplay", "--seed", SEED], script: "until END_GAME_WIN 300\nframes 180\n" + pictures(1) },
  };
}

function run(command, args, shim, mode, countFile, work) {
  fs.rmSync(countFile, { force: true });
  execFileSync(command, args, {
    cwd: work,
    stdio: ["ignore", "ignore", "pipe"],
    env: { ...process.env, LD_PRELOAD: shim, SINKSHOT_GL_COUNT: countFile, SINKSHOT_GL_FRAGMENTS: mode, DISPLAY: "" },
  });
  return fs.readFileSync(countFile, "utf8").trim().split("\n").map((line) => JSON.parse(line)).slice(1);
}

const percentile = (values, p) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted[Math.min(sorted.length - 1, Math.floor((p / 100) * sorted.length))];
};
const mean = (values) => values.reduce((a, b) => a + b, 0) / values.length;

function summarise(timed, depth, nodepth) {
  const per = (key) => mean(timed.map((f) => f[key]));
  const sum = (f, kind) => f[kind + "Binds"];
  const kinds = ["program", "texture", "vertexArray", "buffer"];
  return {
    frames: timed.length,
    threadP50: percentile(timed.map((f) => f.threadMs), 50),
    threadP99: percentile(timed.map((f) => f.threadMs), 99),
    submitP50: percentile(timed.map((f) => f.submitMs), 50),
    submitP99: percentile(timed.map((f) => f.submitMs), 99),
    cpuP50: percentile(timed.map((f) => f.cpuMs), 50),
    draws: per("draws"),
    drawsMax: Math.max(...timed.map((f) => f.draws)),
    binds: mean(timed.map((f) => kinds.reduce((a, k) => a + sum(f, k), 0))),
    rebinds: mean(timed.map((f) => kinds.reduce((a, k) => a + f[k + "Rebinds"], 0))),
    ...Object.fromEntries(kinds.flatMap((k) => [[k + "Binds", per(k + "Binds")], [k + "Rebinds", per(k + "Rebinds")]])),
    uniformCalls: per("uniformCalls"),
    otherStateCalls: per("otherStateCalls"),
    uploadKB: per("uploadBytes") / 1024,
    uploadP50KB: percentile(timed.map((f) => f.uploadBytes), 50) / 1024,
    fragmentsDepth: mean(depth.map((f) => f.fragments)),
    fragmentsNoDepth: mean(nodepth.map((f) => f.fragments)),
  };
}

const ROWS = [
  ["renderer thread CPU per frame p50 / p99 (ms)", (r) => `${r.threadP50.toFixed(1)} / ${r.threadP99.toFixed(1)}`],
  ["renderer wall time per frame p50 / p99 (ms)", (r) => `${r.submitP50.toFixed(1)} / ${r.submitP99.toFixed(1)}`],
  ["process CPU per frame p50, rasterising included (ms)", (r) => r.cpuP50.toFixed(1)],
  ["draw calls per frame (max)", (r) => `${r.draws.toFixed(1)} (${r.drawsMax})`],
  ["binds per frame (rebinds)", (r) => `${r.binds.toFixed(0)} (${r.rebinds.toFixed(0)})`],
  ["  program", (r) => `${r.programBinds.toFixed(1)} (${r.programRebinds.toFixed(1)})`],
  ["  texture", (r) => `${r.textureBinds.toFixed(1)} (${r.textureRebinds.toFixed(1)})`],
  ["  vertex array", (r) => `${r.vertexArrayBinds.toFixed(1)} (${r.vertexArrayRebinds.toFixed(1)})`],
  ["  buffer", (r) => `${r.bufferBinds.toFixed(1)} (${r.bufferRebinds.toFixed(1)})`],
  ["uniform calls per frame", (r) => r.uniformCalls.toFixed(0)],
  ["other state calls per frame", (r) => r.otherStateCalls.toFixed(0)],
  ["uploaded KB per frame, mean / p50", (r) => `${r.uploadKB.toFixed(1)} / ${r.uploadP50KB.toFixed(1)}`],
  ["fragments per pixel, depth on / off", (r) => `${r.fragmentsDepth.toFixed(2)} / ${r.fragmentsNoDepth.toFixed(2)}`],
];

function main() {
  const options = parseArguments(process.argv.slice(2));
  const work = fs.mkdtempSync(path.join(os.tmpdir(), "sinkshot-render-bench-"));
  try {
    const counts = path.join(work, "counts.jsonl");
    const shot = path.join(work, "frame.png");
    const results = {};
    for (const [scene, { args, script }] of Object.entries(scenes(options.frames, shot))) {
      const scriptFile = path.join(work, scene + ".script");
      fs.writeFileSync(scriptFile, script);
      for (const binary of options.binaries) {
        process.stderr.write(`native render bench: ${binary.name}, ${scene}\n`);
        const command = [binary.path, ["--headless", "--screen", `${WIDTH}x${HEIGHT}`, ...args, "--script", scriptFile]];
        const [timed, depth, nodepth] = ["off", "depth", "nodepth"].map((mode) => run(...command, options.shim, mode, counts, work));
        (results[binary.name] ||= {})[scene] = summarise(timed, depth, nodepth);
      }
    }
    const anchorArgs = [String(WIDTH), String(HEIGHT), String(options.frames + 1)];
    const [timed, depth, nodepth] = ["off", "depth", "nodepth"].map((mode) => run(options.anchor, anchorArgs, options.shim, mode, counts, work));
    results.anchor = summarise(timed, depth, nodepth);

    console.log(`rendered frames, native offscreen (EGL, ${WIDTH}x${HEIGHT}, 4x multisampled), ${options.frames} frames a scene ` +
      `(load average ${os.loadavg()[0].toFixed(1)})`);
    const columns = [];
    for (const scene of ["menu", "search", "battle", "end"]) {
      for (const binary of options.binaries) columns.push({ title: `${scene} ${binary.name}`, result: results[binary.name][scene] });
    }
    columns.push({ title: "anchor", result: results.anchor });
    console.log(`| figure | ${columns.map((c) => c.title).join(" | ")} |`);
    console.log(`|---|${columns.map(() => "---").join("|")}|`);
    for (const [label, format] of ROWS) console.log(`| ${label} | ${columns.map((c) => format(c.result)).join(" | ")} |`);
  } finally {
    fs.rmSync(work, { recursive: true, force: true });
  }
}

try {
  main();
} catch (error) {
  console.error(error.stack || error.message || error);
  process.exitCode = 1;
}
