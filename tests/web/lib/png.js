// png.js: reads the PNG screenshots Chromium takes (8-bit greyscale, RGB or RGBA, not
// interlaced) into RGBA pixels, and measures the colour of a region, so a test can say
// "the sky is blue" rather than "the picture is not blank".
"use strict";
const zlib = require("zlib");

function decode(buffer) {
  const signature = Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]);
  if (!buffer.subarray(0, 8).equals(signature)) throw new Error("not a PNG");
  let at = 8, width = 0, height = 0, depth = 0, colour = 0, interlace = 0;
  const idat = [];
  while (at < buffer.length) {
    const length = buffer.readUInt32BE(at);
    const type = buffer.toString("latin1", at + 4, at + 8);
    const body = buffer.subarray(at + 8, at + 8 + length);
    if (type === "IHDR") {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      depth = body[8];
      colour = body[9];
      interlace = body[12];
    } else if (type === "IDAT") {
      idat.push(body);
    } else if (type === "IEND") {
      break;
    }
    at += 12 + length;
  }
  const channels = { 0: 1, 2: 3, 4: 2, 6: 4 }[colour];
  if (depth !== 8 || !channels || interlace) throw new Error(`unsupported PNG (depth ${depth}, colour ${colour}, interlace ${interlace})`);
  const raw = zlib.inflateSync(Buffer.concat(idat));
  const stride = width * channels;
  const pixels = Buffer.alloc(width * height * channels);
  for (let y = 0; y < height; y++) {
    const filter = raw[y * (stride + 1)];
    const line = raw.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1));
    const out = y * stride;
    for (let x = 0; x < stride; x++) {
      const a = x >= channels ? pixels[out + x - channels] : 0;
      const b = y > 0 ? pixels[out - stride + x] : 0;
      const c = x >= channels && y > 0 ? pixels[out - stride + x - channels] : 0;
      let value = line[x];
      if (filter === 1) value += a;
      else if (filter === 2) value += b;
      else if (filter === 3) value += (a + b) >> 1;
      else if (filter === 4) {
        const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
        value += pa <= pb && pa <= pc ? a : pb <= pc ? b : c;
      }
      pixels[out + x] = value & 255;
    }
  }
  const rgba = Buffer.alloc(width * height * 4);
  for (let i = 0; i < width * height; i++) {
    const s = i * channels;
    const grey = channels <= 2;
    rgba[i * 4] = pixels[s];
    rgba[i * 4 + 1] = grey ? pixels[s] : pixels[s + 1];
    rgba[i * 4 + 2] = grey ? pixels[s] : pixels[s + 2];
    rgba[i * 4 + 3] = channels === 4 ? pixels[s + 3] : channels === 2 ? pixels[s + 1] : 255;
  }
  return { width, height, data: rgba };
}

// Average colour and the share of pixels that pass `expected` (a test of [r, g, b], or a
// colour that each channel must be within `tolerance` of), over a rectangle given in
// fractions of the picture ({x0, y0, x1, y1}, y from the top).
function region(image, box, expected, tolerance = 40) {
  const passes = typeof expected === "function" ? expected
    : expected ? (px) => px.every((v, k) => Math.abs(v - expected[k]) <= tolerance) : () => false;
  const x0 = Math.floor(box.x0 * image.width), x1 = Math.max(x0 + 1, Math.floor(box.x1 * image.width));
  const y0 = Math.floor(box.y0 * image.height), y1 = Math.max(y0 + 1, Math.floor(box.y1 * image.height));
  const sum = [0, 0, 0];
  let near = 0, count = 0;
  for (let y = y0; y < y1; y++) {
    for (let x = x0; x < x1; x++) {
      const i = (y * image.width + x) * 4;
      const px = [image.data[i], image.data[i + 1], image.data[i + 2]];
      sum[0] += px[0]; sum[1] += px[1]; sum[2] += px[2];
      if (passes(px)) near++;
      count++;
    }
  }
  return { mean: sum.map((v) => Math.round(v / count)), near: count ? near / count : 0 };
}

// The number of distinct colours (rounded to 5 bits a channel) in a region: a drawn
// scene has many, a cleared or blank canvas one or two.
function distinctColours(image, box) {
  const seen = new Set();
  const x0 = Math.floor(box.x0 * image.width), x1 = Math.floor(box.x1 * image.width);
  const y0 = Math.floor(box.y0 * image.height), y1 = Math.floor(box.y1 * image.height);
  for (let y = y0; y < y1; y++) {
    for (let x = x0; x < x1; x++) {
      const i = (y * image.width + x) * 4;
      seen.add(((image.data[i] >> 3) << 10) | ((image.data[i + 1] >> 3) << 5) | (image.data[i + 2] >> 3));
    }
  }
  return seen.size;
}

module.exports = { decode, region, distinctColours };
