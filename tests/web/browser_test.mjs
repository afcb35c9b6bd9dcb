// The web page in Debian's Chromium or Firefox, as a user meets it: on a desktop screen and
// on a phone, typed and clicked, tabbed through, hovered, offline, and checked for access.
//   PARVELO_SITE=build-web/site PARVELO_CASES=cases.json PARVELO_NODE_MODULES=…
//   [PARVELO_ENGINE=chromium|firefox] node --test
import { appendFileSync, cpSync, mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, describe, test } from 'node:test';
import assert from 'node:assert/strict';
import { captionsWiderThanTheirFont } from '../support/captions.mjs';
import { recordOutputs, sellerSecrets } from '../support/seller_secrets.mjs';
import { captionsBrokenInWords, figuresBroken, inSight, resultsCut } from '../support/hand_checks.mjs';
import { launchChromium, launchFirefox, serveSite, webModules } from '../support/chromium.mjs';

const require = webModules(process.env.PARVELO_NODE_MODULES);
const puppeteer = require('puppeteer-core');
const axeSource = readFileSync(require.resolve('axe-core/axe.min.js'), 'utf8');
const cases = JSON.parse(readFileSync(process.env.PARVELO_CASES, 'utf8'));
const limit = { timeout: 60000 };
const engine = process.env.PARVELO_ENGINE ?? 'chromium';
// What only Chromium's own protocol tells: the accessibility tree, installability.
// What it alone emulates: a touch screen's pointer.
const chromiumOnly = { ...limit, skip: engine !== 'chromium' && 'asked of Chromium alone' };
const touchScreens = { ...limit, skip: engine !== 'chromium' && 'a touch pointer is emulated by Chromium alone' };

let server;
let address;
let site; // a copy of the site, which a test builds anew
let browser;
let profile;
const problems = []; // console errors and uncaught exceptions, of every page

// Every timer tick the page gets counted, by the order its timer was started in: the scroll
// timer first, the hover timer second, a restarted scroll timer after them.
function countTicks() {
  window.__ticks = new Map(); // each timer running, by its id: its ticks so far
  window.__opened = [];
  const setInterval = window.setInterval.bind(window);
  const clearInterval = window.clearInterval.bind(window);
  window.setInterval = (callback, ms) => {
    const id = setInterval(() => {
      callback();
      window.__ticks.set(id, window.__ticks.get(id) + 1);
    }, ms);
    window.__ticks.set(id, 0);
    return id;
  };
  window.clearInterval = (id) => {
    window.__ticks.delete(id);
    clearInterval(id);
  };
  // What the page asks a new tab to show; no tab is opened.
  window.open = (...args) => {
    window.__opened.push(args);
    return null;
  };
}

async function openPage(viewport, { within = browser, at = address } = {}) {
  const page = await within.newPage();
  page.on('console', (m) => problems.push(`${m.type()}: ${m.text()} ${m.location().url ?? ''}`));
  page.on('pageerror', (e) => problems.push(String(e)));
  // The page loads nothing from elsewhere (a link pressed is a navigation, not a load).
  page.on('request', (r) => {
    // The quote's picture is the page's; a data: address is no load from elsewhere (Firefox
    // asks for a face of its own so when it prints).
    const own = [address, `blob:${new URL(address).origin}/`, 'data:'];
    if (!r.isNavigationRequest() && !own.some((a) => r.url().startsWith(a))) problems.push(`loads ${r.url()}`);
  });
  await page.evaluateOnNewDocument(countTicks);
  await page.setViewport(viewport);
  await page.goto(at, { waitUntil: 'load' });
  await page.waitForFunction(() => document.body.classList.contains('open'));
  // The focus the window starts with comes with its first frame.
  await page.evaluate(() => new Promise(requestAnimationFrame));
  return page;
}

const desktop = { width: 1000, height: 620 };

// The program's start held once the page's script has run, until the test lets it go on.
// Its clock runs 20 ms a reading, so that the page takes itself for a slow one, where each
// step of the start waits for a message; and every message waits for the test.
function holdProgram() {
  let now = performance.now();
  performance.now = () => (now += 20);
  const Channel = MessageChannel;
  const gate = new Promise((resolve) => (window.__release = resolve));
  window.MessageChannel = class extends Channel {
    constructor() {
      super();
      const post = this.port2.postMessage.bind(this.port2);
      this.port2.postMessage = (message) => gate.then(() => post(message));
    }
  };
}
const phone = { width: 390, height: 844, isMobile: true, hasTouch: true, deviceScaleFactor: 2 };

const field = (page, name) => page.$eval(`#c-${name}`, (e) => e.value);
// Until every timer running now has ticked `count` times more, or stopped (the hover timer
// among them, which stops only when the bar goes out of sight).
const waitTicks = async (page, count) => {
  const start = await page.evaluate(() => [...window.__ticks]);
  await page.waitForFunction((from, n) => from.every(([id, ticks]) =>
    !window.__ticks.has(id) || window.__ticks.get(id) >= ticks + n), {}, start, count);
};
const barLeft = (page) =>
  page.$eval('#c-简单超文本框1', (e) => parseInt(e.style.getPropertyValue('--left'), 10));

async function fillAndPress(page, example, press) {
  for (const [name, text] of Object.entries(example.inputs)) {
    await press(`#c-${name}`);
    await page.keyboard.down('Control');
    await page.keyboard.press('KeyA');
    await page.keyboard.up('Control');
    await page.keyboard.type(text);
  }
  await press(`#c-${example.button}`);
  for (const [name, text] of Object.entries(example.results))
    assert.equal(await field(page, name), text, `${example.button} ${name}`);
}

async function axeViolations(page) {
  await page.evaluate(axeSource);
  return page.evaluate(async () => {
    const result = await window.axe.run(document, {
      runOnly: { type: 'tag', values: ['wcag2a', 'wcag2aa', 'wcag21a', 'wcag21aa'] },
    });
    return result.violations.map((v) => ({
      id: v.id,
      nodes: v.nodes.map((n) => {
        const e = document.querySelector(n.target[0]);
        const colour = e && getComputedStyle(e).getPropertyValue('--colour');
        // Whether the text is drawn in the colour the layout table gives the control.
        const probe = document.createElement('span');
        probe.style.color = colour || 'transparent';
        document.body.append(probe);
        const tableColour = getComputedStyle(probe).color;
        probe.remove();
        return { target: n.target[0], ownColour: !!e && getComputedStyle(e).color === tableColour };
      }),
    }));
  });
}

// What a screen reader says each control is, as every front-end's reader hears it, of the
// controls a page shows.
const spokenNames = cases.spokenNames.filter((c) => c.shown).map((c) => [c.control, c.name]);

