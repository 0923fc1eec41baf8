// Measures the web build in headless Chromium with software WebGL (SwiftShader): the
// page's size compressed, the time from navigation to the first menu frame (a phone's
// viewport), and frames per second in scene 7 at 1280 x 720 (the autopilot riding).
// Prints one `web_bench key=value...` line. Usage: node measure.mjs BUILD_WEB_DIR
import { readFileSync, readdirSync } from 'node:fs';
import { join } from 'node:path';
import { brotliCompressSync, gzipSync } from 'node:zlib';
import { findChromium, firstFrame, launch, phone, serve } from './harness.mjs';

const dir = process.argv[2];
const files = readdirSync(dir).filter((f) => /\.(html|js|wasm)$/.test(f));
const size = (pack) => files.reduce((sum, f) => sum + pack(readFileSync(join(dir, f))).length, 0);
const mb = (bytes) => (bytes / 1048576).toFixed(2);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

const site = await serve(dir);
const browser = await launch(findChromium());
try {
  const loads = [];
  for (let i = 0; i < 3; i++) {
    const context = await browser.newContext(phone);
    const page = await context.newPage();
    await page.goto(site.url);
    loads.push(await firstFrame(page));
    await context.close();
  }
  const context = await browser.newContext({ viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 });
  const page = await context.newPage();
  let frames = 0;
  page.on('console', (m) => { if (m.text().startsWith('state ')) frames++; });
  await page.goto(site.url + '?scene=7&autopilot&state');
  await firstFrame(page);
  await page.waitForTimeout(3000);
  const start = frames, seconds = 10;
  await page.waitForTimeout(seconds * 1000);
  const fps = (frames - start) / seconds;
  console.log(`web_bench raw_mb=${mb(size((b) => b))} gzip_mb=${mb(size((b) => gzipSync(b, { level: 9 })))} ` +
    `brotli_mb=${mb(size((b) => brotliCompressSync(b)))} first_menu_frame_ms=${Math.round(median(loads))} ` +
    `first_menu_frame_runs_ms=${loads.map(Math.round).join(',')} scene7_fps_1280x720=${fps.toFixed(1)}`);
  await context.close();
} finally {
  await browser.close();
  await site.close();
}
