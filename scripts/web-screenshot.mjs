// Writes the web page as PNGs, worked example 1 typed and pressed: the desktop layout's
// window, and the whole page on a phone.
//   node scripts/web-screenshot.mjs <web build> <desktop.png> <phone.png>
import { mkdtempSync, readFileSync, rmSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { launchChromium, serveSite, webModules } from '../tests/support/chromium.mjs';

const [build, desktopFile, phoneFile] = process.argv.slice(2);
const puppeteer = webModules(join(build, 'npm', 'node_modules'))('puppeteer-core');
const example = JSON.parse(readFileSync(join(build, 'front_end_cases.json'), 'utf8')).workedExamples[0];

const { server, address } = await serveSite(join(build, 'site'));
const profile = mkdtempSync(join(tmpdir(), 'parvelo-shot-'));
const browser = await launchChromium(puppeteer, profile, ['--hide-scrollbars']);

// Each shot in a context of its own: nothing kept by one (prices) shows in the next.
async function shoot(viewport, file, press, barLeft, shotOptions) {
  const context = await browser.createBrowserContext();
  const page = await context.newPage();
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
  await context.close();
  console.log(`wrote ${file}`);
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