// A result is named as the output that stands in for its edit box, where the layout shows it.
async function accessibleName(page, name) {
  const output = await page.$(`#o-${name}`);
  const root = output && (await output.evaluate((e) => e.getClientRects().length > 0))
    ? output : await page.$(`#c-${name}`);
  const node = await page.accessibility.snapshot({ root, interestingOnly: false });
  // Hidden from a reader: nothing said. A caption is read as its text, line by line.
  if (!node) return '';
  const text = (n) => (n.role === 'StaticText' ? [n.name] : (n.children ?? []).flatMap(text));
  return node.name || text(node).filter((t) => t).join(' ');
}

before(async () => {
  profile = mkdtempSync(join(tmpdir(), 'parvelo-chromium-'));
  site = join(profile, 'site');
  cpSync(process.env.PARVELO_SITE, site, { recursive: true });
  ({ server, address } = await serveSite(site));
  browser = engine === 'firefox'
    ? await launchFirefox(puppeteer, join(profile, engine))
    : await launchChromium(puppeteer, join(profile, engine));
});

after(async () => {
  await browser?.close();
  server?.kill();
  rmSync(profile, { recursive: true, force: true });
});

describe('desktop screen', () => {
  let page;
  before(async () => (page = await openPage(desktop)));
  after(async () => page.close());

  test('the window starts with the focus on the first control of its tab order', limit, async () => {
    const [focused, first] = await page.evaluate(() =>
      [document.activeElement.dataset.control, JSON.parse(document.getElementById('description').textContent).tabs[0]]);
    assert.equal(focused, first);
  });

  test("the window's keys move the focus as the core says", limit, async () => {
    // Round from the last control, a page goes on to its tools (a test of its own).
    for (const c of cases.keys.filter((k) => !k.wraps)) {
      await page.focus(`#c-${c.focus}`);
      if (c.shift) await page.keyboard.down('Shift');
      await page.keyboard.press(c.key);
      if (c.shift) await page.keyboard.up('Shift');
      assert.equal(await page.evaluate(() => document.activeElement.dataset.control), c.after,
        `${c.focus} ${c.shift ? 'shift ' : ''}${c.key}`);
    }
  });

  test('an edit box entered by Tab has its text selected: what is typed replaces it', limit,
    async () => {
      for (const entry of cases.tabEntries) {
        await page.$eval(`#c-${entry.to}`, (e) => (e.value = '12.5'));
        await page.click(`#c-${entry.from}`);
        if (!entry.forward) await page.keyboard.down('Shift');
        await page.keyboard.press('Tab');
        if (!entry.forward) await page.keyboard.up('Shift');
        assert.equal(await page.evaluate(() => document.activeElement.dataset.control), entry.to);
        await page.keyboard.type('7');
        assert.equal(await field(page, entry.to), '7', entry.from);
      }
    });

  test('drawn before its program starts: a field typed in by then keeps its text and the focus', limit,
    async () => {
      const p = await browser.newPage();
      p.on('pageerror', (e) => problems.push(String(e)));
      try {
        await p.evaluateOnNewDocument(holdProgram);
        await p.setViewport(desktop);
        await p.goto(address, { waitUntil: 'load' });
        assert.ok(await p.$eval('#c-按钮1', (e) => e.getClientRects().length > 0), 'the window is drawn');
        await p.click('#c-高');
        await p.keyboard.type('12');
        // Typed while the program was still held, or the test says nothing of that.
        assert.equal(await p.evaluate(() => document.body.classList.contains('open')), false,
          'the program started before it was let go');
        await p.evaluate(() => window.__release());
        await p.waitForFunction(() => document.body.classList.contains('open'));
        assert.deepEqual(await p.evaluate(() => [document.activeElement.id, document.activeElement.value]),
          ['c-高', '12']);
      } finally {
        await p.close();
      }
    });

  test('a result longer than its box shows its beginning', limit, async () => {
    const c = cases.longResult;
    for (const [name, text] of Object.entries(c.inputs)) {
      await page.click(`#c-${name}`);
      await page.keyboard.type(text);
    }
    await page.click(`#c-${c.button}`);
    const box = await page.$eval(`#c-${c.field}`, (e) => [e.scrollWidth > e.clientWidth, e.scrollLeft]);
    assert.deepEqual(box, [true, 0]);
  });

  test('the banner is drawn from its JPEG by the browser, at its box\'s top left', limit, async () => {
    // Read from a copy, once each: the page's own canvas is never read back.
    await page.evaluate(() => {
      window.__rows = (canvas, top, count) => {
        const copy = document.createElement('canvas');
        [copy.width, copy.height] = [canvas.width, canvas.height];
        const g = copy.getContext('2d');
        g.drawImage(canvas, 0, 0);
        return [...g.getImageData(0, top, canvas.width, count).data];
      };
    });
    const canvas = await page.$('#c-图片框1 canvas');
    await page.waitForFunction((c) => window.__rows(c, 0, 1)[3] > 0, {}, canvas);
    const [size, picture, below] = await canvas.evaluate((c) =>
      [[c.width, c.height], window.__rows(c, 0, 75), window.__rows(c, 75, c.height - 75)]);
    const colours = new Set();
    for (let i = 0; i < picture.length; i += 4) colours.add((picture[i] << 16) | (picture[i + 1] << 8) | picture[i + 2]);
    assert.deepEqual(size, [440, 77]);
    assert.ok(colours.size > 100, `${colours.size} colours`);
    // The picture is 75 rows high; the box's last two rows show the window behind.
    assert.equal(Math.max(...below.filter((_, i) => i % 4 === 3)), 0);
  });

  test('every caption is drawn as wide as its font says, whatever the engine', limit, async () => {
    await page.evaluate(() => document.fonts.ready);
    assert.deepEqual(await page.evaluate(captionsWiderThanTheirFont), []);
  });

  test('both worked examples, typed and clicked', limit, async () => {
    for (const example of cases.workedExamples) await fillAndPress(page, example, (s) => page.click(s));
  });

  test('Tab follows the fixed order, skipping what a page cannot show, then the tools around the window',
    limit, async () => {
      const hidden = await page.evaluate(() =>
        [...document.querySelectorAll('[data-control]')].filter((e) => e.hidden).map((e) => e.dataset.control));
      assert.deepEqual(hidden, ['按钮10']);
      // The core's fixed order, as the page was given it, the tools, round to the first again.
      const described = await page.$eval('#description', (e) => JSON.parse(e.textContent));
      // The phone's share button, under its figures, is not drawn on the desktop.
      const tools = await page.evaluate((names) =>
        names.filter((name) => document.getElementById(name).getClientRects().length > 0), described.around);
      assert.deepEqual(tools, described.around.filter((name) => name !== 'summary-share'));
      const order = described.tabs.filter((name) => !hidden.includes(name)).concat(tools);
      order.push(order[0]);
      await page.focus('#c-按钮1');
      // A button of the board types' row is that row.
      const focused = () => page.evaluate(() => (document.activeElement.closest('#boards') ? 'boards'
        : document.activeElement.dataset.control ?? document.activeElement.id));
      const seen = [];
      for (let i = 1; i < order.length; ++i) {
        await page.keyboard.press('Tab');
        seen.push(await focused());
      }
      assert.deepEqual(seen, order.slice(1));
      await page.keyboard.down('Shift');
      await page.keyboard.press('Tab');
      await page.keyboard.up('Shift');
      assert.equal(await focused(), described.around.at(-1));
    });

  test('a tool takes Enter; its dialog keeps Tab, Escape closes it and gives the focus back', limit,
    async () => {
      const example = cases.workedExamples[0];
      await fillAndPress(page, example, (s) => page.click(s));
      await page.focus('#share');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.getElementById('quote').open);
      await page.keyboard.press('Tab');
      assert.equal(await page.evaluate(() => !!document.activeElement.closest('#quote')), true);
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => !document.getElementById('quote').open);
      assert.equal(await page.evaluate(() => document.activeElement.id), 'share');
      await page.keyboard.press(' ');
      await page.waitForFunction(() => document.getElementById('quote').open);
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => !document.getElementById('quote').open);
    });

  test('every control of the quote\'s: named as its table says, reached by Tab, pressed once by a key',
    limit, async () => {
      const described = await page.$eval('#description', (e) => JSON.parse(e.textContent));
      // Named: a button by its text, a box by its label, the file box by its own name.
      const names = await page.evaluate((rows) => rows.filter((r) => r.group !== 'row').map((r) => {
        const e = document.getElementById(r.name);
        return [r.name, e.getAttribute('aria-label') ?? e.labels?.[0]?.firstChild.textContent ?? e.textContent];
      }), described.quote);
      assert.deepEqual(names, described.quote.filter((r) => r.group !== 'row').map((r) => [r.name, r.text]));

      const example = cases.workedExamples[0];
      await fillAndPress(page, example, (s) => page.click(s));
      const focused = () => page.evaluate(() =>
        document.activeElement.dataset.quote ? `${document.activeElement.dataset.quote}#${document.activeElement.dataset.item}`
          : document.activeElement.id);
      const tab = async (times = 1, shift = false) => {
        if (shift) await page.keyboard.down('Shift');
        for (let i = 0; i < times; ++i) await page.keyboard.press('Tab');
        if (shift) await page.keyboard.up('Shift');
        return focused();
      };
      await page.focus('#share');
      await page.keyboard.press('Enter');
      await page.waitForFunction(() => document.getElementById('quote').open);
      // Round the dialog in the table's order, what is not shown skipped: 我的信息 folded.
      const shown = (names) => page.evaluate((all) => all.filter((n) => {
        const e = document.getElementById(n);
        return e.getClientRects().length > 0 && (e.id === 'mine' || !e.closest('details:not([open])'));
      }), names);
      const inQuote = described.quote.filter((r) => ['form', 'mine', 'actions'].includes(r.group)).map((r) => r.name);
      const order = await shown(inQuote);
      assert.deepEqual(order.slice(0, 3), ['q-customer', 'q-remarks', 'mine']);
      assert.equal(order.includes('q-company'), false);
      await page.focus('#quote-close');
      const seen = [];
      for (let i = 0; i < order.length; ++i) seen.push(await tab());
      assert.deepEqual(seen, order);
      await page.focus('#q-customer');
      assert.equal(await tab(1, true), 'quote-close');
      // 我的信息 unfolded by Space; Enter goes on from box to box.
      await page.focus('#mine');
      await page.keyboard.press(' ');
      await page.waitForFunction(() => document.getElementById('mine-group').open);
      assert.equal(await tab(), 'q-company');
      await page.keyboard.press('Enter');
      assert.equal(await focused(), 'q-contact');
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => !document.getElementById('quote').open);
      assert.equal(await focused(), 'share');

      // The quote closed is kept: 报价记录 lists it, its row's buttons in the order.
      await page.focus('#records');
      await page.keyboard.press(' ');
      await page.waitForFunction(() => document.getElementById('records-dialog').open
        && document.querySelectorAll('#records-list li').length > 0);
      await page.focus('#records-close');
      assert.equal(await tab(), 'record-open#0');
      const rows = await page.$$eval('#records-list li', (all) => all.length);
      assert.equal(await tab(3), rows > 1 ? 'record-open#1' : 'export-csv');
      await page.focus('#records-close');
      assert.equal(await tab(1, true), 'import-file');
      await page.keyboard.press('Escape');
      await page.waitForFunction(() => !document.getElementById('records-dialog').open);
      assert.equal(await focused(), 'records');

      // A key presses a tool once, not once by the core and again by the browser.
      await page.evaluate(() => {
        window.presses = 0;
        document.getElementById('forget').addEventListener('click', () => ++window.presses);
      });
      for (const key of ['Enter', ' ']) {
        await page.focus('#forget');
        await page.keyboard.press(key);
      }
      assert.equal(await page.evaluate(() => window.presses), 2);
    });

  test('keys by meaning: a Shift+Tab named only by its place goes back, as WebKit sends it', limit,
    async () => {
      await page.focus('#c-高');
      const sent = (init) =>
        page.evaluate((i) => {
          document.activeElement.dispatchEvent(new KeyboardEvent('keydown', { bubbles: true, ...i }));
          return document.activeElement.dataset.control;
        }, init);
      assert.equal(await sent({ key: 'Unidentified', code: 'Tab', shiftKey: true }), '长');
      assert.equal(await sent({ key: 'Unidentified', code: '', keyCode: 9 }), '高');
    });

  test('a screen reader names each control as the core says', chromiumOnly, async () => {
    for (const [name, said] of spokenNames)
      assert.equal(await accessibleName(page, name), said, name);
  });

  test('the link bar moves 5 px a tick and pauses under the mouse', limit, async () => {
    // The tab in front again, after the pages of the tests before it: a hidden page's bar
    // does not tick.
    await page.bringToFront();
    await page.mouse.move(5, 5);
    // Wait until the bar has come in far enough to show its first two links.
    await page.waitForFunction(
      () => parseInt(document.getElementById('c-简单超文本框1').style.getPropertyValue('--left'), 10) < 700);
    const lefts = [await barLeft(page)];
    while (lefts.length < 4) {
      await page.waitForFunction(
        (l) => parseInt(document.getElementById('c-简单超文本框1').style.getPropertyValue('--left'), 10) !== l,
        {}, lefts.at(-1));
      lefts.push(await barLeft(page));
    }
    assert.deepEqual(lefts.slice(1).map((l, i) => lefts[i] - l), [5, 5, 5]);

    // The band: the bar's rows as the Windows frame places them, the whole window wide.
    const client = await page.$eval('#client', (e) => e.getBoundingClientRect().toJSON());
    await page.mouse.move(client.left + 2, client.top + 446 + 8);
    await waitTicks(page, 2);
    const held = await barLeft(page);
    await waitTicks(page, 3);
    assert.equal(await barLeft(page), held);

    for (const press of cases.linkBarPresses) {
      await page.evaluate(() => (window.__opened = []));
      const at = { x: client.left + held + press.x, y: client.top + 446 + press.y };
      await page.mouse.click(at.x, at.y, { button: press.leftButton ? 'left' : 'right' });
      const opened = await page.evaluate(() => window.__opened);
      assert.deepEqual(opened.map((o) => o[0]), press.opened, `x ${press.x}`);
      for (const o of opened) assert.deepEqual(o.slice(1), ['_blank', 'noopener']);
    }
    assert.equal(await barLeft(page), held);
    // The link under the pointer underlined, the others not; all in the sheet's blue.
    await page.mouse.move(client.left + held + cases.linkBarPresses[0].x, client.top + 446 + 8);
    const looks = await page.$$eval('#c-简单超文本框1 .link', (links) =>
      links.slice(0, 2).map((l) => [getComputedStyle(l).color, getComputedStyle(l).textDecorationLine]));
    assert.deepEqual(looks, [['rgb(0, 0, 255)', 'underline'], ['rgb(0, 0, 255)', 'none']]);

    await page.mouse.move(client.left + 2, client.top + 300);
    await page.waitForFunction(
      (l) => parseInt(document.getElementById('c-简单超文本框1').style.getPropertyValue('--left'), 10) === l - 5,
      {}, held);
  });

  // On a page of its own: the browser may then ask, in a dialog of its own, which program
  // takes the link, and hold the page's input meanwhile.
  test('a messenger link goes to the system as a navigation; the page stays', limit, async () => {
    const page = await openPage(desktop);
    await fillAndPress(page, cases.workedExamples.at(-1), (s) => page.click(s));
    const before = page.url();
    // Chromium reports the navigation it hands to the system; Firefox hands it on unseen.
    const asked = engine === 'chromium' && page.waitForRequest((request) => request.isNavigationRequest());
    // As a screen reader activates a link: a click with no press before it.
    await page.$$eval('#c-简单超文本框1 .link', (links) =>
      links.find((l) => l.textContent.startsWith('QQ客服在线')).click());
    if (asked)
      assert.equal((await asked).url(), 'tencent://message/?uin=800012345&site=tolvenar.example&menu=yes');
    await waitTicks(page, 2); // the page lives on
    assert.equal(page.url(), before);
    assert.equal(await field(page, '总价'), cases.workedExamples.at(-1).results['总价']);
    await page.close();
  });

  test('a press on the banner opens its page once, a double click too', limit, async () => {
    await page.evaluate(() => (window.__opened = []));
    await page.click('#c-图片框1', { count: 2 });
    await page.click('#c-图片框1', { button: 'right' });
    assert.deepEqual(await page.evaluate(() => window.__opened), [['https://www.baidu.com/', '_blank', 'noopener']]);
  });

  test('no violation of WCAG 2.1 A and AA but the colours the layout fixes', limit, async () => {
    for (const violation of await axeViolations(page)) {
      assert.equal(violation.id, 'color-contrast', JSON.stringify(violation));
      for (const node of violation.nodes) assert.ok(node.ownColour, node.target);
    }
  });

  test('Chromium finds the page installable', chromiumOnly, async () => {
    await page.evaluate(() => navigator.serviceWorker.ready);
    const session = await page.createCDPSession();
    const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
    assert.deepEqual(installabilityErrors, []);
  });
});

