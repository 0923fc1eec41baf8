// Reads the 8-bit RGB(A) PNG files that Chromium's screenshots are, into { width, height,
// rgb(x, y) }; enough for the tests to find a button or a HUD by its colours.
import { inflateSync } from 'node:zlib';

export function decodePng(buffer) {
  let offset = 8, width = 0, height = 0, channels = 0;
  const data = [];
  while (offset < buffer.length) {
    const length = buffer.readUInt32BE(offset);
    const type = buffer.toString('ascii', offset + 4, offset + 8);
    const body = buffer.subarray(offset + 8, offset + 8 + length);
    if (type === 'IHDR') {
      width = body.readUInt32BE(0);
      height = body.readUInt32BE(4);
      if (body[8] !== 8 || (body[9] !== 2 && body[9] !== 6) || body[12] !== 0) throw new Error('unsupported PNG');
      channels = body[9] === 6 ? 4 : 3;
    } else if (type === 'IDAT') {
      data.push(body);
    }
    offset += 12 + length;
  }
  const raw = inflateSync(Buffer.concat(data));
  const stride = width * channels, pixels = Buffer.alloc(stride * height);
  for (let y = 0; y < height; y++) unfilterRow(raw, y, stride, channels, pixels);
  return {
    width, height,
    rgb: (x, y) => { const i = y * stride + x * channels; return [pixels[i], pixels[i + 1], pixels[i + 2]]; },
  };
}

function unfilterRow(raw, y, stride, bpp, out) {
  const filter = raw[y * (stride + 1)], src = y * (stride + 1) + 1, dst = y * stride;
  for (let x = 0; x < stride; x++) {
    const a = x >= bpp ? out[dst + x - bpp] : 0, b = y > 0 ? out[dst + x - stride] : 0;
    const c = x >= bpp && y > 0 ? out[dst + x - stride - bpp] : 0;
    let v = raw[src + x];
    if (filter === 1) v += a;
    else if (filter === 2) v += b;
    else if (filter === 3) v += (a + b) >> 1;
    else if (filter === 4) { const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c); v += pa <= pb && pa <= pc ? a : pb <= pc ? b : c; }
    out[dst + x] = v & 0xff;
  }
}

/// Pixels of the box (fractions of the picture) for which `test([r, g, b])` holds:
/// { count, share, x, y } with x, y their centre in fractions of the picture.
export function findPixels(image, box, test, step = 2) {
  let count = 0, total = 0, sx = 0, sy = 0;
  for (let y = Math.floor(box.top * image.height); y < box.bottom * image.height; y += step) {
    for (let x = Math.floor(box.left * image.width); x < box.right * image.width; x += step) {
      total++;
      if (test(image.rgb(x, y))) { count++; sx += x; sy += y; }
    }
  }
  return { count, share: total ? count / total : 0, x: count ? sx / count / image.width : 0, y: count ? sy / count / image.height : 0 };
}

/// Standard deviation of the brightness over the picture: near 0 for a blank one.
export function brightnessSpread(image) {
  let n = 0, sum = 0, sq = 0;
  for (let y = 0; y < image.height; y += 4) for (let x = 0; x < image.width; x += 4) {
    const [r, g, b] = image.rgb(x, y), v = 0.3 * r + 0.59 * g + 0.11 * b;
    n++; sum += v; sq += v * v;
  }
  return Math.sqrt(Math.max(0, sq / n - (sum / n) ** 2));
}
