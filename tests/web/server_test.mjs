// The packaged site through a real web server (scripts/check-servers starts it), in each
// engine: a whole estimate, and on the first visit each file comes over the network once,
// and nothing on WebKit's console. Prints the bytes each engine's first visit took.
//   PARVELO_ADDRESS=http://… PARVELO_ACCESS_LOG=… PARVELO_CASES=… PARVELO_NODE_MODULES=…
//   scripts/with-xvfb node --test tests/web/server_test.mjs     (WebKit wants a display)
import { spawn } from 'node:child_process';
import { once } from 'node:events';
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launchChromium, launchFirefox, webModules } from '../support/chromium.mjs';
import { launchWebKit, minibrowser } from '../support/webdriver.mjs';
import { companyTypes, untilControlled } from '../support/board_example.mjs';

const puppeteer = webModules(process.env.PARVELO_NODE_MODULES)('puppeteer-core');
const cases = JSON.parse(readFileSync(process.env.PARVELO_CASES, 'utf8'));
const address = process.env.PARVELO_ADDRESS;
const log = process.env.PARVELO_ACCESS_LOG;
const limit = { timeout: 90000 };
const example = cases.workedExamples[0];
// The company's list the server has beside the page (the package's example), as buttons.
const companyShown = `return !document.getElementById('company-boards').hidden
  && [...document.querySelectorAll('#company-boards [data-board]')].map((b) => b.textContent).join('|')
    === ${JSON.stringify(companyTypes.join('|'))}`;
const controlled = untilControlled;

// A file's path as the server logs it, for each file the service worker keeps.
const keptFiles = async () => {
  const worker = await (await fetch(new URL('sw.js', address))).text();
  const list = worker.match(/const files = \[([^\]]*)\]/)[1];
  return [...list.matchAll(/'([^']*)'/g)].map(([, file]) => new URL(file, address).pathname);
};

// Requests of the log, in order: [path, status, bytes].
const requests = () =>
  readFileSync(log, 'utf8')
    .split('\n')
    .map((line) => line.match(/"GET (\S+) HTTP\/[\d.]+" (\d+) (\d+)/))
    .filter(Boolean)
    .map(([, path, status, bytes]) => [path, status, Number(bytes)]);

// Chromium and Firefox through puppeteer-core: what the page computed.
async function visitWithPuppeteer(engine) {
  const profile = mkdtempSync(join(tmpdir(), `parvelo-server-${engine}-`));
  const browser = await (engine === 'firefox' ? launchFirefox : launchChromium)(puppeteer, profile);
  try {
    const page = await browser.newPage();
    const problems = [];
    page.on('console', (m) => problems.push(`${m.type()}: ${m.text()}`));
    page.on('pageerror', (e) => problems.push(String(e)));
    await page.goto(address, { waitUntil: 'load' });
    await page.waitForFunction(() => document.body.classList.contains('open'));
    await page.waitForFunction(new Function(companyShown));
    for (const [name, text] of Object.entries(example.inputs)) {
      await page.click(`#c-${name}`);
      await page.keyboard.type(text);
    }
    await page.click(`#c-${example.button}`);
    const results = {};
    for (const name of Object.keys(example.results))
      results[name] = await page.$eval(`#c-${name}`, (e) => e.value);
    await page.evaluate(`(async () => { ${controlled} })()`);
    assert.deepEqual(problems, []);
    return results;
  } finally {
    await browser.close();
    rmSync(profile, { recursive: true, force: true });
  }
}

async function visitWithWebKit() {
  const page = await launchWebKit();
  try {
    await page.goto(address);
    await page.waitFor("return document.body.classList.contains('open')");
    await page.waitFor(companyShown);
    for (const [name, text] of Object.entries(example.inputs)) {
      await page.click(`#c-${name}`);
      await page.press(text);
    }
    await page.click(`#c-${example.button}`);
    const results = {};
    for (const name of Object.keys(example.results))
      results[name] = await page.evaluate('return document.getElementById(arguments[0]).value', `c-${name}`);
    await page.evaluate(`window.__kept = false; (async () => { ${controlled} window.__kept = true; })()`);
    await page.waitFor('return window.__kept', 30000);
    return results;
  } finally {
    await page.close();
  }
}

