// The packaged site through a real web server (scripts/check-servers starts it): a whole
// estimate in Chromium, and on the first visit each file comes over the network once.
//   PARVELO_ADDRESS=http://… PARVELO_ACCESS_LOG=… PARVELO_CASES=… PARVELO_NODE_MODULES=…
//   node --test tests/web/server_test.mjs
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { launchChromium, webModules } from '../support/chromium.mjs';

const puppeteer = webModules(process.env.PARVELO_NODE_MODULES)('puppeteer-core');
const cases = JSON.parse(readFileSync(process.env.PARVELO_CASES, 'utf8'));
const address = process.env.PARVELO_ADDRESS;
const limit = { timeout: 60000 };
let browser, profile;

before(async () => {
  profile = mkdtempSync(join(tmpdir(), 'parvelo-server-'));
  browser = await launchChromium(puppeteer, profile);
});

after(async () => {
  await browser?.close();
  rmSync(profile, { recursive: true, force: true });
});

test('a whole estimate through the server, and each file sent once', limit, async () => {
  const page = await browser.newPage();
  const problems = [];
  page.on('console', (m) => problems.push(`${m.type()}: ${m.text()}`));
  page.on('pageerror', (e) => problems.push(String(e)));
  await page.goto(address, { waitUntil: 'load' });
  await page.waitForFunction(() => document.body.classList.contains('open'));
  const example = cases.workedExamples[0];
  for (const [name, text] of Object.entries(example.inputs)) {
    await page.click(`#c-${name}`);
    await page.keyboard.type(text);
  }
  await page.click(`#c-${example.button}`);
  for (const [name, text] of Object.entries(example.results))
    assert.equal(await page.$eval(`#c-${name}`, (e) => e.value), text, name);

  // The service worker has kept the page: what it asked for is in the log too.
  await page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r));
  });
  await page.close();
  // "GET /path HTTP/1.1" status: the files sent whole (200), by path.
  const sent = new Map();
  for (const line of readFileSync(process.env.PARVELO_ACCESS_LOG, 'utf8').split('\n')) {
    const m = line.match(/"GET (\S+) HTTP\/[\d.]+" (\d+)/);
    if (m && m[2] === '200') sent.set(m[1], (sent.get(m[1]) ?? 0) + 1);
  }
  const twice = [...sent].filter(([, n]) => n > 1).map(([path, n]) => `${path} ${n} times`);
  assert.deepEqual(twice, []);
  for (const hashed of ['wasm', 'js', 'css', 'woff2'])
    assert.ok([...sent.keys()].some((p) => new RegExp(`\\.[0-9a-f]{10}\\.${hashed}$`).test(p)), hashed);
  assert.deepEqual(problems, []);
});
