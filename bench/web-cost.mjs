// What the web page costs a visitor, side by side with its baselines in one Chromium run,
// visits interleaved: the time from navigation to the first result on a desktop, against a
// static copy of the window (the page as the build writes it, its style sheet and font, no
// script), and on a phone profile (4x slower processor, Fast 3G), against an empty page;
// the longest task while it loads, beside its static copy's; and the bytes a first visit
// transfers, compressed as a web server compresses them (brotli where asked, else gzip).
//   node bench/web-cost.mjs <web build> [runs]
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';
import { launchChromium, webModules } from '../tests/support/chromium.mjs';
import { serveSite } from './static-server.mjs';

const [build, runsArgument] = process.argv.slice(2);
const runs = Number(runsArgument ?? 15);
const site = resolve(build, 'site');
const puppeteer = webModules(join(build, 'npm', 'node_modules'))('puppeteer-core');

const empty = '<!doctype html><html lang="en"><title>empty</title><p>empty</p></html>';
// The window as the build writes it, without a script or anything only a script uses.
const staticCopy = readFileSync(join(site, 'index.html'), 'utf8')
  .replace(/<script\b[^>]*>[\s\S]*?<\/script>\n?/g, '');
const served = await serveSite(site, { '/empty.html': empty, '/static.html': staticCopy });
const { address, sent } = served;

const profile = mkdtempSync(join(tmpdir(), 'parvelo-bench-'));
// Without the omnibox's own renderer, which Chromium starts beside every run.
const browser = await launchChromium(puppeteer, profile,
  ['--disable-features=WebUIOmniboxPopup,WebUIOmniboxAimPopup,WebUIOmniboxFullPopup']);
const phone = { width: 360, height: 640, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };

// In the page itself, with no round trip to this script: as soon as the window is shown,
// a length and a height are typed and the first preset pressed; the time is taken when the
// last result is written.
function firstResult() {
  const watch = new MutationObserver(() => {
    if (!document.body?.classList.contains('open') || window.__done) return;
    window.__done = true;
    watch.disconnect();
    document.getElementById('c-长').value = '5';
    document.getElementById('c-高').value = '2';
    document.getElementById('c-按钮1').click();
    if (document.getElementById('c-总价').value !== '') window.__firstResult = performance.now();
  });
  watch.observe(document, { attributes: true, subtree: true, attributeFilter: ['class'] });
}

// The longest task while the page loads, in the page and its static copy alike.
// The long tasks the browser reports leave out its rendering; the frames it reports as long
// take it in (the window's first style, layout and paint), said beside them.
function watchTasks() {
  window.__longest = 0;
  window.__longestFrame = 0;
  new PerformanceObserver((list) => {
    for (const task of list.getEntries()) window.__longest = Math.max(window.__longest, task.duration);
  }).observe({ type: 'longtask', buffered: true });
  if (PerformanceObserver.supportedEntryTypes.includes('long-animation-frame')) {
    new PerformanceObserver((list) => {
      for (const frame of list.getEntries())
        window.__longestFrame = Math.max(window.__longestFrame, frame.duration);
    }).observe({ type: 'long-animation-frame', buffered: true });
  }
}

// Loading is over once the font has come and the window is drawn in it: the browser lays the
// window out again then, in the page and in its static copy.
const loaded = () => document.fonts.ready
  .then(() => new Promise((drawn) => requestAnimationFrame(() => requestAnimationFrame(drawn))))
  .then(() => [window.__longest, window.__longestFrame]);