// Phones upright and on their side, as sellers hold them.
const phones = [
  { width: 360, height: 640 },
  { width: 375, height: 667 },
  { width: 844, height: 390 },
];

// A tap on a control brought to the middle of the screen, clear of the figures kept at
// its foot, as a thumb taps what it sees.
const tapOn = (page) => async (selector) => {
  await page.$eval(selector, (e) => e.scrollIntoView({ block: 'center' }));
  await page.tap(selector);
};

async function typeTapped(page, name, text) {
  await tapOn(page)(`#c-${name}`);
  await page.$eval(`#c-${name}`, (e) => e.select());
  await page.keyboard.type(text);
}

describe('phone', () => {
  let page;
  before(async () => (page = await openPage(phone)));
  after(async () => page.close());

  test('opens at its top with no focus ring; a tapped preset brings cost and price in sight', limit,
    async () => {
      const example = cases.workedExamples[0];
      for (const size of phones) {
        const p = await openPage({ ...phone, ...size });
        try {
          const at = `${size.width}x${size.height}`;
          const start = await p.evaluate(inSight);
          assert.equal(start.scrolled, 0, at);
          assert.equal(start.ring, false, at);
          for (const [name, text] of Object.entries(example.inputs)) await typeTapped(p, name, text);
          // The preset just in sight at the screen's foot, as a seller scrolls to it: the
          // figures under the presets are out of sight until the tap brings them.
          await p.$eval(`#c-${example.button}`, (e) => e.scrollIntoView({ block: 'end' }));
          await p.tap(`#c-${example.button}`);
          await p.evaluate(() => new Promise(requestAnimationFrame)); // the frame that scrolls
          const keys = await p.$eval('#description', (e) => JSON.parse(e.textContent).headline);
          assert.deepEqual((await p.evaluate(inSight)).headline,
            keys.map((key) => [example.results[key], true]), at);
        } finally {
          await p.close();
        }
      }
    });

  test('as it is, at 200 % zoom and with large text, every digit is in sight and no caption breaks in a word',
    limit, async () => {
      const c = cases.longResult;
      // 200 % zoom: half as many CSS pixels across; large text: the reader's own root size.
      for (const [size, rootSize] of [[{ width: 360, height: 640 }, ''], [{ width: 180, height: 320 }, ''],
        [{ width: 360, height: 640 }, '200%']]) {
        const p = await openPage({ ...phone, ...size });
        try {
          const at = `${size.width}x${size.height} ${rootSize}`;
          await p.evaluate((r) => (document.documentElement.style.fontSize = r), rootSize);
          for (const [name, text] of Object.entries(c.inputs)) await typeTapped(p, name, text);
          await tapOn(p)(`#c-${c.button}`);
          assert.deepEqual(await p.evaluate(resultsCut), [], at);
          assert.deepEqual(await p.evaluate(figuresBroken), [], at);
          assert.deepEqual(await p.evaluate(captionsBrokenInWords), [], at);
          assert.ok(await p.evaluate(() => document.documentElement.scrollWidth <= innerWidth), at);
        } finally {
          await p.close();
        }
      }
    });

  test('results are read, not typed; every field has a visible label, a decimal keypad, and an Enter that goes on',
    limit, async () => {
      const results = await page.$$eval('#hand [data-control]', (all) =>
        all.filter((e) => e.tagName === 'OUTPUT').map((e) => e.dataset.control));
      const described = await page.$eval('#description', (e) => JSON.parse(e.textContent).fields);
      const of = (kind) => described.filter((f) => f.kind === kind).map((f) => f.key).sort();
      assert.deepEqual(results.sort(), of('result'));
      const fields = await page.$$eval('#hand input', (inputs) => inputs.map((i) => ({
        name: i.dataset.control,
        labelled: i.labels.length === 1 && i.labels[0].getClientRects().length > 0,
        keypad: i.inputMode,
        enter: i.enterKeyHint,
      })));
      assert.deepEqual(fields.map((f) => f.name).sort(), of('input'));
      for (const [i, f] of fields.entries())
        assert.deepEqual(f, { name: f.name, labelled: true, keypad: 'decimal',
          enter: i === fields.length - 1 ? 'done' : 'next' });
      await tapOn(page)(`#c-${fields[0].name}`);
      for (const f of fields.slice(1)) {
        await page.keyboard.press('Enter');
        assert.equal(await page.evaluate(() => document.activeElement.dataset.control), f.name);
      }
      await page.keyboard.press('Enter');
      assert.ok(await page.evaluate(() => document.activeElement === document.body), 'the last one closes the keypad');
    });

  test('a caption: clicked in the desktop window it moves no focus; tapped in the hand\'s column, its field takes it',
    limit, async () => {
      for (const [viewport, expected] of [[desktop, '高'], [phone, '长']]) {
        const p = await openPage(viewport);
        try {
          await (viewport === phone ? tapOn(p) : (s) => p.click(s))('#c-高');
          await (viewport === phone ? tapOn(p) : (s) => p.click(s))('#c-标签1');
          assert.equal(await p.evaluate(() => document.activeElement.dataset.control), expected,
            `${viewport.width}x${viewport.height}`);
        } finally {
          await p.close();
        }
      }
    });

  test('turned or widened, the field being typed in keeps its text and focus; wide, the link bar is where the core puts it',
    limit, async () => {
      const focused = (p) => p.evaluate(() => [document.activeElement.dataset.control, document.activeElement.value]);
      // A phone turned on its side: the layout stays the hand's.
      const p = await openPage({ ...phone, width: 360, height: 640 });
      try {
        await typeTapped(p, '高', '12');
        await p.setViewport({ ...phone, width: 844, height: 390 });
        assert.deepEqual(await focused(p), ['高', '12']);
      } finally {
        await p.close();
      }
      // A narrow browser window made wide: the window's layout, the bar back on its line.
      const w = await openPage({ width: 600, height: 700 });
      try {
        await w.click('#c-高');
        await w.keyboard.type('12');
        await w.setViewport(desktop);
        await w.waitForFunction(() => document.body.classList.contains('desktop'));
        assert.deepEqual(await focused(w), ['高', '12']);
        assert.equal(await w.$eval('#c-简单超文本框1', (e) => e.style.getPropertyValue('--top')), '446px');
      } finally {
        await w.close();
      }
    });

  test('landscape phones and touch tablets get the layout for the hand, a mouse the window', touchScreens,
    async () => {
      for (const [size, layout] of [[{ ...phone, width: 932, height: 430 }, 'hand'],
        [{ ...phone, width: 1024, height: 768, deviceScaleFactor: 1 }, 'hand'], [{ width: 1280, height: 800 }, 'desktop']]) {
        await page.setViewport(size);
        await page.waitForFunction((l) => document.body.classList.contains(l), { timeout: 5000 }, layout);
      }
      await page.setViewport(phone);
    });

  test('both worked examples, tapped', limit, async () => {
    for (const example of cases.workedExamples) await fillAndPress(page, example, tapOn(page));
  });

  test('no sideways scrolling, at 390 and at 360 px', limit, async () => {
    for (const width of [390, 360]) {
      await page.setViewport({ ...phone, width });
      assert.ok(await page.evaluate(() => document.documentElement.scrollWidth <= innerWidth), `${width}`);
    }
    await page.setViewport(phone);
  });

  test('every touch target is at least 44 px, every number field opens a keypad', limit, async () => {
    const small = await page.evaluate(() =>
      [...document.querySelectorAll('button, input, .link, .picture')]
        .filter((e) => e.getClientRects().length > 0)
        .map((e) => [e.id || e.textContent, e.getBoundingClientRect()])
        .filter(([, r]) => r.width < 44 || r.height < 44)
        .map(([name, r]) => `${name} ${r.width}x${r.height}`));
    assert.deepEqual(small, []);
    // The window's fields are numbers; the quote's header is text, its validity days.
    const modes = await page.$$eval('#window input', (inputs) => [...new Set(inputs.map((i) => i.inputMode))]);
    assert.deepEqual(modes, ['decimal']);
    assert.equal(await page.$eval('#q-days', (i) => i.inputMode), 'numeric');
  });

  test('a screen reader names each control as the core says', chromiumOnly, async () => {
    for (const [name, said] of spokenNames)
      assert.equal(await accessibleName(page, name), said, name);
  });

  test('the link bar ticks only while it is in sight', limit, async () => {
    const p = await openPage({ ...phone, width: 360, height: 640 });
    try {
      const running = () => p.evaluate(() => window.__ticks.size);
      // At the page's top the bar is below the fold: no timer runs, and it stands still.
      await p.waitForFunction(() => window.__ticks.size === 0);
      const left = await barLeft(p);
      await p.evaluate(() => new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r))));
      assert.equal(await barLeft(p), left);
      // Scrolled to: both timers again, and it moves.
      await p.evaluate(() => scrollTo(0, document.documentElement.scrollHeight));
      await p.waitForFunction((l) => parseInt(document.getElementById('c-简单超文本框1').style
        .getPropertyValue('--left'), 10) < l, {}, left);
      assert.equal(await running(), 2);
      // Away again: stopped.
      await p.evaluate(() => scrollTo(0, 0));
      await p.waitForFunction(() => window.__ticks.size === 0);
    } finally {
      await p.close();
    }
  });

  test('a tap on a link opens it, and the bar keeps scrolling', limit, async () => {
    // Wait until the first link is in view, then tap it.
    await page.waitForFunction(
      () => document.querySelector('#c-简单超文本框1 .link').getBoundingClientRect().left > 20);
    const link = await page.$('#c-简单超文本框1 .link');
    await page.evaluate(() => (window.__opened = []));
    await link.tap();
    assert.deepEqual((await page.evaluate(() => window.__opened)).map((o) => o[0]), ['http://www.tolvenar.example/']);
    const left = await barLeft(page);
    await page.waitForFunction(
      (l) => parseInt(document.getElementById('c-简单超文本框1').style.getPropertyValue('--left'), 10) < l,
      {}, left);
  });

  test('no violation of WCAG 2.1 A and AA', limit, async () => {
    assert.deepEqual(await axeViolations(page), []);
  });
});

