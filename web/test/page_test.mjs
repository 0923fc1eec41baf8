// The web build on a phone: opens build-web/ in headless Chromium with a phone's viewport
// (844 x 390 at pixel ratio 3, touch), taps RIDE! with touch events, checks that the
// endless run is on screen (a picture, the HUD's distance and pause button), rides until
// the run ends, and checks that the coin total it saved is still there after a reload.
// Then it starts the page in each other kind of scene (?scene=N: a level race, the night
// run, the arena, the road workshop) and checks that each draws a picture.
// The faults a phone meets come after (web/test/faults.mjs): a second tab, full and
// refused storage, the phone turned mid-run, a failed download, a bad address, quitting,
// and the offline copy. Ghost files: the autopilot's level 1 race downloaded as a file, that
// file opened as a friend's run, and a damaged one refused. NITRO_PAGE_ONLY=name,name runs
// only those parts (main, scenes, ghosts, and the faults' names).
// Usage: node page_test.mjs BUILD_WEB_DIR SHOTS_DIR
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { brightnessSpread, findPixels } from './png.mjs';
import { findChromium, firstFrame, launch, phone, serve } from './harness.mjs';
import { blue, check, notices, openPage, rideFromMenu, shot as shotIn, storedInt, waitFor, watch, white } from './pagekit.mjs';
import { faults } from './faults.mjs';

const [dir, shots] = process.argv.slice(2);
const only = process.env.NITRO_PAGE_ONLY ? process.env.NITRO_PAGE_ONLY.split(',') : null;
const wanted = (name) => !only || only.includes(name);
const shot = (page, name) => shotIn(page, shots, name);

/// The scenes started straight from the address besides the menu and the desert run:
/// one of each builder the desktop has, and whether its rivals walk a navigation mesh.
const otherScenes = [[1, 'level 1', true], [8, 'endless night', false], [9, 'arena', true], [10, 'road workshop', false]];

/// Opens the page in scene `number` and checks it is the scene on screen, drawn.
async function checkScene(browser, url, [number, name, navigates]) {
  const page = await openPage(browser);
  const errors = page.errors;
  let navigation = '';
  page.on('console', (m) => {
    if (m.text().includes('no navigation mesh')) navigation = m.text(); // Recast/Detour's build failed
  });
  try {
    await page.goto(`${url}?state&scene=${number}`);
    await firstFrame(page);
    const on = await waitFor(`scene ${number} (${name}) to run`, 30, () => new RegExp(` scene=${number}( |$)`).test(page.state()));
    await page.waitForTimeout(1000);
    const image = await shot(page, `scene-${number}.png`);
    check(on && brightnessSpread(image) > 20, `scene ${number} (${name}) loads and draws a picture`);
    if (navigates) check(navigation === '', `scene ${number} builds its navigation mesh${navigation ? ': ' + navigation : ''}`);
    check(errors.length === 0, `no page errors in scene ${number}${errors.length ? ': ' + errors.join('; ') : ''}`);
  } finally {
    await page.context().close();
  }
}

