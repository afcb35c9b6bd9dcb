// What the page costs at rest, in Chromium, beside an empty page: over a span of idle
// seconds, the main thread's time and the layouts and style recalculations it did, with the
// link bar out of sight (a phone at the top of the page, the bar below the fold) and in
// sight (the same phone scrolled to the bottom, and the desktop window).
//   node bench/web-idle.mjs <web build> [seconds]
import { mkdtempSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { launchChromium, webModules } from '../tests/support/chromium.mjs';
import { serveSite } from './static-server.mjs';

const [build, secondsArgument] = process.argv.slice(2);
const seconds = Number(secondsArgument ?? 20);
const puppeteer = webModules(join(build, 'npm', 'node_modules'))('puppeteer-core');
const empty = '<!doctype html><html lang="en"><title>empty</title><p>empty</p></html>';
const served = await serveSite(resolve(build, 'site'), { '/empty.html': empty });
const profile = mkdtempSync(join(tmpdir(), 'parvelo-idle-'));
const browser = await launchChromium(puppeteer, profile);
const phone = { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };
const desktop = { width: 1280, height: 800 };

// The counters the browser keeps for a page, over `seconds` of doing nothing.
async function atRest(path, viewport, toBottom) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
  await page.setViewport(viewport);
  await page.goto(served.address + path, { waitUntil: 'load' });
  if (path === '/') {
    await page.waitForFunction(() => document.body.classList.contains('open'));
    // The first visit's own work over: everything kept for a visit without a network.
    await page.evaluate(() => navigator.serviceWorker.ready);
  }
  if (toBottom) await page.evaluate(() => window.scrollTo(0, document.documentElement.scrollHeight));
  // Settled: two frames drawn after whatever the start or the scroll set off.
  await page.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
  const session = await page.createCDPSession();
  await session.send('Performance.enable');
  const read = async () => Object.fromEntries(
    (await session.send('Performance.getMetrics')).metrics.map((m) => [m.name, m.value]));
  const before = await read();
  await new Promise((r) => setTimeout(r, seconds * 1000));
  const after = await read();
  await context.close();
  const delta = (name) => after[name] - before[name];
  return {
    task: delta('TaskDuration'), layouts: delta('LayoutCount'), styles: delta('RecalcStyleCount'),
  };
}

const rows = [
  ['empty page', '/empty.html', phone, false],
  ['phone 360x640, bar out of sight', '/', phone, false],
  ['phone 360x640, bar in sight', '/', phone, true],
  ['desktop 1280x800, bar in sight', '/', desktop, false],
];
const results = {};
for (const [name, path, viewport, toBottom] of rows) {
  const r = await atRest(path, viewport, toBottom);
  results[name] = r;
  console.log(`${name.padEnd(34)} over ${seconds} s: main thread ${r.task.toFixed(3)} s,`
    + ` ${r.layouts} layouts, ${r.styles} style recalculations`);
}
await browser.close();
await served.close();
rmSync(profile, { recursive: true, force: true });

const out = results['phone 360x640, bar out of sight'];
const inSight = results['phone 360x640, bar in sight'];
const onDesktop = results['desktop 1280x800, bar in sight'];
console.log(`bench-row: the page at rest on a phone, bar out of sight, main thread over ${seconds} s`
  + ` | ${out.task.toFixed(3)} s | ${results['empty page'].task.toFixed(3)} s (empty page) | | <= 0.02 s`
  + ` | ${out.task <= 0.02 ? 'met' : 'not met'}`);
const layouts = Math.max(inSight.layouts, onDesktop.layouts);
console.log(`bench-row: the page at rest, bar in sight (phone, desktop), layouts over ${seconds} s`
  + ` | ${inSight.layouts}, ${onDesktop.layouts} | ${results['empty page'].layouts} (empty page) | | 0 per tick`
  + ` | ${layouts <= 1 ? 'met' : 'not met'}`);