// WebKitGTK as a user runs it: its own profile, with the HTTP cache that the service worker
// takes the page's files from (the WebDriver session is a private one, which has none), and
// its console written out. Done when the service worker has asked again for every file it
// keeps whose name carries no hash (those it takes from the cache are not asked for); nothing
// is typed. What the console said, in order.
// A page of one unused preload, in a browser of its own, started now: done when WebKit has
// said so, which it does as long after the load as for any page loaded before.
async function unusedPreloadToldOf() {
  const home = mkdtempSync(join(tmpdir(), 'parvelo-webkit-probe-'));
  const probe = spawn(minibrowser, ['--enable-write-console-messages-to-stdout=true',
    'data:text/html,<link rel=preload href="data:text/css,p{}" as=style><p>probe'],
  { env: { ...process.env, HOME: home, XDG_CACHE_HOME: join(home, 'cache') }, stdio: ['ignore', 'ignore', 'pipe'] });
  let said = '';
  try {
    await new Promise((resolve, reject) => {
      probe.stderr.on('data', (chunk) => {
        said += chunk;
        if (/data:text\/css,p\{\} was preloaded/.test(said)) resolve();
      });
      probe.on('close', () => reject(new Error(`the probe ended first; it said: ${said}`)));
    });
  } finally {
    probe.kill();
    if (probe.exitCode === null && probe.signalCode === null) await once(probe, 'close');
    rmSync(home, { recursive: true, force: true });
  }
  // What the visited page said before is read first.
  await new Promise(setImmediate);
}

async function visitWithWebKitProfile() {
  const kept = (await keptFiles()).filter((path) => !/\.[0-9a-f]{10}\./.test(path));
  writeFileSync(log, '');
  const home = mkdtempSync(join(tmpdir(), 'parvelo-webkit-profile-'));
  const xdg = Object.fromEntries(
    ['CACHE', 'DATA', 'CONFIG'].map((kind) => [`XDG_${kind}_HOME`, join(home, kind.toLowerCase())]));
  // Its console goes to the standard error, beside what GTK says.
  const browser = spawn(minibrowser, ['--enable-write-console-messages-to-stdout=true', address],
    { env: { ...process.env, HOME: home, ...xdg }, stdio: ['ignore', 'ignore', 'pipe'] });
  let said = '';
  browser.stderr.on('data', (chunk) => (said += chunk));
  const end = Date.now() + 60000;
  try {
    for (;;) {
      const asked = requests().map(([path]) => path);
      const worker = asked.indexOf('/sw.js');
      if (worker >= 0 && kept.every((path) => asked.indexOf(path, worker) > worker)) break;
      if (browser.exitCode !== null || Date.now() > end)
        throw new Error(`not every kept file asked for: ${asked.join(' ')}; console: ${said}`);
      await new Promise((r) => setTimeout(r, 50));
    }
    // WebKit tells of a preload left unused a few seconds after the load: the console is
    // read until a page loaded later has told of its own.
    await unusedPreloadToldOf();
  } finally {
    browser.kill();
    await once(browser, 'close');
    rmSync(home, { recursive: true, force: true });
  }
  return said.split('\n').filter((line) => line.includes('CONSOLE'));
}

// What the log holds: the bytes sent, and each file sent whole (200) more than once. The
// hashed file (the font) must be among them, or the count says nothing.
function sentFiles() {
  const sent = new Map();
  let bytes = 0;
  for (const [path, status, size] of requests()) {
    bytes += size;
    if (status === '200') sent.set(path, (sent.get(path) ?? 0) + 1);
  }
  for (const kind of ['woff2'])
    assert.ok([...sent.keys()].some((p) => new RegExp(`\\.[0-9a-f]{10}\\.${kind}$`).test(p)), kind);
  const twice = [...sent].filter(([, n]) => n > 1).map(([path, n]) => `${path} ${n} times`);
  return { bytes, files: sent.size, twice };
}

for (const engine of ['chromium', 'firefox']) {
  test(`${engine}: a whole estimate through the server, each file sent once`, limit, async () => {
    writeFileSync(log, ''); // the server appends: only this visit's requests are in it
    assert.deepEqual(await visitWithPuppeteer(engine), example.results);
    const { bytes, files, twice } = sentFiles();
    assert.deepEqual(twice, []);
    console.log(`first visit in ${engine}: ${bytes} bytes in ${files} files`);
  });
}

test('webkit: each file sent once, and nothing on its console', limit, async () => {
  assert.deepEqual(await visitWithWebKitProfile(), []);
  const { bytes, files, twice } = sentFiles();
  assert.deepEqual(twice, []);
  console.log(`first visit in webkit: ${bytes} bytes in ${files} files`);
});

// A private session keeps no HTTP cache: the service worker asks again for what the page
// loaded. Its figure is said, not held to.
test('webkit, a private session: a whole estimate through the server', limit, async () => {
  writeFileSync(log, '');
  assert.deepEqual(await visitWithWebKit(), example.results);
  const { bytes, files, twice } = sentFiles();
  console.log(`first visit in a private webkit session: ${bytes} bytes in ${files} files` +
    (twice.length ? `; asked again: ${twice.join(', ')}` : ''));
});
