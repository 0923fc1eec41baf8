// The faults a phone's player meets, each in a browser context of its own: the storage
// full and then free again, storage refused, the phone turned to portrait mid-run, the
// game's files failing to download, an address the game does not understand, quitting,
// and the offline copy (a second visit with the network cut).
import { brightnessSpread } from './png.mjs';
import { firstFrame } from './harness.mjs';
import { check, faultText, notices, openPage, red, rideFromMenu, shot, storedInt, tapFound, waitFor, waitForCrash } from './pagekit.mjs';

/// Writes to the browser's storage abort while window.nitroStorageFull is set, as a full
/// quota aborts them at commit. (Chromium here ignores the DevTools quota override: the
/// origin's quota stays at its 10 GB whatever is asked.)
function abortWritesWhileFull() {
  const open = IDBDatabase.prototype.transaction;
  IDBDatabase.prototype.transaction = function (names, mode) {
    const transaction = open.apply(this, arguments);
    if (mode !== 'readwrite' || !window.nitroStorageFull) return transaction;
    const store = transaction.objectStore.bind(transaction);
    transaction.objectStore = (name) => {
      const s = store(name), put = s.put.bind(s);
      s.put = (...args) => { const request = put(...args); transaction.abort(); return request; };
      return s;
    };
    return transaction;
  };
}

/// The storage full mid-session: the player is told once; once there is room again saving
/// resumes by itself (the run's coins, committed while it was full, reach the storage with
/// nothing more from the game), and they are there after a reload.
async function fullStorage(browser, url, shots) {
  const page = await openPage(browser);
  try {
    await page.addInitScript(abortWritesWhileFull);
    await page.goto(url + '?state');
    await firstFrame(page);
    await page.waitForTimeout(1500);
    const before = (await storedInt(page, 'totalcoins')) || 0;
    await page.evaluate(() => { window.nitroStorageFull = true; });
    await rideFromMenu(page, shots, 'full-');
    const told = await waitFor('the full storage to be told', 60, async () => /not being kept/.test(await notices(page)));
    await waitForCrash(page, 120);
    await page.waitForTimeout(1000);
    await shot(page, shots, 'storage-full.png');
    const during = (await storedInt(page, 'totalcoins')) || 0;
    check(told && during === before, `a full storage is told to the player (${await notices(page)}; coins stored ${during})`);
    await page.evaluate(() => { window.nitroStorageFull = false; });
    const saved = await waitFor('saving to resume once there is room', 20, async () => (await storedInt(page, 'totalcoins')) > before);
    const coins = await storedInt(page, 'totalcoins');
    check(((await notices(page)).match(/not being kept/g) || []).length === 1, 'the player is told once');
    await page.reload();
    await firstFrame(page);
    await page.waitForTimeout(1000);
    check(saved && (await storedInt(page, 'totalcoins')) === coins, `saving resumes by itself when space returns (${before} -> ${coins})`);
    check(page.errors.length === 0, `no page errors with a full storage${page.errors.length ? ': ' + page.errors.join('; ') : ''}`);
  } finally {
    await page.context().close();
  }
}

/// IndexedDB refused, as browsers do in some private modes: by a throw, or by an error
/// event with no error object. The game plays and the player is told.
async function refusedStorage(browser, url) {
  const ways = {
    'a throw': () => { IDBFactory.prototype.open = function () { throw new DOMException('refused', 'SecurityError'); }; },
    'an error event': () => {
      IDBFactory.prototype.open = function () {
        const request = {};
        setTimeout(() => request.onerror && request.onerror.call({}, { preventDefault() {} }), 0);
        return request;
      };
    },
  };
  for (const [way, refuse] of Object.entries(ways)) {
    const page = await openPage(browser);
    try {
      await page.addInitScript(refuse);
      await page.goto(url + '?state');
      await firstFrame(page, 30000);
      check(/does not let the game store/.test(await notices(page)), `storage refused by ${way} is told in the page (${await notices(page)})`);
    } catch (e) {
      check(false, `the game starts with storage refused by ${way} (${e.message.split('\n')[0]})`);
    } finally {
      await page.context().close();
    }
  }
}

