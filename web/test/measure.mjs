// Measures the web build in headless Chromium with software WebGL (SwiftShader): the
// page's size compressed, the time from navigation to the first menu frame (a phone's
// viewport), and frames per second in scene 7 at 1280 x 720 (the autopilot riding) with the
// processor time per frame of the page and of the GPU process, then scene 7 on the phone;
// and the first menu frame over a phone's link (9 Mbit/s, 150 ms), from a server that
// sends the plain files and from scripts/serve, which sends the compressed copies.
// Prints one `web_bench key=value...` line. Usage: node measure.mjs BUILD_WEB_DIR
// (scripts/serve listens on NITRO_SERVE_PORT + 1, or 8771).
import { spawn } from 'node:child_process';
import { readFileSync, readdirSync } from 'node:fs';
import { dirname, join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { brotliCompressSync, gzipSync } from 'node:zlib';
import { findChromium, firstFrame, launch, phone, serve } from './harness.mjs';

const dir = process.argv[2];
const files = readdirSync(dir).filter((f) => /\.(html|js|wasm)$/.test(f));
const size = (pack) => files.reduce((sum, f) => sum + pack(readFileSync(join(dir, f))).length, 0);
const mb = (bytes) => (bytes / 1048576).toFixed(2);
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor(xs.length / 2)];

/// Processor time so far of the page's process and the GPU process (which draws WebGL in
/// software here), in ms: where a frame's time goes, whatever else the machine runs.
async function processTimes(cdp) {
  const { processInfo } = await cdp.send('SystemInfo.getProcessInfo');
  const sum = (type) => processInfo.filter((p) => p.type === type).reduce((t, p) => t + p.cpuTime * 1000, 0);
  return { page: sum('renderer'), gpu: sum('GPU') };
}

/// Scene 7 under the autopilot for ten seconds in `device`: frames per second, processor
/// ms per frame, and the canvas's drawing buffer.
async function rideScene7(browser, device) {
  const context = await browser.newContext(device);
  const page = await context.newPage();
  const cdp = await browser.newBrowserCDPSession();
  let frames = 0;
  page.on('console', (m) => { if (m.text().startsWith('state ')) frames++; });
  await page.goto(site.url + '?scene=7&autopilot&state');
  await firstFrame(page);
  await page.waitForTimeout(3000);
  const start = frames, seconds = 10, before = await processTimes(cdp);
  await page.waitForTimeout(seconds * 1000);
  const n = Math.max(frames - start, 1), after = await processTimes(cdp);
  const buffer = await page.evaluate(() => `${Module.canvas.width}x${Module.canvas.height}`);
  await context.close();
  return { fps: n / seconds, page: (after.page - before.page) / n, gpu: (after.gpu - before.gpu) / n, buffer };
}

/// The first menu frame (ms) of a fresh phone page at `url` over a 9 Mbit/s link with 150 ms
/// of latency.
async function throttledFirstFrame(browser, url) {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  const page = await context.newPage();
  const cdp = await context.newCDPSession(page);
  await cdp.send('Network.enable');
  await cdp.send('Network.emulateNetworkConditions', { offline: false, latency: 150,
    downloadThroughput: 9e6 / 8, uploadThroughput: 9e6 / 8 });
  await page.goto(url);
  const ms = await firstFrame(page, 120000);
  await context.close();
  return ms;
}

/// scripts/serve on `port`, once it says it listens; resolves to { url, close }.
function serveScript(port) {
  const script = join(dirname(fileURLToPath(import.meta.url)), '../../scripts/serve');
  const child = spawn('python3', [script, dir, '--port', String(port), '--bind', '127.0.0.1'],
    { env: { ...process.env, NITRO_SERVE_QUIET: '1' }, stdio: ['ignore', 'pipe', 'inherit'] });
  return new Promise((resolve, reject) => {
    child.on('exit', (code) => reject(new Error(`scripts/serve ended (${code})`)));
    child.stdout.once('data', () => resolve({ url: `http://127.0.0.1:${port}/`, close: () => child.kill() }));
  });
}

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
  const desk = await rideScene7(browser, { viewport: { width: 1280, height: 720 }, deviceScaleFactor: 1 });
  const held = await rideScene7(browser, phone);
  const served = await serveScript(Number(process.env.NITRO_SERVE_PORT || 8770) + 1);
  const plainLink = await throttledFirstFrame(browser, site.url);
  const servedLink = await throttledFirstFrame(browser, served.url);
  served.close();
  console.log(`web_bench raw_mb=${mb(size((b) => b))} gzip_mb=${mb(size((b) => gzipSync(b, { level: 9 })))} ` +
    `brotli_mb=${mb(size((b) => brotliCompressSync(b)))} first_menu_frame_ms=${Math.round(median(loads))} ` +
    `first_menu_frame_runs_ms=${loads.map(Math.round).join(',')} scene7_fps_1280x720=${desk.fps.toFixed(1)} ` +
    `page_cpu_ms_per_frame=${desk.page.toFixed(1)} gpu_cpu_ms_per_frame=${desk.gpu.toFixed(1)} ` +
    `scene7_fps_phone=${held.fps.toFixed(1)} phone_buffer=${held.buffer} ` +
    `first_frame_9mbit_plain_ms=${Math.round(plainLink)} first_frame_9mbit_serve_ms=${Math.round(servedLink)}`);
} finally {
  await browser.close();
  await site.close();
}