describe('handing the quote over', () => {
  const example = cases.workedExamples[0];
  // Prices no other figure shows by chance, and what the customer must never see.
  const { inputs: distinctive, secretsIn } = sellerSecrets(example);
  const figures = (page) => page.$$eval('#figures output', (all) => all.map((o) => o.value));
  async function quoted(page, inputs = example.inputs) {
    for (const [name, text] of Object.entries(inputs)) await typeTapped(page, name, text);
    await tapOn(page)(`#c-${example.button}`);
  }
  const prices = (page) => page.$eval('#description', (e) =>
    JSON.parse(e.textContent).fields.filter((f) => f.price).map((f) => f.key));
  const values = (page, keys) => page.evaluate((k) => k.map((key) => document.getElementById(`c-${key}`).value), keys);
  // What leaves the phone holds none of the seller's figures, names or values.
  async function holdsNoSellerFigure(page, what, output) {
    assert.deepEqual(secretsIn(output, await field(page, '成本')), [], `${what}: ${output}`);
  }
  const pictureShown = () => {
    const img = document.getElementById('quote-picture');
    return document.getElementById('quote').open && img.complete && img.naturalWidth > 0;
  };

  test('the address carries the customer\'s quote alone: opened elsewhere, that document, the same total',
    limit, async () => {
      const page = await openPage(phone);
      const fresh = await browser.createBrowserContext();
      try {
        const entries = await page.evaluate(() => history.length);
        await quoted(page, distinctive);
        const link = await page.evaluate(() => location.href);
        assert.match(link, /#preset=P10-4090&length=5&height=2&price=3000$/);
        await holdsNoSellerFigure(page, 'the link', link);
        assert.equal(await page.evaluate(() => history.length), entries);
        // Another phone with prices of its own kept: they are not mixed in.
        const seller = await openPage(phone, { within: fresh });
        await quoted(seller, { ...distinctive, 板单价: '1', 报价: '5' });
        await seller.close();
        const other = await openPage(phone, { within: fresh, at: link });
        assert.equal(await other.evaluate(() => document.body.classList.contains('received')), true);
        const shown = await other.$eval('#received-document', (e) => e.innerText);
        assert.match(shown, new RegExp(`工程总价：\\s*${example.results['总价']} 元`));
        assert.match(shown, /人民币贰万玖仟贰佰捌拾元整/);
        await holdsNoSellerFigure(page, 'the received document', shown);
        assert.equal(await other.$eval('#window', (e) => e.getClientRects().length), 0);
        // To the calculator: the size and price typed in, the phone's own prices, no figures yet.
        await tapOn(other)('#open-calculator');
        assert.deepEqual(await values(other, ['长', '高', '报价', '板单价']), ['5', '2', '3000', '1']);
        assert.equal(await field(other, '总价'), '');
        assert.equal(await other.evaluate(() => location.hash), '');
      } finally {
        await page.close();
        await fresh.close();
      }
    });

  test('a hostile or damaged address is ignored part by part, nothing run, nothing logged', limit,
    async () => {
      const fresh = await browser.createBrowserContext();
      try {
        const hostile = '#length=<img src=x onerror=window.__ran=1>&height=2&card=%E4%&price=1e9' +
          '&power=80&frame=10.5.5&javascript:alert(1)&date=<b>&preset=P10-4090&preset=P16-3590';
        const page = await openPage(phone, { within: fresh, at: address + hostile });
        assert.match(await page.$eval('#received-document', (e) => e.innerText), /P10 4090边框/);
        assert.equal(await page.$eval('#received-document', (e) => e.querySelector('b, img')), null);
        await tapOn(page)('#open-calculator');
        assert.deepEqual(await values(page, ['长', '高', '控制卡', '报价', '电源单价', '边框单价']),
          ['', '2', '', '', '', '']);
        assert.equal(await page.evaluate(() => window.__ran), undefined);
        const tooLong = await openPage(phone, { within: fresh, at: `${address}#preset=P10-4090&height=${'9'.repeat(3200)}` });
        assert.equal(await tooLong.$eval('#received', (e) => e.hidden), true);
        assert.deepEqual(await values(tooLong, ['高']), ['']);
      } finally {
        await fresh.close();
      }
    });

  test('分享报价 and 复制文字 give the customer\'s quote alone, never figures of inputs since changed',
    limit, async () => {
      const page = await openPage(phone);
      try {
        await page.evaluate(recordOutputs);
        // Before any preset: what to do first, beside the button, in sight.
        await tapOn(page)('#summary-share');
        const texts = await page.$eval('#description', (e) => JSON.parse(e.textContent).texts);
        const first = await page.$eval('#summary-note', (e) => [e.textContent, e.getBoundingClientRect().bottom <= innerHeight]);
        assert.deepEqual(first, [texts.first, true]);
        await quoted(page, distinctive);
        const margin = Number(example.results['总价']) - Number(await field(page, '成本'));
        assert.equal(await page.$eval('#h-margin', (o) => o.value), String(Number(margin.toFixed(6))));
        await tapOn(page)('#summary-share');
        await page.waitForFunction(pictureShown);
        const [width, shown] = await page.$eval('#quote-picture', (i) => [i.naturalWidth, i.getBoundingClientRect().width]);
        assert.ok(width >= 300 * 2 && shown >= 250, `${width} pixels, shown ${shown}`);
        const drawn = (await page.evaluate(() => window.__drawn)).join('\n');
        assert.match(drawn, new RegExp(`工程总价：${example.results['总价']} 元`));
        await holdsNoSellerFigure(page, 'the picture', drawn);
        await page.click('#quote-copy');
        await page.waitForFunction(() => window.__copied);
        const copied = await page.evaluate(() => window.__copied);
        assert.match(copied, new RegExp(`工程总价：${example.results['总价']} 元\n大写：人民币`));
        await holdsNoSellerFigure(page, 'the copied text', copied);
        assert.notEqual(await page.$eval('#quote-note', (e) => e.textContent), '');
        await page.click('#quote-close');
        assert.equal(await page.$eval('#quote', (d) => d.open), false);
        // The length changed, no new tap: the figures are marked, and nothing is handed over.
        await typeTapped(page, '长', '6');
        assert.equal(await page.$eval('#summary', (e) => e.classList.contains('stale')), true);
        await page.evaluate(() => (window.__copied = null));
        await tapOn(page)('#summary-share');
        assert.equal(await page.$eval('#quote', (d) => d.open), false);
        assert.notEqual(await page.$eval('#summary-note', (e) => e.textContent), '');
        await tapOn(page)('#copy');
        assert.equal(await page.evaluate(() => window.__copied), null);
        // Tapped again: the 6 m screen's quote.
        await tapOn(page)(`#c-${example.button}`);
        await tapOn(page)('#copy');
        await page.waitForFunction(() => window.__copied);
        assert.match(await page.evaluate(() => window.__copied), new RegExp(`工程总价：${await field(page, '总价')} 元`));
        assert.notEqual(await field(page, '总价'), example.results['总价']);
      } finally {
        await page.close();
      }
    });

  test('the quote\'s picture fills the width upright and the height on its side, no text under 12 px, its top in sight',
    limit, async () => {
      for (const size of [{ width: 360, height: 640 }, { width: 640, height: 360 }]) {
        const page = await openPage({ ...phone, ...size });
        try {
          await quoted(page);
          await tapOn(page)('#summary-share');
          await page.waitForFunction(pictureShown);
          // The picture is drawn 360 CSS px wide, its smallest text 14 px.
          const shown = await page.$eval('#quote-picture', (i) => {
            const r = i.getBoundingClientRect();
            return { width: r.width, inSight: r.top >= 0 && r.top < innerHeight / 4 };
          });
          const at = `${size.width}x${size.height}`;
          assert.ok(shown.width * 14 / 360 >= 12, `${at}: ${shown.width} px wide`);
          assert.ok(shown.inSight, at);
        } finally {
          await page.close();
        }
      }
    });

  test('the quote\'s header: typed beside the picture, the seller\'s kept, carried by the link, printed on one A4 page',
    limit, async () => {
      const fresh = await browser.createBrowserContext();
      try {
        const page = await openPage(phone, { within: fresh });
        await page.evaluate(recordOutputs);
        await page.evaluate(() => (window.print = () => (window.__printed = true)));
        await quoted(page, distinctive);
        await tapOn(page)('#summary-share');
        await page.waitForFunction(pictureShown);
        await page.click('#mine');
        for (const [id, text] of [['customer', '华新商场'], ['company', '光彩屏业'], ['contact', '王工'],
          ['phone', '13800000000'], ['days', '7'], ['remarks', '含安装']]) {
          await page.click(`#q-${id}`);
          await page.keyboard.type(text);
        }
        await page.select('#q-tax', '1');
        const date = await page.evaluate(() => new Date().toISOString().slice(0, 10).replace(/-/g, ''));
        const header = ['光彩屏业', '联系人：王工 13800000000', '客户：华新商场', `报价编号：${date}-001`,
          '有效期至：', '税费：含税', '备注：含安装'];
        // The last picture drawn holds every line typed.
        await page.waitForFunction((lines) => {
          const last = window.__drawn.slice(window.__drawn.lastIndexOf('报价单')).join('\n');
          return lines.every((line) => last.includes(line));
        }, { timeout: 5000 }, header).catch(async (e) =>
          assert.fail(`${e}: ${(await page.evaluate(() => window.__drawn)).slice(-16).join(' | ')}`));
        const drawn = (await page.evaluate(() => window.__drawn)).join('\n');
        await holdsNoSellerFigure(page, 'the picture', drawn);
        const link = await page.evaluate(() => location.href);
        assert.match(link, /customer=%E5%8D%8E/);
        await holdsNoSellerFigure(page, 'the link', link);
        // Printed: the document alone, on one A4 page (print media are emulated by Chromium
        // alone).
        await page.click('#quote-print');
        assert.equal(await page.evaluate(() => window.__printed), true);
        if (engine === 'chromium') await page.emulateMediaType('print');
        const printed = await page.evaluate(() => ({
          text: document.getElementById('print').innerText,
          shown: [...document.querySelectorAll('main > *, body > :not(main)')]
            .filter((e) => e.getClientRects().length).map((e) => e.id || e.tagName),
        }));
        if (engine === 'chromium') assert.deepEqual(printed.shown, ['print']);
        for (const line of [...header, `工程总价：${example.results['总价']} 元`])
          assert.ok(printed.text.replace(/：\n/g, '：').includes(line), `the printed page lacks ${line}`);
        await holdsNoSellerFigure(page, 'the printed page', printed.text);
        if (engine === 'chromium') {
          const pdf = Buffer.from(await page.pdf({ format: 'A4' })).toString('latin1');
          assert.equal(pdf.match(/\/Type\s*\/Page[^s]/g)?.length, 1);
          await page.emulateMediaType(null);
        }
        // Opened elsewhere: the same header; on this phone, the seller's own kept, the next number.
        const other = await openPage(phone, { within: await browser.createBrowserContext(), at: link });
        const shown = await other.$eval('#received-document', (e) => e.innerText.replace(/：\n/g, '：'));
        for (const line of header) assert.ok(shown.includes(line), `the received quote lacks ${line}`);
        await other.browserContext().close();
        const again = await openPage(phone, { within: fresh });
        await quoted(again);
        await tapOn(again)('#summary-share');
        await again.waitForFunction(pictureShown);
        assert.deepEqual(await values(again, ['长']), ['5']);
        assert.deepEqual(await again.evaluate(() => ['company', 'phone', 'days', 'tax', 'customer']
          .map((id) => document.getElementById(`q-${id}`).value)), ['光彩屏业', '13800000000', '7', '1', '']);
        assert.match(await again.evaluate(() => location.hash), new RegExp(`number=${date}-002`));
      } finally {
        await fresh.close();
      }
    });

  test('quotes handed over are kept: newest first, opened again, copied as new, deleted, moved by a file',
    limit, async () => {
      const first = await browser.createBrowserContext();
      const second = await browser.createBrowserContext();
      const files = mkdtempSync(join(tmpdir(), 'parvelo-files-'));
      // What the page saves as a file, by its type.
      const keepFiles = () => {
        window.__files = {};
        const make = URL.createObjectURL;
        URL.createObjectURL = (blob) => {
          // Decoded with any byte order mark kept, as a spreadsheet sees it.
          if (blob.type.startsWith('text/')) blob.arrayBuffer().then((bytes) =>
            (window.__files[blob.type.split(';')[0]] = new TextDecoder('utf-8', { ignoreBOM: true }).decode(bytes)));
          return make(blob);
        };
        // The names they are saved under.
        window.__names = [];
        const click = HTMLAnchorElement.prototype.click;
        HTMLAnchorElement.prototype.click = function () {
          if (this.download) window.__names.push(this.download);
          return click.call(this);
        };
      };
      const listed = (page) => page.$$eval('#records-list li p', (all) => all.map((p) => p.textContent));
      try {
        const page = await openPage(phone, { within: first });
        await page.evaluate(recordOutputs);
        await quoted(page, distinctive);
        await tapOn(page)('#copy');
        await typeTapped(page, '长', '6');
        await tapOn(page)(`#c-${example.button}`);
        await tapOn(page)('#summary-share');
        await page.waitForFunction(pictureShown);
        await page.click('#q-customer');
        await page.keyboard.type('李');
        await page.waitForFunction(() => window.__drawn.includes('客户：李'));
        await page.click('#quote-close');
        await tapOn(page)('#records');
        const date = await page.evaluate(() => new Date().toISOString().slice(0, 10));
        const number = date.replace(/-/g, '');
        const two = [`${number}-002 · ${date} · 李 · 35040 元`, `${number}-001 · ${date} · （未填客户） · 29280 元`];
        assert.deepEqual(await listed(page), two);
        // Kept across a visit; opened again, it is the quote held, under its number.
        const again = await openPage(phone, { within: first });
        await again.evaluate(keepFiles);
        await tapOn(again)('#records');
        assert.deepEqual(await listed(again), two);
        await again.$$eval('#records-list li', (all) => all[1].querySelector('button').click());
        await again.waitForFunction(() => document.getElementById('quote').open);
        assert.deepEqual(await values(again, ['长', '板单价']), ['5', distinctive['板单价']]);
        assert.match(await again.evaluate(() => location.hash), new RegExp(`number=${number}-001`));
        await again.click('#quote-close');
        await tapOn(again)('#records');
        await again.click('#export-backup');
        await again.click('#export-csv');
        await again.waitForFunction(() => window.__files['text/plain'] && window.__files['text/csv']);
        const saved = await again.evaluate(() => window.__files);
        assert.deepEqual(await again.evaluate(() => window.__names), ['报价备份.txt', '报价记录.csv']);
        assert.match(saved['text/csv'], /^\uFEFF报价编号,/);
        assert.ok(saved['text/csv'].includes(`${number}-002,${date},`), saved['text/csv']);
        await holdsNoSellerFigure(again, 'the table', saved['text/csv']);
        writeFileSync(join(files, 'backup.txt'), saved['text/plain']);
        writeFileSync(join(files, 'damaged.txt'), saved['text/plain'].slice(0, 60));
        // Deleted.
        await again.$$eval('#records-list li', (all) => all[0].querySelectorAll('button')[2].click());
        assert.deepEqual(await listed(again), two.slice(1));
        // Another phone: a damaged file changes nothing and says why; the backup brings both.
        const other = await openPage(phone, { within: second });
        await tapOn(other)('#records');
        assert.deepEqual(await listed(other), []);
        await (await other.$('#import-file')).uploadFile(join(files, 'damaged.txt'));
        await other.waitForFunction(() => document.getElementById('records-note').textContent);
        assert.match(await other.$eval('#records-note', (e) => e.textContent), /不完整/);
        assert.deepEqual(await listed(other), []);
        await (await other.$('#import-file')).uploadFile(join(files, 'backup.txt'));
        await other.waitForFunction(() => document.querySelectorAll('#records-list li').length === 2);
        assert.deepEqual(await listed(other), two);
      } finally {
        await first.close();
        await second.close();
        rmSync(files, { recursive: true, force: true });
      }
    });

  test('with no clipboard, the text to copy is selected in the dialog, in sight', limit, async () => {
    const page = await openPage(phone);
    try {
      await page.evaluate(() => {
        if (navigator.clipboard) navigator.clipboard.writeText = () => Promise.reject(new DOMException('no', 'NotAllowedError'));
      });
      await quoted(page);
      await tapOn(page)('#copy');
      await page.waitForFunction(() => document.getElementById('quote').open);
      const box = await page.$eval('#quote-text', (e) => {
        const r = e.getBoundingClientRect();
        return { text: e.value, selected: e.selectionEnd - e.selectionStart, inSight: r.top >= 0 && r.bottom <= innerHeight };
      });
      assert.match(box.text, /工程总价：29280 元/);
      assert.equal(box.selected, box.text.length);
      assert.equal(box.inSight, true);
    } finally {
      await page.close();
    }
  });

  test('a preset tapped before the program has started is answered once it has, on what was typed',
    limit, async () => {
    // A price kept on this phone from before: what is typed by the start is not replaced.
    const fresh = await browser.createBrowserContext();
    const seller = await openPage(phone, { within: fresh });
    await quoted(seller, { ...example.inputs, 报价: '5' });
    await seller.close();
    const page = await fresh.newPage();
    try {
      await page.evaluateOnNewDocument(holdProgram);
      await page.setViewport(phone);
      await page.goto(address, { waitUntil: 'load' });
      for (const [name, text] of Object.entries({ 长: '5', 高: '2', 报价: '3000' })) {
        await page.focus(`#c-${name}`);
        await page.keyboard.type(text);
      }
      await page.$eval(`#c-${example.button}`, (e) => e.scrollIntoView({ block: 'center' }));
      await page.tap(`#c-${example.button}`);
      assert.equal(await page.evaluate(() => document.body.classList.contains('open')), false);
      await page.evaluate(() => window.__release());
      await page.waitForFunction(() => document.getElementById('c-总价').value === '29280');
    } finally {
      await fresh.close();
    }
  });

  test('prices come back on a bare visit, until 清除价格 forgets them; refused storage changes nothing else',
    limit, async () => {
      const fresh = await browser.createBrowserContext();
      try {
        const page = await openPage(phone, { within: fresh });
        await quoted(page);
        const keys = await prices(page);
        const again = await openPage(phone, { within: fresh });
        assert.deepEqual(await values(again, keys), keys.map((k) => example.inputs[k]));
        assert.deepEqual(await values(again, ['长', '高']), ['', '']);
        await tapOn(again)('#forget');
        assert.deepEqual(await values(again, keys), keys.map(() => ''));
        const third = await openPage(phone, { within: fresh });
        assert.deepEqual(await values(third, keys), keys.map(() => ''));
        // A private window's storage: every use of it throws.
        const refused = await fresh.newPage();
        await refused.evaluateOnNewDocument(() =>
          Object.defineProperty(window, 'localStorage', { get() { throw new DOMException('refused', 'SecurityError'); } }));
        await refused.setViewport(phone);
        await refused.goto(address);
        await refused.waitForFunction(() => document.body.classList.contains('open'));
        await quoted(refused);
        assert.equal(await field(refused, '总价'), example.results['总价']);
      } finally {
        await fresh.close();
      }
    });
});

const controlled = (page) =>
  page.evaluate(async () => {
    await navigator.serviceWorker.ready;
    if (!navigator.serviceWorker.controller)
      await new Promise((r) => navigator.serviceWorker.addEventListener('controllerchange', r));
    return caches.keys();
  });

describe('without a network', () => {
  test('a new build replaces the old cache on the next visit', limit, async () => {
    const page = await openPage(desktop);
    const [old] = await controlled(page);
    assert.match(old, /^parvelo-/);
    appendFileSync(join(site, 'index.html'), '<!-- the next build -->\n');
    const worker = join(site, 'sw.js');
    writeFileSync(worker, readFileSync(worker, 'utf8').replace(old, 'parvelo-next'));
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(async () => (await caches.keys()).join() === 'parvelo-next');
    const kept = await page.evaluate(async () => (await caches.match('./')).text());
    assert.match(kept, /the next build/);
    await page.close();
  });

  test('loaded once, it loads again and computes with the server gone', limit, async () => {
    const page = await openPage(desktop);
    await controlled(page);
    server.kill();
    await new Promise((r) => server.once('exit', r));
    await page.reload({ waitUntil: 'load' });
    await page.waitForFunction(() => document.body.classList.contains('open'));
    await fillAndPress(page, cases.workedExamples[0], (s) => page.click(s));
    await page.close();
  });
});

test('no page logged a message or loaded anything from elsewhere', () => {
  assert.deepEqual(problems, []);
});
