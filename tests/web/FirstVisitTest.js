// FirstVisitTest: a first visit downloads each file of the site once. The page fetches
// the program, then the service worker installs its offline copy from the HTTP cache
// (hashed names) and by revalidation (the page, the manifest), so the server sends no
// body twice and, in all, about the site's own size as a compressing host sends it; the
// offline copy holds every file of the build.
"use strict";
const b = require("./lib/browser");
const size = require("./lib/size");

async function installedCache(page) {
  return page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller) {
      await new Promise((resolve) => navigator.serviceWorker.addEventListener("controllerchange", resolve, { once: true }));
    }
    const names = (await caches.keys()).filter((n) => n.startsWith("sinkshot-"));
    const cache = await caches.open(names[0]);
    return { names, files: (await cache.keys()).map((r) => new URL(r.url).pathname) };
  });
}

b.run("web.FirstVisit", async ({ browser, server }) => {
  const context = await browser.newContext(b.PHONE);
  const page = await b.newPage(context);
  await page.goto(server.url);
  await b.waitForFirstFrame(page);
  const cached = await installedCache(page);
  await b.frames(page, 10);

  // The server compresses as the real host does: each file weighs what it weighs in the
  // encoding it was sent in, and the program's files must have come compressed.
  const site = size.measure(b.SITE);
  const column = { br: "brotli", gzip: "gzip", identity: "raw" };
  const expected = site.rows.reduce((sum, row) => sum + row[column[server.encodings["/" + row.name] || "identity"]], 0);
  const twice = Object.entries(server.bodies).filter(([, count]) => count > 1);
  console.log(`first visit: ${server.bytesSent} bytes sent for a site of ${expected} bytes as sent ` +
    `(${site.total.raw} raw; ${(server.bytesSent / expected).toFixed(3)}x); requests: ${server.requests.join(" ")}`);
  b.check(twice.length === 0, `sent more than once: ${JSON.stringify(Object.fromEntries(twice))}`);
  const uncompressed = site.rows.filter((row) => /^sinkshot/.test(row.name) && !["br", "gzip"].includes(server.encodings["/" + row.name]));
  b.check(uncompressed.length === 0, `sent uncompressed: ${uncompressed.map((row) => row.name).join(", ")}`);
  b.check(server.bytesSent <= 1.05 * expected,
    `a first visit moved ${server.bytesSent} bytes, more than 1.05x the site's ${expected} as sent`);
  const built = size.buildInfo(b.SITE);
  for (const file of built.files) {
    const key = "/" + file.replace(/^\.\/$/, "");
    b.check(cached.files.includes(key), `${key} is not in the offline copy (${cached.files.join(", ")})`);
  }
  b.check(page.problems.length === 0, "page problems: " + page.problems.join("; "));
  await context.close();
});
