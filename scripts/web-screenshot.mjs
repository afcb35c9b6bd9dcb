// Writes the web page as PNGs, worked example 1 typed and pressed: the desktop layout's
// window, and the whole page on a phone.
//   node scripts/web-screenshot.mjs <web build> <desktop.png> <phone.png>
import { spawn } from 'node:child_process';
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { createRequire } from 'node:module';
import { tmpdir } from 'node:os';
import { join, resolve } from 'node:path';

const [build, desktopFile, phoneFile] = process.argv.slice(2);
const require = createRequire(resolve(build, 'npm', 'node_modules', 'index.js'));
const puppeteer = require('puppeteer-core');
const example = JSON.parse(readFileSync(join(build, 'front_end_cases.json'), 'utf8')).workedExamples[0];

const server = spawn('scripts/web-serve', [join(build, 'site'), '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
const address = await new Promise((resolve) =>
  server.stdout.once('data', (d) => resolve(String(d).match(/http:\S+/)[0])));
const profile = mkdtempSync(join(tmpdir(), 'parvelo-shot-'));
const browser = await puppeteer.launch({
  executablePath: '/usr/bin/chromium',
  headless: true,
  userDataDir: profile,
  args: ['--no-sandbox', '--disable-gpu', '--no-first-run', '--disable-background-networking',
    '--disable-component-update', '--disable-sync', '--hide-scrollbars'],
});

async function shoot(viewport, file, press, barLeft, shotOptions) {
  const page = await browser.newPage();
  await page.setViewport(viewport);
  await page.goto(address);
  await page.waitForFunction(() => document.body.classList.contains('open'));
  for (const [name, text] of Object.entries(example.inputs)) {
    await press(page, `#c-${name}`);
    await page.keyboard.type(text);
  }
  await press(page, `#c-${example.button}`);
  // The link bar well in view, its first links shown.
  await page.waitForFunction(
    (left) => parseInt(document.getElementById('c-简单超文本框1').style.getPropertyValue('--left'), 10) < left,
    { timeout: 60000 }, barLeft);
  await page.screenshot({ path: file, ...shotOptions(page) });
  await page.close();
}

try {
  await shoot({ width: 960, height: 540 }, desktopFile, (p, s) => p.click(s), 400, () => ({}));
  await shoot({ width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 1 },
    phoneFile, (p, s) => p.tap(s), 40, () => ({ fullPage: true }));
} finally {
  await browser.close();
  server.kill();
  rmSync(profile, { recursive: true, force: true });
}
