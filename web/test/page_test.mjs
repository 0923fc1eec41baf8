// The web build on a phone: opens build-web/ in headless Chromium with a phone's viewport
// (844 x 390 at pixel ratio 3, touch), taps RIDE! with touch events, checks that the
// endless run is on screen (a picture, the HUD's distance and pause button), rides until
// the run ends, and checks that the coin total it saved is still there after a reload.
// Then it starts the page in each other kind of scene (?scene=N: a level race, the night
// run, the arena, the road workshop) and checks that each draws a picture.
// Usage: node page_test.mjs BUILD_WEB_DIR SHOTS_DIR
import { execFileSync } from 'node:child_process';
import { mkdtempSync, writeFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { brightnessSpread, decodePng, findPixels } from './png.mjs';
import { findChromium, firstFrame, launch, phone, serve } from './harness.mjs';

const [dir, shots] = process.argv.slice(2);
const green = ([r, g, b]) => g > 150 && r < 90 && b < 130;  // the "go" buttons
const white = ([r, g, b]) => r > 150 && g > 150 && b > 150 && Math.max(r, g, b) - Math.min(r, g, b) < 40;
const blue = ([r, g, b]) => b > 200 && r < 90 && g > 100 && g < 190; // the pause button

function check(ok, what) {
  console.log(`${ok ? 'ok' : 'FAIL'}: ${what}`);
  if (!ok) process.exitCode = 1;
  return ok;
}

async function shot(page, name) {
  const png = await page.screenshot({ path: join(shots, name) });
  return decodePng(png);
}

/// Taps the centre of the green button found in the box (fractions of the screen).
async function tapGreen(page, image, box, what) {
  const found = findPixels(image, box, green);
  if (!check(found.share > 0.02, `${what} button is on screen`)) return false;
  await page.touchscreen.tap(found.x * phone.viewport.width, found.y * phone.viewport.height);
  return true;
}

/// The stored integer `key` of the game's save, read from the browser's storage.
async function storedInt(page, key) {
  const files = await page.evaluate(async () => {
    const db = await new Promise((ok, no) => { const r = indexedDB.open('/saves'); r.onsuccess = () => ok(r.result); r.onerror = () => no(r.error); });
    const read = (path) => new Promise((ok) => {
      const r = db.transaction('FILE_DATA', 'readonly').objectStore('FILE_DATA').get(path);
      r.onsuccess = () => ok(r.result && r.result.contents ? Array.from(r.result.contents) : null);
      r.onerror = () => ok(null);
    });
    return { db: await read('/saves/nitrorider/save.db'), wal: await read('/saves/nitrorider/save.db-wal') };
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

async function waitFor(what, seconds, probe) {
  for (let i = 0; i < seconds * 2; i++) {
    const value = await probe();
    if (value) return value;
    await new Promise((r) => setTimeout(r, 500));
  }
  check(false, `${what} within ${seconds} s`);
  return null;
}

/// The scenes started straight from the address besides the menu and the desert run:
/// one of each builder the desktop has, and whether its rivals walk a navigation mesh.
const otherScenes = [[1, 'level 1', true], [8, 'endless night', false], [9, 'arena', true], [10, 'road workshop', false]];

/// Opens the page in scene `number` and checks it is the scene on screen, drawn.
async function checkScene(browser, url, [number, name, navigates]) {
  const page = await (await browser.newContext(phone)).newPage();
  let state = '', navigation = '';
  const errors = [];
  page.on('console', (m) => {
    if (m.text().startsWith('state ')) state = m.text();
    if (m.text().includes('no navigation mesh')) navigation = m.text(); // Recast/Detour's build failed
  });
  page.on('pageerror', (e) => errors.push(e.message));
  try {
    await page.goto(`${url}?state&scene=${number}`);
    await firstFrame(page);
    const on = await waitFor(`scene ${number} (${name}) to run`, 30, () => new RegExp(` scene=${number}( |$)`).test(state));
    await page.waitForTimeout(1000);
    const image = await shot(page, `scene-${number}.png`);
    check(on && brightnessSpread(image) > 20, `scene ${number} (${name}) loads and draws a picture`);
    if (navigates) check(navigation === '', `scene ${number} builds its navigation mesh${navigation ? ': ' + navigation : ''}`);
    check(errors.length === 0, `no page errors in scene ${number}${errors.length ? ': ' + errors.join('; ') : ''}`);
  } finally {
    await page.context().close();
  }
}

const site = await serve(dir);
const browser = await launch(findChromium());
try {
  const page = await (await browser.newContext(phone)).newPage();
  let state = '';
  const errors = [];
  page.on('console', (m) => { if (m.text().startsWith('state ')) state = m.text(); });
  page.on('pageerror', (e) => errors.push(e.message));

  await page.goto(site.url + '?state');
  const menuMs = await firstFrame(page);
  check(menuMs < 30000, `first menu frame after ${Math.round(menuMs)} ms`);
  await page.waitForTimeout(1000);
  const menu = await shot(page, 'menu.png');
  check(brightnessSpread(menu) > 20, 'the menu is a picture, not a blank screen');
  await tapGreen(page, menu, { left: 0, right: 0.4, top: 0.6, bottom: 1 }, 'RIDE!');

  const riding = await waitFor('the endless run (scene 7) to start', 30, () => / scene=7 x=/.test(state) && state);
  const z0 = riding ? Number(/ z=([-\d.]+)/.exec(riding)[1]) : 0;
  // The first run opens on the controls' explanation, at a fifth of the speed; its
  // button lets the run go on, straight ahead until the rider crashes.
  await page.waitForTimeout(1000);
  const tutorial = await shot(page, 'tutorial.png');
  await tapGreen(page, tutorial, { left: 0.3, right: 0.7, top: 0.6, bottom: 0.9 }, 'GOT IT - RIDE!');
  await page.waitForTimeout(1500);
  const run = await shot(page, 'run.png');
  const z1 = Number((/ z=([-\d.]+)/.exec(state) || [0, 0])[1]);
  check(z1 > z0 + 1, `the rider moves forward (z ${z0} -> ${z1})`);
  check(brightnessSpread(run) > 20, 'the run is a picture, not a blank screen');
  check(findPixels(run, { left: 0, right: 0.2, top: 0, bottom: 0.2 }, white).share > 0.01, 'the HUD shows the distance top left');
  check(findPixels(run, { left: 0.85, right: 1, top: 0, bottom: 0.2 }, blue).share > 0.05, 'the HUD shows the pause button top right');

  // The crash saves the run's coins and the first best score's bonus.
  const coins = await waitFor('a coin total in the save', 120, async () => {
    const total = await storedInt(page, 'totalcoins');
    return total > 0 ? total : null;
  });
  await page.reload();
  await firstFrame(page);
  await page.waitForTimeout(2000);
  const after = await storedInt(page, 'totalcoins');
  check(coins !== null && after === coins, `the coin total survives a reload (${coins} -> ${after})`);
  await shot(page, 'menu-after-reload.png');
  check(errors.length === 0, `no page errors${errors.length ? ': ' + errors.join('; ') : ''}`);
  for (const scene of otherScenes) await checkScene(browser, site.url, scene);
} finally {
  await browser.close();
  await site.close();
}