/// Turning the phone to portrait mid-run covers the game and pauses the run.
async function portraitPauses(browser, url, shots) {
  const page = await openPage(browser);
  try {
    await page.goto(url + '?state&scene=7&autopilot');
    await firstFrame(page);
    await page.waitForTimeout(2500);
    const z0 = page.z();
    await page.setViewportSize({ width: 390, height: 844 });
    await page.waitForTimeout(500);
    const z1 = page.z();
    await page.waitForTimeout(2000);
    const z2 = page.z();
    await shot(page, shots, 'portrait-cover.png');
    await page.setViewportSize({ width: 844, height: 390 });
    await page.waitForTimeout(1500);
    const z3 = page.z();
    await shot(page, shots, 'portrait-back.png');
    check(z1 > z0 && Math.abs(z2 - z1) < 0.5 && Math.abs(z3 - z1) < 0.5,
      `turning to portrait mid-run pauses it (z ${z0} -> ${z1} covered -> ${z2} -> ${z3} back)`);
  } finally {
    await page.context().close();
  }
}

/// The script missing (404), then the game's code cut off mid-way, then missing: each time
/// the player reads a message with a button, and the last try starts the game.
async function failedDownload(browser, url, shots) {
  const page = await openPage(browser);
  const steps = [
    ['nitrorider.js', (route) => route.fulfill({ status: 404, body: 'not found' }), 'the script answers 404'],
    ['nitrorider.wasm', (route) => route.abort('internetdisconnected'), 'the connection drops during the code'],
    ['nitrorider.wasm', (route) => route.fulfill({ status: 404, body: 'not found' }), 'the code answers 404'],
  ];
  try {
    for (const [i, [file, answer, what]] of steps.entries()) {
      await page.route('**/' + file, answer);
      if (i === 0) await page.goto(url + '?state');
      else await page.click('#fault-button');
      const text = await waitFor(`a message when ${what}`, 30, () => faultText(page));
      check(/could not be downloaded/.test(text) && !/Aborted|ASSERTIONS|RuntimeError/.test(text),
        `${what}: the player reads "${text}"`);
      await page.unroute('**/' + file);
    }
    await shot(page, shots, 'download-failed.png');
    await page.click('#fault-button');
    await firstFrame(page);
    check((await faultText(page)) === '', 'the retry starts the game');
  } finally {
    await page.context().close();
  }
}

/// Each address the game cannot take: the page says what was wrong and the menu starts.
async function badAddresses(browser, url, shots) {
  const addresses = ['scene=99', 'seed=abc', 'scene=-1', 'bench-render=0', 'seed=12345678901234567890123'];
  await Promise.all(addresses.map(async (address, i) => {
    const page = await openPage(browser);
    try {
      await page.goto(`${url}?${address}`);
      await firstFrame(page);
      const said = await notices(page);
      if (i === 0) await shot(page, shots, 'bad-address.png');
      check(/not understood/.test(said) && new URL(page.url()).search === '',
        `?${address}: the page says "${said}" and starts the menu`);
    } catch (e) {
      check(false, `?${address} starts the menu (${e.message.split('\n')[0]})`);
    } finally {
      await page.context().close();
    }
  }));
}

/// Tilt is heard before any tap (Chromium, like iOS, has a permission question for it);
/// quitting from the menu leaves a page that says so and starts the game again.
async function quitGame(browser, url, shots) {
  const page = await openPage(browser);
  try {
    await page.goto(url + '?state');
    await firstFrame(page);
    const tilted = await page.evaluate(() => {
      window.dispatchEvent(new DeviceMotionEvent('devicemotion', { accelerationIncludingGravity: { x: 0, y: 9.8, z: 0 } }));
      return Module.nitroMotion !== undefined;
    });
    check(tilted, 'device motion reaches the game before the first tap');
    await page.waitForTimeout(1000);
    await page.keyboard.press('Escape');
    await page.waitForTimeout(800);
    const prompt = await shot(page, shots, 'quit-prompt.png');
    await tapFound(page, prompt, { left: 0.25, right: 0.5, top: 0.5, bottom: 0.85 }, red, 'QUIT');
    const text = await waitFor('a page after quitting', 15, () => faultText(page));
    await shot(page, shots, 'quit.png');
    check(/has ended/.test(text), `after QUIT the page says "${text}"`);
    await page.evaluate(() => { window.nitroBeforeAgain = true; });
    await page.click('#fault-button');
    await page.waitForFunction(() => window.nitroBeforeAgain === undefined && window.nitroFirstFrameMs !== undefined, null, { timeout: 60000 });
    check(true, 'its button starts the game again');
  } catch (e) {
    check(false, `quitting leaves a way back (${e.message.split('\n')[0]})`);
  } finally {
    await page.context().close();
  }
}

