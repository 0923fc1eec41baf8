// Shared by the web page's test and its measurements: a static server for build-web/ on
// the loopback address, and Debian's Chromium (found on PATH, or NITRO_CHROMIUM) driven
// headless with software WebGL.
import { execFileSync } from 'node:child_process';
import { createReadStream, statSync } from 'node:fs';
import { createServer } from 'node:http';
import { extname, join, normalize } from 'node:path';
import { chromium } from 'playwright-core';

const types = { '.html': 'text/html', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.webmanifest': 'application/manifest+json', '.png': 'image/png' };

/// Serves the files of `dir` on 127.0.0.1 at a free port (NITRO_SERVE_PORT, when set);
/// resolves to { url, close }.
export function serve(dir, port = Number(process.env.NITRO_SERVE_PORT || 0)) {
  const server = createServer((req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    const file = join(dir, path.endsWith('/') ? path + 'index.html' : path);
    try {
      if (!statSync(file).isFile()) throw new Error('not a file');
    } catch {
      res.writeHead(404).end();
      return;
    }
    res.writeHead(200, { 'Content-Type': types[extname(file)] || 'application/octet-stream', 'Cache-Control': 'no-store' });
    createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve({
    url: `http://127.0.0.1:${server.address().port}/`,
    close: () => new Promise((done) => server.close(done)),
  })));
}

/// The Chromium to drive: NITRO_CHROMIUM, else chromium on PATH; null when there is none.
export function findChromium() {
  if (process.env.NITRO_CHROMIUM) return process.env.NITRO_CHROMIUM;
  for (const name of ['chromium', 'chromium-browser']) {
    try {
      return execFileSync('sh', ['-c', `command -v ${name}`], { encoding: 'utf8' }).trim() || null;
    } catch { /* next */ }
  }
  return null;
}

/// Headless Chromium with WebGL drawn in software (SwiftShader) and no network chatter.
export function launch(executablePath) {
  return chromium.launch({
    executablePath,
    headless: true,
    args: ['--disable-quic', '--no-first-run', '--disable-background-networking', '--disable-component-update',
      '--disable-sync', '--use-angle=swiftshader', '--enable-unsafe-swiftshader', '--ignore-gpu-blocklist',
      '--autoplay-policy=user-gesture-required'],
  });
}

/// A phone held sideways: 844 x 390 CSS pixels at a pixel ratio of 3, with touch.
export const phone = { viewport: { width: 844, height: 390 }, deviceScaleFactor: 3, hasTouch: true, isMobile: true };

/// Waits until the game says its first frame is on screen; its time since navigation start (ms).
export async function firstFrame(page, timeoutMs = 60000) {
  await page.waitForFunction(() => window.nitroFirstFrameMs !== undefined, null, { timeout: timeoutMs });
  return page.evaluate(() => window.nitroFirstFrameMs);
}
