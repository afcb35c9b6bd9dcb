// Debian's WebKitGTK (its MiniBrowser) driven through WebKitWebDriver, over the W3C WebDriver
// protocol: a client of the few commands the WebKit suite needs. It runs on an X display
// (scripts/with-xvfb).
import { spawn } from 'node:child_process';
import { createServer } from 'node:net';
import { inflateSync } from 'node:zlib';

// The pixels of a rectangle of an 8-bit RGB or RGBA PNG (as a driver's screenshot is), row
// after row, four bytes a pixel: enough to tell whether something was drawn there.
export function pngRegion(png, { left, top, width, height }) {
  const w = png.readUInt32BE(16), h = png.readUInt32BE(20), type = png[25];
  if (png[24] !== 8 || (type !== 2 && type !== 6)) throw new Error('not an 8-bit RGB(A) PNG');
  const channels = type === 6 ? 4 : 3;
  const chunks = [];
  for (let at = 8; at < png.length; ) {
    const length = png.readUInt32BE(at);
    if (png.toString('ascii', at + 4, at + 8) === 'IDAT') chunks.push(png.subarray(at + 8, at + 8 + length));
    at += 12 + length;
  }
  const data = inflateSync(Buffer.concat(chunks));
  const stride = w * channels;
  const rows = [];
  let previous = Buffer.alloc(stride);
  for (let y = 0; y < h; ++y) {
    const filter = data[y * (stride + 1)];
    const row = Buffer.from(data.subarray(y * (stride + 1) + 1, (y + 1) * (stride + 1)));
    for (let x = 0; x < stride; ++x) {
      const a = x >= channels ? row[x - channels] : 0, b = previous[x];
      const c = x >= channels ? previous[x - channels] : 0;
      const p = a + b - c, pa = Math.abs(p - a), pb = Math.abs(p - b), pc = Math.abs(p - c);
      const predicted = [0, a, b, (a + b) >> 1, pa <= pb && pa <= pc ? a : pb <= pc ? b : c][filter];
      row[x] = (row[x] + predicted) & 255;
    }
    rows.push(row);
    previous = row;
  }
  const out = [];
  for (let y = top; y < top + height; ++y)
    for (let x = left; x < left + width; ++x)
      for (let ch = 0; ch < 4; ++ch) out.push(ch < channels ? rows[y][x * channels + ch] : 255);
  return Buffer.from(out);
}

const freePort = () =>
  new Promise((resolve, reject) => {
    const server = createServer();
    server.once('error', reject);
    server.listen(0, '127.0.0.1', () => {
      const { port } = server.address();
      server.close(() => resolve(port));
    });
  });

// Debian's WebKitGTK browser (of webkit2gtk-driver), in the folder of this machine's triplet.
export const minibrowser =
  process.env.PARVELO_MINIBROWSER ??
  `/usr/lib/${process.arch === 'arm64' ? 'aarch64' : 'x86_64'}-linux-gnu/webkit2gtk-4.1/MiniBrowser`;

const keys = {
  Shift: '\uE008', Tab: '\uE004', Control: '\uE009', Enter: '\uE007', Escape: '\uE00C',
  ArrowLeft: '\uE012', ArrowUp: '\uE013', ArrowRight: '\uE014', ArrowDown: '\uE015',
};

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
  const { sessionId } = await call('POST', '/session', {
    capabilities: { alwaysMatch: { 'webkitgtk:browserOptions': { binary: minibrowser, args: ['--automation'] } } },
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
    // A file box given a file, as a user picks one.
    async upload(css, path) {
      await call('POST', `${s}/element/${await page.element(css)}/value`, { text: path });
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
    // An element's pixels, from a shot of the viewport.
    async pixelsOf(css) {
      const rect = await page.evaluate(
        'const r = arguments[0].getBoundingClientRect(); return [r.left, r.top, r.width, r.height].map(Math.round)',
        { 'element-6066-11e4-a52e-4f735466cecf': await page.element(css) });
      const [left, top, width, height] = rect;
      return pngRegion(await page.screenshot(), { left, top, width, height });
    },
    // The viewport as a PNG.
    screenshot: async () => Buffer.from(await call('GET', `${s}/screenshot`), 'base64'),
    async close() {
      await call('DELETE', s).catch(() => {});
      driver.kill();
    },
  };
  return page;
}
