// size.js: the download of a built site, raw and compressed, from the files the
// service worker caches. Used by tools/web-size.sh and by the browser tests' report.
"use strict";
const fs = require("fs");
const path = require("path");
const zlib = require("zlib");

// The site's files a first visit fetches, read from the list built into sw.js.
function siteFiles(site) {
  const sw = fs.readFileSync(path.join(site, "sw.js"), "utf8");
  const match = /const FILES = (\[[^\]]*\]);/.exec(sw);
  if (!match) throw new Error("sw.js in " + site + " has no built file list");
  const files = JSON.parse(match[1]).filter((f) => f !== "./");
  return ["sw.js", ...files];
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

module.exports = { measure, format, siteFiles };

if (require.main === module) {
  const site = process.argv[2];
  if (!site) {
    console.error("usage: node size.js SITE_DIR");
    process.exit(2);
  }
  console.log(format(measure(site)));
}
