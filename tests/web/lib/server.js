// server.js: the built site served on this machine as the real host serves it: the MIME
// types a browser insists on (application/wasm, so the wasm compiles while it streams),
// the host's caching (hashed names kept for a year, everything else revalidated with an
// ETag and 304) and its compression (brotli where the client accepts it, else gzip; the
// images, already compressed, as they are). Counts the bytes of every body it sends, as
// sent, in total and per path. Used by the browser tests (lib/browser.js) and by
// tools/serve-web.sh.
//   node tests/web/lib/server.js SITE_DIR [PORT]   (PORT busy: the next free one up to 8099)
"use strict";
const fs = require("fs");
const http = require("http");
const path = require("path");
const zlib = require("zlib");

const MIME = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".wasm": "application/wasm",
  ".data": "application/octet-stream", ".webmanifest": "application/manifest+json",
  ".png": "image/png", ".jpg": "image/jpeg", ".json": "application/json",
  ".md": "text/plain; charset=utf-8", ".txt": "text/plain; charset=utf-8",
};
const ALREADY_COMPRESSED = new Set([".png", ".jpg"]);

// A name that carries its content's hash (sinkshot.0123456789abcdef.wasm) never changes
// its bytes: the browser may keep it for good. Everything else is revalidated.
const HASHED_NAME = /\.[0-9a-f]{16}\.[a-z]+$/;

// The encoding a host picks from the request's Accept-Encoding: brotli first, then gzip.
function chooseEncoding(accept) {
  const offered = new Map();
  for (const part of (accept || "").split(",")) {
    const [name, ...params] = part.trim().toLowerCase().split(";");
    const q = params.map((p) => /^\s*q=([0-9.]+)/.exec(p)).find(Boolean);
    offered.set(name, q ? Number(q[1]) : 1);
  }
  for (const name of ["br", "gzip"]) {
    if ((offered.get(name) ?? offered.get("*") ?? 0) > 0) return name;
  }
  return null;
}

// A static host compresses each file once, at its best level, and keeps the result.
const compressedCache = new Map();
function compressed(file, stat, data, encoding) {
  const key = `${file}\n${stat.size}\n${stat.mtimeMs}\n${encoding}`;
  let body = compressedCache.get(key);
  if (!body) {
    body = encoding === "br"
      ? zlib.brotliCompressSync(data, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11, [zlib.constants.BROTLI_PARAM_SIZE_HINT]: data.length } })
      : zlib.gzipSync(data, { level: 9 });
    compressedCache.set(key, body);
  }
  return body;
}

function createServer(site) {
  site = path.resolve(site);
  const server = http.createServer((request, response) => {
    const url = new URL(request.url, "http://localhost");
    let file = path.normalize(path.join(site, decodeURIComponent(url.pathname)));
    if (!file.startsWith(site)) {
      response.writeHead(403).end();
      return;
    }
    if (url.pathname.endsWith("/")) file = path.join(file, "index.html");
    fs.readFile(file, (error, data) => {
      if (error) {
        response.writeHead(404).end();
        return;
      }
      server.requests.push(url.pathname);
      const stat = fs.statSync(file);
      const extension = path.extname(file);
      const encoding = ALREADY_COMPRESSED.has(extension) ? null : chooseEncoding(request.headers["accept-encoding"]);
      // Each encoding is its own representation, with its own validator.
      const headers = {
        "Content-Type": MIME[extension] || "application/octet-stream",
        "Cache-Control": HASHED_NAME.test(file) ? "public, max-age=31536000, immutable" : "no-cache",
        ETag: `"${stat.size.toString(16)}-${Math.floor(stat.mtimeMs).toString(16)}${encoding ? "-" + encoding : ""}"`,
        Vary: "Accept-Encoding",
      };
      if (request.headers["if-none-match"] === headers.ETag) {
        response.writeHead(304, headers).end();
        return;
      }
      const body = encoding ? compressed(file, stat, data, encoding) : data;
      if (encoding) headers["Content-Encoding"] = encoding;
      response.writeHead(200, { ...headers, "Content-Length": body.length });
      if (request.method === "HEAD") {
        response.end();
        return;
      }
      server.bytesSent += body.length;
      server.bodies[url.pathname] = (server.bodies[url.pathname] || 0) + 1;
      server.encodings[url.pathname] = encoding || "identity";
      response.end(body);
    });
  });
  server.bytesSent = 0;
  server.bodies = {};
  server.encodings = {};
  server.requests = [];
  return server;
}

function listen(server, port, host) {
  return new Promise((resolve, reject) => {
    server.once("error", reject);
    server.listen(port, host, () => {
      server.removeListener("error", reject);
      // localhost is a secure origin: the service worker registers as on a real host.
      server.url = `http://localhost:${server.address().port}/`;
      resolve(server);
    });
  });
}

// Serves `site` on 127.0.0.1 at a free port; resolves to the server (its url, bytesSent,
// bodies, encodings and requests).
function serve(site) {
  return listen(createServer(site), 0, "127.0.0.1");
}

module.exports = { serve, chooseEncoding };

if (require.main === module) {
  (async () => {
    const [site, portText] = process.argv.slice(2);
    if (!site) {
      console.error("usage: node server.js SITE_DIR [PORT]");
      process.exit(2);
    }
    const first = Number(portText) || 8080;
    for (let port = first; port <= Math.max(first, 8099); port++) {
      try {
        const server = await listen(createServer(site), port, "127.0.0.1");
        console.log(`Sinkshot is served at ${server.url}  (Ctrl-C stops)`);
        return;
      } catch (e) {
        if (e.code !== "EADDRINUSE") throw e;
      }
    }
    console.error(`serve-web: no free port from ${first}`);
    process.exit(1);
  })();
}