async function visit(path, onPhone = false) {
  const context = await browser.createBrowserContext(); // no cache, no service worker
  const page = await context.newPage();
  await page.setViewport(onPhone ? phone : { width: 1000, height: 620 });
  if (onPhone) {
    await page.emulateCPUThrottling(4);
    await page.emulateNetworkConditions(puppeteer.PredefinedNetworkConditions['Fast 3G']);
  }
  if (path !== '/empty.html') await page.evaluateOnNewDocument(watchTasks);
  if (path === '/') await page.evaluateOnNewDocument(firstResult);
  sent.clear();
  await page.goto(address + path, { waitUntil: 'load' });
  let milliseconds;
  let longest = 0;
  let longestFrame = 0;
  let painted; // the window in sight: its first contentful paint
  if (path === '/') {
    await page.waitForFunction(() => window.__firstResult !== undefined, { timeout: 60000 });
    milliseconds = await page.evaluate(() => window.__firstResult);
    [longest, longestFrame] = await page.evaluate(loaded);
    painted = await page.evaluate(() => performance.getEntriesByName('first-contentful-paint')[0]?.startTime);
    // The first visit is over once the service worker has kept everything.
    await page.evaluate(async () => {
      const registration = await navigator.serviceWorker.ready;
      return registration.active.state;
    });
  } else {
    milliseconds = await page.evaluate(() => performance.getEntriesByType('navigation')[0].loadEventEnd);
    if (path === '/static.html') [longest, longestFrame] = await page.evaluate(loaded);
  }
  const bytes = [...sent.values()].reduce((a, b) => a + b, 0);
  const files = new Map(sent);
  await context.close();
  return { milliseconds, bytes, files, longest, longestFrame, painted };
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const emptyTimes = [];
const staticTimes = [];
const pageTimes = [];
const phoneEmptyTimes = [];
const phoneTimes = [];
const phonePaints = [];
// The longest task and frame of each over every run; the static copy's are the browser's own
// work on the same window.
const longest = Object.fromEntries(['desktop', 'desktopCopy', 'phone', 'phoneCopy']
  .map((key) => [key, { task: 0, frame: 0 }]));
const keepLongest = (key, visited) => {
  longest[key].task = Math.max(longest[key].task, visited.longest);
  longest[key].frame = Math.max(longest[key].frame, visited.longestFrame);
};
let lastVisit;
// The browser's own start, and the server's compression, not counted.
await visit('/empty.html');
await visit('/');
for (let i = 0; i < runs; ++i) {
  emptyTimes.push((await visit('/empty.html')).milliseconds);
  const copy = await visit('/static.html');
  staticTimes.push(copy.milliseconds);
  keepLongest('desktopCopy', copy);
  lastVisit = await visit('/');
  pageTimes.push(lastVisit.milliseconds);
  keepLongest('desktop', lastVisit);
  phoneEmptyTimes.push((await visit('/empty.html', true)).milliseconds);
  keepLongest('phoneCopy', await visit('/static.html', true));
  const onPhone = await visit('/', true);
  keepLongest('phone', onPhone);
  phoneTimes.push(onPhone.milliseconds);
  phonePaints.push(onPhone.painted ?? Infinity);
}
await browser.close();
await served.close();
rmSync(profile, { recursive: true, force: true });

const phoneEmptyMedian = median(phoneEmptyTimes);
const phoneMedian = median(phoneTimes);
const phoneRatio = phoneMedian / phoneEmptyMedian;
const emptyMedian = median(emptyTimes);
const staticMedian = median(staticTimes);
const pageMedian = median(pageTimes);
const ratio = pageMedian / staticMedian;
console.log(`runs: ${runs}, each in a fresh browser context`);
console.log(`empty page, navigation to load:                 median ${emptyMedian.toFixed(1)} ms`);
console.log(`static copy of the window, navigation to load:  median ${staticMedian.toFixed(1)} ms`);
console.log(`Parvelo, navigation to the first result:         median ${pageMedian.toFixed(1)} ms`);
console.log(`ratio to the static copy: ${ratio.toFixed(2)} (goal: at most 1.25);`
  + ` to the empty page: ${(pageMedian / emptyMedian).toFixed(2)}`);
console.log(`first visit, compressed bytes on the wire: ${lastVisit.bytes} (goal: at most 307200)`);
// The rows of the bench table (scripts/bench-all).
console.log(`bench-row: the page in Chromium, navigation to the first result | ${pageMedian.toFixed(1)} ms`
  + ` | ${staticMedian.toFixed(1)} ms (static copy) | ${ratio.toFixed(2)} | <= 1.25 | ${ratio <= 1.25 ? 'met' : 'not met'}`);
console.log(`phone profile (4x CPU, Fast 3G): empty page ${phoneEmptyMedian.toFixed(1)} ms,` +
  ` first result ${phoneMedian.toFixed(1)} ms, ratio ${phoneRatio.toFixed(2)} (goal: at most 2)`);
console.log(`phone profile: the window in sight (first contentful paint) median ${median(phonePaints).toFixed(1)} ms,`
  + ` ${(median(phonePaints) / phoneEmptyMedian).toFixed(2)} x the empty page`);
const both = (what) => `desktop ${longest.desktop[what].toFixed(0)} ms (static copy`
  + ` ${longest.desktopCopy[what].toFixed(0)}), phone profile ${longest.phone[what].toFixed(0)} ms`
  + ` (static copy ${longest.phoneCopy[what].toFixed(0)})`;
console.log(`longest task while loading: ${both('task')} (goal: at most 50 on either)`);
console.log(`longest frame, rendering included: ${both('frame')}`);
console.log(`bench-row: the page on a phone profile, navigation to the first result | ${phoneMedian.toFixed(1)} ms`
  + ` | ${phoneEmptyMedian.toFixed(1)} ms | ${phoneRatio.toFixed(2)} | <= 2 | ${phoneRatio <= 2 ? 'met' : 'not met'}`);
const longestOfAll = Math.max(longest.desktop.task, longest.phone.task);
const staticLongestOfAll = Math.max(longest.desktopCopy.task, longest.phoneCopy.task);
// No ratio to a copy that had no long task at all.
const taskRatio = staticLongestOfAll > 0 ? (longestOfAll / staticLongestOfAll).toFixed(2) : '';
console.log(`bench-row: the page's longest task while loading, desktop or phone profile | ${longestOfAll.toFixed(0)} ms`
  + ` | ${staticLongestOfAll.toFixed(0)} ms (static copy) | ${taskRatio} | <= 50 ms`
  + ` | ${longestOfAll <= 50 ? 'met' : 'not met'}`);
console.log(`bench-row: the page's first visit, compressed bytes | ${lastVisit.bytes} B | | | <= 307200 B`
  + ` | ${lastVisit.bytes <= 307200 ? 'met' : 'not met'}`);
for (const [path, bytes] of [...lastVisit.files].sort((a, b) => b[1] - a[1]))
  console.log(`  ${String(bytes).padStart(7)}  ${path}`);