/// The menu, RIDE! by touch, the first run and its HUD, and its coins kept across a reload;
/// meanwhile a second tab of the same browser, open at the menu, is told that the game is
/// open elsewhere, and once the first closes, riding in it does not replace the first's
/// save with its own copy.
async function firstRun(browser, url) {
  const context = await browser.newContext({ ...phone, serviceWorkers: 'block' });
  const page = watch(await context.newPage());
  const errors = page.errors;

  await page.goto(url + '?state');
  const menuMs = await firstFrame(page);
  check(menuMs < 30000, `first menu frame after ${Math.round(menuMs)} ms`);
  const other = watch(await context.newPage());
  await other.goto(url + '?state');
  await firstFrame(other);
  check(/open in another tab/.test(await notices(other)), `the second tab says the game is open elsewhere (${await notices(other)})`);
  check(!/another tab/.test(await notices(page)), 'the first tab says nothing of it');

  await page.bringToFront();
  await page.waitForTimeout(1000);
  check(brightnessSpread(await shot(page, 'menu-first.png')) > 20, 'the menu is a picture, not a blank screen');
  const z0 = await rideFromMenu(page, shots);
  await page.waitForTimeout(1500);
  const run = await shot(page, 'run.png');
  const z1 = page.z();
  check(z0 !== null && z1 > z0 + 1, `the rider moves forward (z ${z0} -> ${z1})`);
  check(brightnessSpread(run) > 20, 'the run is a picture, not a blank screen');
  check(findPixels(run, { left: 0, right: 0.2, top: 0, bottom: 0.2 }, white).share > 0.01, 'the HUD shows the distance top left');
  check(findPixels(run, { left: 0.85, right: 1, top: 0, bottom: 0.2 }, blue).share > 0.05, 'the HUD shows the pause button top right');

  // The crash saves the run's coins and the first best score's bonus.
  const coins = await waitFor('a coin total in the save', 120, async () => {
    const total = await storedInt(page, 'totalcoins');
    return total > 0 ? total : null;
  });
  // The first tab closes; the second rides (RIDE! and the tutorial's button write to its save).
  await page.close({ runBeforeUnload: true });
  await other.bringToFront();
  await rideFromMenu(other, shots, 'other-');
  await other.waitForTimeout(3000);
  const kept = await storedInt(other, 'totalcoins');
  check(coins !== null && kept === coins, `the first tab's coins survive the second tab (${coins} -> ${kept})`);
  check(other.errors.length === 0, `no page errors in the second tab${other.errors.length ? ': ' + other.errors.join('; ') : ''}`);
  await other.close();

  const again = watch(await context.newPage());
  await again.goto(url + '?state');
  await firstFrame(again);
  await again.waitForTimeout(2000);
  const after = await storedInt(again, 'totalcoins');
  check(coins !== null && after === coins, `the coin total survives a reload (${coins} -> ${after})`);
  check(!/another tab/.test(await notices(again)), 'once the others are closed a tab saves again');
  await shot(again, 'menu-after-reload.png');
  check(errors.length === 0, `no page errors${errors.length ? ': ' + errors.join('; ') : ''}`);
  await context.close();
}

/// The autopilot finishes level 1 (its best run kept in the live save); "Download my best
/// run" gives it as a recording file, which "Open a friend's run" takes back as the level's
/// ghost; a file of zeros is refused with a notice. The race runs at the browser's own frame
/// times: the world steps 1/60 s at a time whatever they are, so the run it records reaches
/// the line again when the file is opened (a run that did not would be refused).
async function ghostFiles(browser, url, shots) {
  const page = await openPage(browser, { acceptDownloads: true });
  try {
    await page.goto(`${url}?state&scene=1&autopilot`);
    await firstFrame(page);
    check(await page.isVisible('#ghost-download'), 'the ghost buttons show once the game runs');
    const kept = await waitFor('a best run of level 1', 60, () => page.evaluate(() => {
      const path = window.nitroAskGame('nitroExportGhost', 1);
      if (path) FS.unlink(path);
      return path !== '';
    }));
    if (!kept) return;
    const [download] = await Promise.all([page.waitForEvent('download'), page.click('#ghost-download')]);
    const bytes = readFileSync(await download.path());
    writeFileSync(join(shots, 'nitrorider-level-1.nrrec'), bytes); // to look at when a check fails
    check(download.suggestedFilename() === 'nitrorider-level-1.nrrec' && bytes.length > 4 &&
          bytes.subarray(0, 4).toString('latin1') === 'NRRC',
          `the best run downloads as ${download.suggestedFilename()} (${bytes.length} bytes, starts ${bytes.subarray(0, 4).toString('latin1')})`);
    const open = async (name, buffer) => {
      const before = (await page.evaluate(() => window.nitroNoticesShown.length));
      await page.setInputFiles('#ghost-open', { name, mimeType: 'application/octet-stream', buffer });
      return waitFor(`a notice for ${name}`, 10, () => page.evaluate((n) => window.nitroNoticesShown.slice(n).join(' | '), before));
    };
    const taken = await open('nitrorider-level-1.nrrec', bytes);
    check(/GHOST OF LEVEL 1 READY/.test(taken || ''), `the downloaded file opens as the level's ghost (${taken})`);
    const zeros = await open('zeros.nrrec', Buffer.alloc(64));
    check(/NOT TAKEN/.test(zeros || '') && !/READY/.test(zeros || ''), `a file of zeros is refused (${zeros})`);
    check(page.errors.length === 0, `no page errors with ghost files${page.errors.length ? ': ' + page.errors.join('; ') : ''}`);
  } finally {
    await page.context().close();
  }
}

const site = await serve(dir);
const browser = await launch(findChromium());
try {
  if (wanted('main')) await firstRun(browser, site.url);
  if (wanted('ghosts')) await ghostFiles(browser, site.url, shots);
  if (wanted('scenes')) for (const scene of otherScenes) await checkScene(browser, site.url, scene);
  for (const [name, run] of Object.entries(faults)) if (wanted(name)) await run(browser, site.url, shots);
} finally {
  await browser.close();
  await site.close();
}
