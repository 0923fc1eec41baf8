// What the web page's test parts share: their checks, screenshots, taps, waits and the
// save read back from the browser's storage.
import { execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { decodePng, findPixels } from './png.mjs';
import { phone } from './harness.mjs';

export const green = ([r, g, b]) => g > 150 && r < 90 && b < 130;  // the "go" buttons
export const white = ([r, g, b]) => r > 150 && g > 150 && b > 150 && Math.max(r, g, b) - Math.min(r, g, b) < 40;
export const blue = ([r, g, b]) => b > 200 && r < 90 && g > 100 && g < 190; // the pause button
export const red = ([r, g, b]) => r > 200 && g > 50 && g < 110 && b > 30 && b < 90; // quit, close

/// Prints one ok or FAIL line; a failure sets the exit status.
export function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAIL'}: ${what}`);
  if (!ok) process.exitCode = 1;
  return ok;
}

/// A screenshot written to the shots folder, decoded.
export async function shot(page, shots, name) {
  const png = await page.screenshot({ path: join(shots, name) });
  return decodePng(png);
}

/// Taps the centre of the pixels found in the box (fractions of the screen).
export async function tapFound(page, image, box, test, what) {
  const found = findPixels(image, box, test);
  if (!check(found.share > 0.02, `${what} button is on screen`)) return false;
  const size = page.viewportSize();
  await page.touchscreen.tap(found.x * size.width, found.y * size.height);
  return true;
}

/// Taps the centre of the green button found in the box (fractions of the screen).
export const tapGreen = (page, image, box, what) => tapFound(page, image, box, green, what);

/// Polls `probe` twice a second until it gives something; that, or null (a failure) after `seconds`.
export async function waitFor(what, seconds, probe) {
  for (let i = 0; i < seconds * 2; i++) {
    const value = await probe();
    if (value) return value;
    await new Promise((r) => setTimeout(r, 500));
  }
  check(false, `${what} within ${seconds} s`);
  return null;
}

/// The stored integer `key` of the game's save, read from the browser's storage.
export async function storedInt(page, key) {
  const files = await page.evaluate(async () => {
    const db = await new Promise((ok, no) => { const r = indexedDB.open('/saves'); r.onsuccess = () => ok(r.result); r.onerror = () => no(r.error); });
    const read = (path) => new Promise((ok) => {
      const r = db.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA').get(path);
      r.onsuccess = () => ok(r.result && r.result.contents ? Array.from(r.result.contents) : null);
      r.onerror = () => ok(null);
    });
    const found = { db: await read('/saves/nitrorider/save.db'), wal: await read('/saves/nitrorider/save.db-wal') };
    db.close();
    return found;
  });
  if (!files.db) return null;
  const tmp = mkdtempSync(join(tmpdir(), 'nitro-save-'));
  try {
    writeFileSync(join(tmp, 'save.db'), Buffer.from(files.db));
    if (files.wal) writeFileSync(join(tmp, 'save.db-wal'), Buffer.from(files.wal));
    const out = execFileSync('python3', ['-c',
      'import sqlite3,sys; r=sqlite3.connect(sys.argv[1]).execute("SELECT value FROM settings WHERE key=?", (sys.argv[2],)).fetchone(); print(r[0] if r else "")',
      join(tmp, 'save.db'), key], { encoding: 'utf8' }).trim();
    return out === '' ? null : Number(out);
  } finally {
    rmSync(tmp, { recursive: true, force: true });
  }
}

/// A page in a context of its own (a phone's, service workers blocked unless `options`
/// allow them), with its last state line, its notices and its errors followed.
export async function openPage(browser, options = {}) {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'block', ...options });
  return watch(await context.newPage());
}

/// Follows the page's last state line (`page.state()`, its z `page.z()`), the runs it
/// started again (`page.runs`) and its errors (`page.errors`).
export function watch(page) {
  let state = '', lastZ = NaN;
  page.errors = [];
  page.runs = 0; // runs started again (the rider back near the start)
  page.on('console', (m) => {
    if (!m.text().startsWith('state ')) return;
    state = m.text();
    const z = page.z();
    if (z < lastZ - 10) page.runs++;
    lastZ = z;
  });
  page.on('pageerror', (e) => page.errors.push(e.message));
  page.state = () => state;
  page.z = () => Number((/ z=([-\d.]+)/.exec(state) || [0, NaN])[1]);
  return page;
}

/// The texts of the notices the page has shown, joined.
export const notices = (page) => page.evaluate(() => (window.nitroNoticesShown || []).join(' | '));

/// The page's fault cover's text when it shows, else ''.
export const faultText = (page) => page.evaluate(() => {
  const fault = document.getElementById('fault');
  return fault && getComputedStyle(fault).display !== 'none' ? fault.textContent : '';
});

/// From the menu on screen: taps RIDE!, then the first run's GOT IT - RIDE!; the run goes
/// straight ahead until the rider crashes. Resolves to the rider's z once riding (null when
/// the run did not start).
export async function rideFromMenu(page, shots, prefix = '') {
  const menu = await shot(page, shots, prefix + 'menu.png');
  await tapGreen(page, menu, { left: 0, right: 0.4, top: 0.6, bottom: 1 }, 'RIDE!');
  const riding = await waitFor('the endless run (scene 7) to start', 30, () => / scene=7 .*x=/.test(page.state()));
  if (!riding) return null;
  const z0 = page.z();
  // The first run opens on the controls' explanation, at a fifth of the speed.
  await page.waitForTimeout(1000);
  const tutorial = await shot(page, shots, prefix + 'tutorial.png');
  await tapGreen(page, tutorial, { left: 0.3, right: 0.7, top: 0.6, bottom: 0.9 }, 'GOT IT - RIDE!');
  return z0;
}

/// Waits until the rider has stopped (crashed): the same z over two seconds.
export function waitForCrash(page, seconds) {
  let last = NaN, still = 0;
  return waitFor('the rider to crash', seconds, () => {
    const z = page.z();
    still = Math.abs(z - last) < 0.01 ? still + 1 : 0;
    last = z;
    return still >= 4;
  });
}
