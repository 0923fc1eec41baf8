// Frame times of the web build on a phone held sideways (844 x 390 at a pixel ratio of 3,
// touch) in headless Chromium with software WebGL (SwiftShader): the `?bench-render=N`
// line of each scene, from a new page (so a new save) each time, in alternating rounds, for
// one build or for two side by side (an older one second), so that before and after are
// measured alike. Prints one `web_frames` line a build and scene: the medians of the
// rounds' median and p99 frame times, the median of their p99-over-median ratios, and the
// scene's draw calls; with NITRO_BENCH_PHASES=1 the page also times each phase (`?phases`).
// Usage: node frame_times.mjs BUILD_WEB_DIR [OTHER_BUILD_WEB_DIR]
//   NITRO_SCENES (default "0 7 9"), NITRO_ROUNDS (default 3), NITRO_BENCH_FRAMES (default 300)
import { findChromium, launch, phone, serve } from './harness.mjs';

const dirs = process.argv.slice(2);
if (dirs.length === 0) throw new Error('usage: node frame_times.mjs BUILD_WEB_DIR [OTHER_BUILD_WEB_DIR]');
const scenes = (process.env.NITRO_SCENES || '0 7 9').split(/\s+/).filter(Boolean);
const rounds = Number(process.env.NITRO_ROUNDS || 3);
const frames = Number(process.env.NITRO_BENCH_FRAMES || 300);
const phases = process.env.NITRO_BENCH_PHASES === '1';
const median = (xs) => [...xs].sort((a, b) => a - b)[Math.floor((xs.length - 1) / 2)];

/// The benchmark's lines of one page (`bench_render`, and `bench_phases` with phases).
async function benchLines(browser, url) {
  const context = await browser.newContext(phone);
  const page = await context.newPage();
  const lines = [];
  page.on('console', (m) => { if (m.text().startsWith('bench_')) lines.push(m.text()); });
  await page.goto(url);
  const wanted = phases ? 2 : 1, start = Date.now();
  while (lines.length < wanted) {
    if (Date.now() - start > 300000) throw new Error(`no benchmark line from ${url}`);
    await page.waitForTimeout(250);
  }
  await context.close();
  return lines;
}

/// key=value pairs of the lines, as numbers.
function figures(lines) {
  const out = {};
  for (const line of lines)
    for (const [, key, value] of line.matchAll(/(\w+)=([0-9.]+)/g)) out[key] = Number(value);
  return out;
}

const sites = await Promise.all(dirs.map((dir) => serve(dir, 0)));
const browser = await launch(findChromium());
try {
  const runs = dirs.map(() => Object.fromEntries(scenes.map((s) => [s, []])));
  for (let round = 0; round < rounds; round++)
    for (const [i, site] of sites.entries())
      for (const scene of scenes) {
        const url = `${site.url}?scene=${scene}&bench-render=${frames}${phases ? '&phases' : ''}`;
        runs[i][scene].push(figures(await benchLines(browser, url)));
      }
  for (const [i, dir] of dirs.entries())
    for (const scene of scenes) {
      const r = runs[i][scene];
      const of = (key) => median(r.map((f) => f[key]));
      let line = `web_frames build=${dir} scene=${scene} median_ms=${of('median_ms')} p99_ms=${of('p99_ms')} ` +
        `p99_over_median=${median(r.map((f) => f.p99_ms / f.median_ms)).toFixed(2)} ` +
        `scene_draw_calls=${of('scene_draw_calls')} ui_draw_calls=${of('ui_draw_calls')} rounds=${rounds}`;
      if (phases) line += ` logic_ms=${of('logic_ms')} scene_ms=${of('scene_ms')} ui_ms=${of('ui_ms')}`;
      console.log(line);
    }
} finally {
  await browser.close();
  await Promise.all(sites.map((site) => site.close()));
}
