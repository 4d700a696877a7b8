// size.js: the download of a built site, raw and compressed, from the files the
// service worker caches. Used by tools/web-size.sh and by the browser tests' report.
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

// The build's own list (sw-build.js): its version, every file the service worker keeps,
// and which of them carry their content's hash in their name.
function buildInfo(site) {
  const text = fs.readFileSync(path.join(site, "sw-build.js"), "utf8");
  const match = /self\.SINKSHOT_BUILD = (\{[\s\S]*\});/.exec(text);
  if (!match) throw new Error("sw-build.js in " + site + " has no build list");
  return JSON.parse(match[1]);
}

// The site's files a first visit fetches: the worker's two scripts and its list.
function siteFiles(site) {
  const files = buildInfo(site).files.filter((f) => f !== "./");
  return ["sw.js", "sw-build.js", ...files];
}

function measure(site) {
  const rows = siteFiles(site).map((name) => {
    const data = fs.readFileSync(path.join(site, name));
    return {
      name,
      raw: data.length,
      gzip: zlib.gzipSync(data, { level: 9 }).length,
      brotli: zlib.brotliCompressSync(data, {
        params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length },
      }).length,
    };
  });
  const total = rows.reduce((t, r) => ({ name: "total", raw: t.raw + r.raw, gzip: t.gzip + r.gzip, brotli: t.brotli + r.brotli }),
    { name: "total", raw: 0, gzip: 0, brotli: 0 });
  return { rows, total };
}

function format({ rows, total }) {
  const line = (r) => r.name.padEnd(28) + String(r.raw).padStart(10) + String(r.gzip).padStart(10) + String(r.brotli).padStart(10);
  return [
    "file".padEnd(28) + "raw".padStart(10) + "gzip".padStart(10) + "brotli".padStart(10),
    ...rows.map(line),
    line(total),
  ].join("\n");
}

// Files of the site that a visit does not download and the worker does not keep: the
// manifest's screenshots, which only a browser's install dialog fetches.
function apart(site) {
  const dir = path.join(site, "screenshots");
  if (!fs.existsSync(dir)) return [];
  return fs.readdirSync(dir).sort().map((name) => ({ name: "screenshots/" + name, raw: fs.statSync(path.join(dir, name)).size }));
}

function formatApart(rows) {
  if (!rows.length) return "";
  return ["not downloaded by a visit (the install dialog's):",
    ...rows.map((r) => "  " + r.name.padEnd(26) + String(r.raw).padStart(10))].join("\n");
}

module.exports = { measure, format, siteFiles, buildInfo, apart };

if (require.main === module) {
  const site = process.argv[2];
  if (!site) {
    console.error("usage: node size.js SITE_DIR");
    process.exit(2);
  }
  console.log(format(measure(site)));
  const others = formatApart(apart(site));
  if (others) console.log(others);
}
