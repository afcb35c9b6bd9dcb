// The packaged site through a real web server (scripts/check-servers starts it), in each
// engine: a whole estimate, and on the first visit each file comes over the network once.
// Prints the bytes each engine's first visit took.
//   PARVELO_ADDRESS=http://… PARVELO_ACCESS_LOG=… PARVELO_CASES=… PARVELO_NODE_MODULES=…
//   scripts/with-xvfb node --test tests/web/server_test.mjs     (WebKit wants a display)
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { test } from 'node:test';
import assert from 'node:assert/strict';
import { launchChromium, launchFirefox, webModules } from '../support/chromium.mjs';
import { launchWebKit } from '../support/webdriver.mjs';

const puppeteer = webModules(process.env.PARVELO_NODE_MODULES)('puppeteer-core');
const cases = JSON.parse(readFileSync(process.env.PARVELO_CASES, 'utf8'));
const address = process.env.PARVELO_ADDRESS;
const log = process.env.PARVELO_ACCESS_LOG;
const limit = { timeout: 90000 };
const example = cases.workedExamples[0];
const controlled = `
  await navigator.serviceWorker.ready;
  if (!navigator.serviceWorker.controller)
    await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r));`;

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

// WebKitGTK still asks for files twice (its service worker does not take them from the
// page's cache, and the wasm's preload goes unused): said, not yet held to.
const sentOnce = { chromium: true, firefox: true, webkit: false };

for (const engine of ['chromium', 'firefox', 'webkit']) {
  const what = sentOnce[engine] ? 'each file sent once' : 'the files it asks for twice said';
  test(`${engine}: a whole estimate through the server, ${what}`, limit, async () => {
    writeFileSync(log, ''); // the server appends: only this visit's requests are in it
    const results = engine === 'webkit' ? await visitWithWebKit() : await visitWithPuppeteer(engine);
    assert.deepEqual(results, example.results);
    // "GET /path HTTP/1.1" status bytes: the files sent whole (200), by path.
    const sent = new Map();
    let bytes = 0;
    for (const line of readFileSync(log, 'utf8').split('\n')) {
      const m = line.match(/"GET (\S+) HTTP\/[\d.]+" (\d+) (\d+)/);
      if (!m) continue;
      bytes += Number(m[3]);
      if (m[2] === '200') sent.set(m[1], (sent.get(m[1]) ?? 0) + 1);
    }
    const twice = [...sent].filter(([, n]) => n > 1).map(([path, n]) => `${path} ${n} times`);
    if (sentOnce[engine]) assert.deepEqual(twice, []);
    else if (twice.length) console.log(`${engine} asks twice for: ${twice.join(', ')}`);
    for (const kind of ['wasm', 'js', 'css', 'woff2'])
      assert.ok([...sent.keys()].some((p) => new RegExp(`\\.[0-9a-f]{10}\\.${kind}$`).test(p)), kind);
    console.log(`first visit in ${engine}: ${bytes} bytes in ${sent.size} files`);
  });
}