/// After one visit the page, script and code are kept: with the network cut a reload starts
/// the game. The install manifest parses and the service worker is registered.
async function offline(browser, url, shots) {
  const page = await openPage(browser, { serviceWorkers: 'allow' });
  const cdp = await page.context().newCDPSession(page);
  try {
    await page.goto(url);
    await firstFrame(page);
    const kept = await page.evaluate(async () => {
      await navigator.serviceWorker.ready;
      for (let i = 0; i < 60; i++) {
        const cache = await caches.open('nitrorider');
        if ((await cache.keys()).length >= 6 && navigator.serviceWorker.controller) return true;
        await new Promise((r) => setTimeout(r, 500));
      }
      return false;
    });
    check(kept, 'the service worker is registered and keeps the game');
    const manifest = await cdp.send('Page.getAppManifest');
    const parsed = manifest.data ? JSON.parse(manifest.data) : {};
    check(manifest.errors.length === 0 && parsed.display === 'fullscreen' && parsed.orientation === 'landscape' &&
      parsed.icons.length === 2, `the manifest parses (${manifest.errors.map((e) => e.message).join('; ') || parsed.name})`);
    await page.context().setOffline(true);
    await page.reload();
    await firstFrame(page);
    await page.waitForTimeout(1000);
    const image = await shot(page, shots, 'offline.png');
    check(brightnessSpread(image) > 20, 'with the network cut a second visit starts the game');
  } catch (e) {
    check(false, `the game starts offline (${e.message.split('\n')[0]})`);
  } finally {
    await page.context().close();
  }
}

/// The road workshop opened by touch from the menu (its ROADS button, top right under the
/// lives), and a second finger cancelling a road in progress: nothing is laid by it, and
/// the next tap starts a road instead of ending one (the tap after it ends that road).
async function workshopByTouch(browser, url, shots) {
  const page = await openPage(browser);
  const cdp = await page.context().newCDPSession(page);
  const touch = (type, points) => cdp.send('Input.dispatchTouchEvent',
    { type, touchPoints: points.map(([x, y], id) => ({ x, y, id })) });
  const roads = () => Number((/ roads=(\d+)/.exec(page.state()) || [0, NaN])[1]);
  try {
    await page.goto(url + '?state');
    await firstFrame(page);
    await page.waitForTimeout(1000);
    await shot(page, shots, 'menu-roads.png');
    const scale = page.viewportSize().height / 450; // the interface's reference pixels
    await page.touchscreen.tap(page.viewportSize().width - (12 + 75) * scale, (130 + 29) * scale);
    const opened = await waitFor('the workshop to open', 30, () => / scene=10 .*roads=/.test(page.state()));
    check(opened, 'ROADS in the menu opens the road workshop by touch');
    if (!opened) return;
    await page.waitForTimeout(1000);
    const before = roads();
    await page.touchscreen.tap(400, 230); // the road's first point
    await page.waitForTimeout(400);
    await touch('touchStart', [[560, 230], [300, 250]]); // two fingers at once
    await touch('touchEnd', []);
    await page.waitForTimeout(400);
    const afterFingers = roads();
    await page.touchscreen.tap(520, 200); // starts a new road, if the last was cancelled
    await page.waitForTimeout(400);
    const afterTap = roads();
    await page.touchscreen.tap(620, 260); // ends that road: taps here do lay roads
    await page.waitForTimeout(400);
    await shot(page, shots, 'workshop-cancelled.png');
    check(afterFingers === before && afterTap === before && roads() === before + 1,
      `a second finger cancels the road in progress (roads ${before} -> ${afterFingers} -> ${afterTap} -> ${roads()})`);
  } finally {
    await page.context().close();
  }
}

export const faults = { workshopByTouch, fullStorage, refusedStorage, portraitPauses, failedDownload, badAddresses, quitGame, offline };
