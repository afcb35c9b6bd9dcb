// Debian's Chromium driven through puppeteer-core, and the page served on localhost: what
// the browser suite, the screenshots and the cost benchmark share.
import { execFileSync, spawn } from 'node:child_process';
import { existsSync } from 'node:fs';
import { createRequire } from 'node:module';
import { dirname, join, resolve } from 'node:path';
import { fileURLToPath } from 'node:url';

// The npm modules at the versions the lock file pins, as scripts/web-modules installs them
// into <web build>/npm/node_modules: installed first where they are not there yet.
export function webModules(nodeModules) {
  const folder = resolve(nodeModules);
  if (!existsSync(folder)) {
    const build = dirname(dirname(folder));
    const script = fileURLToPath(new URL('../../scripts/web-modules', import.meta.url));
    console.error(`installing the npm modules: scripts/web-modules ${build}`);
    execFileSync(script, [build], { stdio: 'inherit' });
  }
  return createRequire(join(folder, 'index.js'));
}

// Headless, in a profile of its own, without the background services whose connections a
// closed network refuses.
export function launchChromium(puppeteer, profile, extraArgs = []) {
  return puppeteer.launch({
    executablePath: process.env.PARVELO_CHROMIUM ?? '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run',
      '--disable-background-networking', '--disable-component-update', '--disable-sync',
      '--disable-dev-shm-usage', ...extraArgs],
  });
}

// Debian's Firefox ESR through the same puppeteer-core, over WebDriver BiDi.
export function launchFirefox(puppeteer, profile) {
  return puppeteer.launch({
    browser: 'firefox',
    executablePath: process.env.PARVELO_FIREFOX ?? '/usr/bin/firefox-esr',
    headless: true,
    userDataDir: profile,
    extraPrefsFirefox: { 'app.update.enabled': false, 'browser.shell.checkDefaultBrowser': false },
  });
}

// scripts/web-serve on a free port: the server's process and the address it printed.
export async function serveSite(folder) {
  const script = fileURLToPath(new URL('../../scripts/web-serve', import.meta.url));
  const server = spawn(script, [folder, '0'], { stdio: ['ignore', 'pipe', 'inherit'] });
  const address = await new Promise((resolve, reject) => {
    server.stdout.once('data', (d) => resolve(String(d).match(/http:\S+/)[0]));
    server.once('exit', () => reject(new Error('the server ended')));
  });
  return { server, address };
}
