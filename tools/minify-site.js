// minify-site.js: minifies the page's own files of an assembled site in place (called
// by tools/build-web.sh): index.html (markup, its style and its inline script), sw.js and
// reminders.js (terser: local names shortened, global names kept, since the page, the
// worker and the tests use them) and manifest.webmanifest (JSON without whitespace).
// The sources in web/ stay as they are.
//
// The build and the worker find parts of the page by their exact text (the build mark
// that sw.js compares, the preload links, the JSON lists), so the markup keeps its
// attributes' order and quotes; the script fails the build if one of those parts is
// not found as it was.
//
// Usage: node tools/minify-site.js SITE_DIR
"use strict";
const fs = require("fs");
const path = require("path");
const terser = require("terser");
const htmlMinifier = require("html-minifier-terser");

const SCRIPT_OPTIONS = { compress: { passes: 2 }, mangle: true, ecma: 2020 };

const PAGE_OPTIONS = {
  collapseWhitespace: true,
  removeComments: true,
  minifyCSS: true,
  minifyJS: SCRIPT_OPTIONS,
  // The page is read by exact text: keep every attribute as written.
  removeAttributeQuotes: false,
  sortAttributes: false,
  removeRedundantAttributes: false,
  collapseBooleanAttributes: false,
};

function fail(message) {
  console.error("minify-site: " + message);
  process.exit(1);
}

// The tags of the page that others look for by their text, as the build wrote them.
function markedParts(html) {
  const parts = html.match(/<meta name="sinkshot-build" content="[^"]*">|<link rel="preload" href="[^"]*"|<script type="application\/json" id="[^"]*">[^<]*<\/script>/g) || [];
  if (parts.length === 0) fail("the page has none of the tags the worker and the build look for");
  return parts;
}

async function minifyScript(file) {
  const source = fs.readFileSync(file, "utf8");
  const done = await terser.minify(source, SCRIPT_OPTIONS);
  if (!done.code) fail(`terser returned nothing for ${file}`);
  fs.writeFileSync(file, done.code);
}

async function minifyPage(file) {
  const source = fs.readFileSync(file, "utf8");
  const page = await htmlMinifier.minify(source, PAGE_OPTIONS);
  for (const part of markedParts(source)) {
    if (!page.includes(part)) fail(`the minified page lost ${part}`);
  }
  if ((page.match(/<script>/g) || []).length !== (source.match(/<script>/g) || []).length) {
    fail("the minified page has another number of scripts");
  }
  fs.writeFileSync(file, page);
}

function minifyJson(file) {
  let value;
  try {
    value = JSON.parse(fs.readFileSync(file, "utf8"));
  } catch (error) {
    fail(`${file} is not JSON: ${error.message}`);
  }
  fs.writeFileSync(file, JSON.stringify(value));
}

async function main() {
  const site = process.argv[2];
  if (!site) fail("usage: node tools/minify-site.js SITE_DIR");
  await minifyPage(path.join(site, "index.html"));
  await minifyScript(path.join(site, "sw.js"));
  await minifyScript(path.join(site, "reminders.js"));
  minifyJson(path.join(site, "manifest.webmanifest"));
}

main().catch((error) => fail(error.stack || String(error)));
