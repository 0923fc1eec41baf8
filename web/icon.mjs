// Draws the game's app icons for the web build: a motorbike side on, two yellow wheels and
// an orange frame on the night blue of the page, full bleed (so a phone may crop it to its
// own shape: everything that matters stays inside the middle four fifths).
// Usage: node icon.mjs OUT_DIR  (writes icon-192.png and icon-512.png)
import { writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { deflateSync } from 'node:zlib';

const night = [0x10, 0x18, 0x20], yellow = [0xf4, 0xc5, 0x42], orange = [0xff, 0x7a, 0x1a], cream = [0xf4, 0xf1, 0xe8];

/// Distance from p to the segment a-b.
function toSegment([px, py], [ax, ay], [bx, by]) {
  const dx = bx - ax, dy = by - ay;
  const t = Math.max(0, Math.min(1, ((px - ax) * dx + (py - ay) * dy) / (dx * dx + dy * dy)));
  return Math.hypot(px - ax - t * dx, py - ay - t * dy);
}

// The shapes in a unit square, front to back: each says whether it holds a point.
const ring = (cx, cy, r, width) => (p) => Math.abs(Math.hypot(p[0] - cx, p[1] - cy) - r) < width / 2;
const stroke = (a, b, width) => (p) => toSegment(p, a, b) < width / 2;
const disc = (cx, cy, r) => (p) => Math.hypot(p[0] - cx, p[1] - cy) < r;
const shapes = [
  [cream, disc(0.56, 0.3, 0.055)],                      // the rider's helmet
  [cream, stroke([0.5, 0.38], [0.44, 0.52], 0.07)],     // the rider's back
  [orange, stroke([0.29, 0.64], [0.45, 0.5], 0.07)],    // the frame: rear fork
  [orange, stroke([0.45, 0.5], [0.64, 0.48], 0.09)],    // tank and seat
  [orange, stroke([0.64, 0.42], [0.72, 0.64], 0.06)],   // front fork
  [orange, stroke([0.42, 0.58], [0.6, 0.58], 0.08)],    // engine
  [yellow, ring(0.29, 0.64, 0.13, 0.05)],               // rear wheel
  [yellow, ring(0.72, 0.64, 0.13, 0.05)],               // front wheel
  [yellow, stroke([0.08, 0.4], [0.22, 0.4], 0.025)],    // speed lines
  [yellow, stroke([0.05, 0.48], [0.18, 0.48], 0.025)],
];

/// The icon's RGBA pixels at `size` a side, 4 x 4 samples a pixel.
function draw(size) {
  const pixels = Buffer.alloc(size * size * 4);
  const n = 4;
  for (let y = 0; y < size; y++) {
    for (let x = 0; x < size; x++) {
      const sum = [0, 0, 0];
      for (let sy = 0; sy < n; sy++) {
        for (let sx = 0; sx < n; sx++) {
          const p = [(x + (sx + 0.5) / n) / size, (y + (sy + 0.5) / n) / size];
          const hit = shapes.find(([, holds]) => holds(p));
          const colour = hit ? hit[0] : night;
          for (let c = 0; c < 3; c++) sum[c] += colour[c];
        }
      }
      const at = (y * size + x) * 4;
      for (let c = 0; c < 3; c++) pixels[at + c] = Math.round(sum[c] / (n * n));
      pixels[at + 3] = 255;
    }
  }
  return pixels;
}

const crcTable = Array.from({ length: 256 }, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; k++) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc32(bytes) {
  let c = 0xffffffff;
  for (const b of bytes) c = crcTable[(c ^ b) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(type, data) {
  const head = Buffer.alloc(8);
  head.writeUInt32BE(data.length, 0);
  head.write(type, 4, 'ascii');
  const crc = Buffer.alloc(4);
  crc.writeUInt32BE(crc32(Buffer.concat([head.subarray(4), data])), 0);
  return Buffer.concat([head, data, crc]);
}

/// A PNG file of RGBA pixels.
function png(size, pixels) {
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size, 0);
  header.writeUInt32BE(size, 4);
  header.set([8, 6, 0, 0, 0], 8); // 8 bits, RGBA, deflate, no filter choice, no interlace
  const rows = Buffer.alloc(size * (size * 4 + 1));
  for (let y = 0; y < size; y++) pixels.copy(rows, y * (size * 4 + 1) + 1, y * size * 4, (y + 1) * size * 4);
  return Buffer.concat([Buffer.from([0x89, 0x50, 0x4e, 0x47, 0x0d, 0x0a, 0x1a, 0x0a]), chunk('IHDR', header),
    chunk('IDAT', deflateSync(rows, { level: 9 })), chunk('IEND', Buffer.alloc(0))]);
}

const out = process.argv[2];
for (const size of [192, 512]) writeFileSync(join(out, `icon-${size}.png`), png(size, draw(size)));
