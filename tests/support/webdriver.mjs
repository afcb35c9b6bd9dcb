// Debian's WebKitGTK (its MiniBrowser) driven through WebKitWebDriver, over the W3C WebDriver
// protocol: a client of the few commands the WebKit suite needs. It runs on an X display
// (scripts/with-xvfb).
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';

const freePort = () =>
  new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });

const keys = { Shift: '\uE008', Tab: '\uE004', Control: '\uE009', Enter: '\uE007' };

export async function launchWebKit() {
  const port = await freePort();
  const driver = spawn(process.env.PARVELO_WEBKIT_DRIVER ?? '/usr/bin/WebKitWebDriver',
    [`--port=${port}`], { stdio: ['ignore', 'ignore', 'inherit'] });
  const base = `http://127.0.0.1:${port}`;
  const call = async (method, path, body) => {
    const response = await fetch(base + path, {
      method,
      headers: { 'Content-Type': 'application/json' },
      body: body === undefined ? undefined : JSON.stringify(body),
    });
    const { value } = await response.json();
    if (!response.ok) throw new Error(`${method} ${path}: ${value?.message ?? response.status}`);
    return value;
  };
  // The driver answers once it listens.
  for (let tries = 0; ; ++tries) {
    try {
      await call('GET', '/status');
      break;
    } catch (e) {
      if (tries > 100) throw e;
      await new Promise((r) => setTimeout(r, 100));
    }
  }
  const binary = process.env.PARVELO_MINIBROWSER ?? '/usr/lib/x86_64-linux-gnu/webkit2gtk-4.1/MiniBrowser';
  const { sessionId } = await call('POST', '/session', {
    capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary, args: ['--automation'] } } },
  });
  const s = `/session/${sessionId}`;
  const page = {
    userAgent: () => page.evaluate('return navigator.userAgent'),
    goto: (url) => call('POST', `${s}/url`, { url }),
    url: () => call('GET', `${s}/url`),
    setSize: (width, height) => call('POST', `${s}/window/rect`, { width, height }),
    // A script's body, with `arguments` as given; what it returns.
    evaluate: (script, ...args) => call('POST', `${s}/execute/sync`, { script, args }),
    // Polls a script until it returns true, up to `ms`.
    async waitFor(script, ms = 10000, ...args) {
      const end = Date.now() + ms;
      while (!(await page.evaluate(script, ...args))) {
        if (Date.now() > end) throw new Error(`not true within ${ms} ms: ${script}`);
        await new Promise((r) => setTimeout(r, 50));
      }
    },
    async element(css) {
      const found = await call('POST', `${s}/element`, { using: 'css selector', value: css });
      return Object.values(found)[0];
    },
    async click(css) {
      await call('POST', `${s}/element/${await page.element(css)}/click`, {});
    },
    // Keys pressed as a keyboard does: names of keys (Shift, Tab, …) or text.
    async press(...sequence) {
      const actions = [];
      const down = [];
      for (const item of sequence) {
        if (item.startsWith('+')) { // held down: "+Shift"
          actions.push({ type: 'keyDown', value: keys[item.slice(1)] });
          down.push(keys[item.slice(1)]);
          continue;
        }
        for (const k of keys[item] ? [keys[item]] : [...item])
          actions.push({ type: 'keyDown', value: k }, { type: 'keyUp', value: k });
      }
      for (const k of down.reverse()) actions.push({ type: 'keyUp', value: k });
      await call('POST', `${s}/actions`, { actions: [{ type: 'key', id: 'keyboard', actions }] });
      await call('DELETE', `${s}/actions`);
    },
    async close() {
      await call('DELETE', s).catch(() => {});
      driver.kill();
    },
  };
  return page;
}
