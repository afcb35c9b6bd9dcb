// The web page in Debian's WebKitGTK, the engine of the sellers' iPhones, through
// WebKitWebDriver: the cases every front-end passes, typed and clicked as a user does.
//   PARVELO_SITE=build-web/site PARVELO_CASES=cases.json scripts/with-xvfb node --test …
import { mkdtempSync, readFileSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { serveSite } from '../support/chromium.mjs';
import { launchWebKit } from '../support/webdriver.mjs';
import { untilControlled } from '../support/board_example.mjs';
import { captionsWiderThanTheirFont } from '../support/captions.mjs';
import { captionsBrokenInWords, inSight, resultsCut } from '../support/hand_checks.mjs';
import { recordOutputs, sellerSecrets } from '../support/seller_secrets.mjs';

const cases = JSON.parse(readFileSync(process.env.PARVELO_CASES, 'utf8'));
const limit = { timeout: 60000 };
let server, address, page;

const field = (name) => page.evaluate('return document.getElementById(arguments[0]).value', `c-${name}`);
// A button of the board types' row is that row.
const focused = () => page.evaluate(
  "const e = document.activeElement; return e.closest('#boards') ? 'boards' : e.dataset.control ?? e.id");
// Every message the page's script logs, kept where the suite can read it.
const keepMessages = `
  window.__messages = [];
  for (const type of ['log', 'info', 'warn', 'error', 'debug'])
    console[type] = (...args) => window.__messages.push(type + ': ' + args.join(' '));
  addEventListener('error', (e) => window.__messages.push('error: ' + e.message));`;

async function open() {
  await page.goto(address);
  // Shown, and given the focus it starts with, which comes with the first frame.
  await page.waitFor("return document.body.classList.contains('open') && document.activeElement !== document.body");
  await page.evaluate(keepMessages);
}

async function typeInto(name, text) {
  await page.click(`#c-${name}`);
  await page.evaluate('document.activeElement.select()');
  await page.press(text);
}

before(async () => {
  ({ server, address } = await serveSite(process.env.PARVELO_SITE));
  page = await launchWebKit();
  await page.setSize(1280, 800); // the desktop window's layout
  await open();
});

after(async () => {
  await page?.close();
  server?.kill();
});

test('what is typed, and what the estimate writes, is drawn in its box', limit, async () => {
  // A box's pixels change with its text: an engine that lays the text out of sight keeps
  // them as they were. Shots after the page has drawn (two frames).
  const drawn = 'return new Promise((r) => requestAnimationFrame(() => requestAnimationFrame(r)))';
  const boxes = ['长', '总价'];
  await page.evaluate(drawn);
  const empty = [];
  for (const name of boxes) empty.push(await page.pixelsOf(`#c-${name}`));
  await typeInto('长', '5');
  await typeInto('高', '2');
  await typeInto('报价', '800');
  await page.click('#c-按钮1');
  await page.evaluate(drawn);
  for (const [i, name] of boxes.entries())
    assert.ok(!(await page.pixelsOf(`#c-${name}`)).equals(empty[i]), `${name}: its text is not drawn`);
});

test('the banner is drawn from its JPEG by the browser, at its box\'s top left', limit, async () => {
  // The picture's 75 rows are drawn; the box's last two show the window behind.
  const alpha = (y) => `document.querySelector('#c-图片框1 canvas').getContext('2d').getImageData(0, ${y}, 1, 1).data[3]`;
  await page.waitFor(`return ${alpha(74)} > 0`);
  assert.equal(await page.evaluate(`return ${alpha(75)}`), 0);
});

test('every caption is drawn as wide as its font says', limit, async () => {
  await page.evaluate('return document.fonts.ready.then(() => true)');
  assert.deepEqual(await page.evaluate(`return (${captionsWiderThanTheirFont})()`), []);
});

test('both worked examples, typed and clicked', limit, async () => {
  for (const example of cases.workedExamples) {
    for (const [name, text] of Object.entries(example.inputs)) await typeInto(name, text);
    await page.click(`#c-${example.button}`);
    for (const [name, text] of Object.entries(example.results))
      assert.equal(await field(name), text, `${example.button} ${name}`);
  }
});

test('Tab and Shift+Tab follow the fixed order both ways, the tools around the window after it', limit, async () => {
  const hidden = await page.evaluate(
    'return [...document.querySelectorAll("[data-control]")].filter((e) => e.hidden).map((e) => e.dataset.control)');
  const described = JSON.parse(await page.evaluate('return document.getElementById("description").textContent'));
  // The phone's share button, under its figures, is not drawn on the desktop.
  const tools = described.around.filter((name) => name !== 'summary-share');
  assert.deepEqual(await page.evaluate(
    'return arguments[0].filter((n) => document.getElementById(n).getClientRects().length > 0)', described.around), tools);
  const order = described.tabs.filter((name) => !hidden.includes(name)).concat(tools);
  await page.click('#c-按钮1');
  for (let i = 1; i <= order.length; ++i) {
    await page.press('Tab');
    assert.equal(await focused(), order[i % order.length], `Tab ${i}`);
  }
  for (let i = order.length - 1; i >= 0; --i) {
    await page.press('+Shift', 'Tab');
    assert.equal(await focused(), order[i], `Shift+Tab to ${i}`);
  }
});

test('the quote\'s dialog keeps Tab within it; Escape closes it and gives the focus back', limit, async () => {
  const example = cases.workedExamples[0];
  for (const [name, text] of Object.entries(example.inputs)) await typeInto(name, text);
  await page.click(`#c-${example.button}`);
  await page.evaluate('document.getElementById("share").focus()');
  await page.press('Enter');
  await page.waitFor("return document.getElementById('quote').open");
  await page.evaluate('document.getElementById("quote-close").focus()');
  await page.press('Tab');
  assert.equal(await focused(), 'q-customer');
  await page.press('+Shift', 'Tab');
  assert.equal(await focused(), 'quote-close');
  await page.press('Escape');
  await page.waitFor("return !document.getElementById('quote').open");
  assert.equal(await focused(), 'share');
});

test("the window's keys move the focus as the core says", limit, async () => {
  // Round from the last control, a page goes on to its tools (the Tab test above).
  for (const c of cases.keys.filter((k) => !k.wraps)) {
    await page.evaluate('document.getElementById(arguments[0]).focus()', `c-${c.focus}`);
    await (c.shift ? page.press('+Shift', c.key) : page.press(c.key));
    assert.equal(await focused(), c.after, `${c.focus} ${c.shift ? 'shift ' : ''}${c.key}`);
  }
});

test('an edit box entered by Tab has its text selected: what is typed replaces it', limit, async () => {
  for (const entry of cases.tabEntries) {
    await page.evaluate('document.getElementById(arguments[0]).value = "12.5"', `c-${entry.to}`);
    await page.click(`#c-${entry.from}`);
    await (entry.forward ? page.press('Tab') : page.press('+Shift', 'Tab'));
    assert.equal(await focused(), entry.to);
    await page.press('7');
    assert.equal(await field(entry.to), '7', entry.from);
  }
});

test('a result longer than its box shows its beginning', limit, async () => {
  const c = cases.longResult;
  for (const [name, text] of Object.entries(c.inputs)) await typeInto(name, text);
  await page.click(`#c-${c.button}`);
  assert.deepEqual(
    await page.evaluate('const e = document.getElementById(arguments[0]); return [e.scrollWidth > e.clientWidth, e.scrollLeft]', `c-${c.field}`),
    [true, 0]);
});

test('the link bar moves 5 px a tick', limit, async () => {
  const left = 'return parseInt(document.getElementById("c-简单超文本框1").style.getPropertyValue("--left"), 10)';
  const start = await page.evaluate(left);
  await page.waitFor(`${left} <= arguments[0] - 15`, 10000, start);
  const lefts = [await page.evaluate(left)];
  while (lefts.length < 3) {
    await page.waitFor(`${left} !== arguments[0]`, 5000, lefts.at(-1));
    lefts.push(await page.evaluate(left));
  }
  // Each step of 5 px (a slow machine may show two ticks at once).
  for (let i = 1; i < lefts.length; ++i) assert.equal((lefts[i - 1] - lefts[i]) % 5, 0);
});

// A phone's screen: the window made as small, the page opened again in it.
async function openAt(width, height) {
  await page.setSize(width, height);
  await page.waitFor('return innerWidth < 920');
  await open();
}

// A tap on a control brought to the middle of the screen, clear of the figures at its foot.
async function tap(name) {
  await page.evaluate('document.getElementById(arguments[0]).scrollIntoView({ block: "center" })', `c-${name}`);
  await page.click(`#c-${name}`);
}

test('on a phone: opens at its top, a tapped preset brings cost and price in sight, every digit shown',
  limit, async () => {
    const example = cases.workedExamples[0];
    try {
      for (const [width, height] of [[360, 640], [375, 667], [844, 390]]) {
        const at = `${width}x${height}`;
        await openAt(width, height);
        const start = await page.evaluate(`return (${inSight})()`);
        assert.equal(start.scrolled, 0, at);
        assert.equal(start.ring, false, at);
        for (const [name, text] of Object.entries(example.inputs)) {
          await tap(name);
          await page.evaluate('document.activeElement.select()');
          await page.press(text);
        }
        // The preset just in sight at the screen's foot: the figures come into sight by the tap.
        await page.evaluate('document.getElementById(arguments[0]).scrollIntoView({ block: "end" })', `c-${example.button}`);
        await page.click(`#c-${example.button}`);
        await page.evaluate('return new Promise((frame) => requestAnimationFrame(() => frame(true)))');
        const keys = JSON.parse(await page.evaluate('return document.getElementById("description").textContent')).headline;
        assert.deepEqual((await page.evaluate(`return (${inSight})()`)).headline,
          keys.map((key) => [example.results[key], true]), at);
        assert.deepEqual(await page.evaluate(`return (${resultsCut})()`), [], at);
        assert.deepEqual(await page.evaluate(`return (${captionsBrokenInWords})()`), [], at);
      }
    } finally {
      await page.setSize(1280, 800);
      await open();
    }
  });

test('a quote: its link, picture and text hold the customer\'s quote alone; opened in another browser, the same total; prices kept',
  limit, async () => {
    const example = cases.workedExamples[0];
    const { inputs, secretsIn } = sellerSecrets(example);
    await openAt(360, 640);
    const other = await launchWebKit();
    try {
      await page.evaluate(recordOutputs);
      for (const [name, text] of Object.entries(inputs)) {
        await tap(name);
        await page.evaluate('document.activeElement.select()');
        await page.press(text);
      }
      await tap(example.button);
      const cost = await field('成本');
      const link = await page.evaluate('return location.href');
      assert.match(link, /#preset=/);
      assert.deepEqual(secretsIn(link, cost), [], link);
      await other.goto(link);
      await other.waitFor("return document.body.classList.contains('received')");
      const received = await other.evaluate('return document.getElementById("received-document").innerText');
      assert.match(received, new RegExp(`工程总价：\\s*${example.results['总价']} 元`));
      assert.deepEqual(secretsIn(received, cost), [], received);
      await page.evaluate('document.getElementById("summary-share").click()');
      await page.waitFor(`const i = document.getElementById('quote-picture');
        return document.getElementById('quote').open && i.complete && i.naturalWidth >= 600`);
      const drawn = (await page.evaluate('return window.__drawn')).join('\n');
      assert.match(drawn, new RegExp(`工程总价：${example.results['总价']} 元`));
      assert.deepEqual(secretsIn(drawn, cost), [], drawn);
      // Copied: to the clipboard, or, where the page may not write it, selected in the dialog.
      await page.evaluate('document.getElementById("quote-copy").click()');
      await page.waitFor('return window.__copied || !document.getElementById("quote-text").hidden');
      const copied = await page.evaluate('return window.__copied ?? document.getElementById("quote-text").value');
      assert.match(copied, new RegExp(`工程总价：${example.results['总价']} 元`));
      assert.deepEqual(secretsIn(copied, cost), [], copied);
      await page.evaluate('document.getElementById("quote").close()');
      // A bare visit: the prices come back, the size does not.
      await page.goto(address);
      await page.waitFor("return document.body.classList.contains('open')");
      assert.deepEqual(await page.evaluate('return ["控制卡", "报价", "长"].map((k) => document.getElementById("c-" + k).value)'),
        [inputs['控制卡'], inputs['报价'], '']);
    } finally {
      await other.close();
      await page.setSize(1280, 800);
      await open();
    }
  });

test('a kept quote: exported as a backup, imported on another browser, the same list', limit, async () => {
  const example = cases.workedExamples[0];
  const other = await launchWebKit();
  const files = mkdtempSync(join(tmpdir(), 'parvelo-backup-'));
  const listed = (on) => on.evaluate('return [...document.querySelectorAll("#records-list li p")].map((p) => p.textContent)');
  try {
    for (const [name, text] of Object.entries(example.inputs)) await typeInto(name, text);
    await page.click(`#c-${example.button}`);
    // Shared, then closed: kept.
    await page.click('#share');
    await page.waitFor("return document.getElementById('quote').open");
    await page.click('#quote-close');
    // What the page saves as a file, caught as the browser is handed it.
    await page.evaluate(`window.__backup = null;
      const make = URL.createObjectURL;
      URL.createObjectURL = (blob) => {
        if (blob.type.startsWith('text/plain')) blob.text().then((t) => (window.__backup = t));
        return make(blob);
      };`);
    await page.click('#records');
    await page.waitFor("return document.querySelectorAll('#records-list li').length > 0");
    const kept = await listed(page);
    await page.click('#export-backup');
    await page.waitFor('return window.__backup !== null');
    writeFileSync(join(files, 'backup.txt'), await page.evaluate('return window.__backup'));
    await page.click('#records-close');

    await other.goto(address);
    await other.waitFor("return document.body.classList.contains('open')");
    await other.click('#records');
    await other.waitFor("return document.getElementById('records-dialog').open");
    assert.deepEqual(await listed(other), []);
    await other.upload('#import-file', join(files, 'backup.txt'));
    await other.waitFor("return document.querySelectorAll('#records-list li').length > 0");
    assert.deepEqual(await listed(other), kept);
  } finally {
    await other.close();
    rmSync(files, { recursive: true, force: true });
    await open();
  }
});

test('loaded once, it loads again and computes with the server gone', limit, async () => {
  await page.evaluate(`window.__kept = false; (async () => { ${untilControlled} window.__kept = true; })()`);
  await page.waitFor('return window.__kept', 30000);
  server.kill();
  await new Promise((r) => server.once('exit', r));
  await open();
  const example = cases.workedExamples[0];
  for (const [name, text] of Object.entries(example.inputs)) await typeInto(name, text);
  await page.click(`#c-${example.button}`);
  assert.equal(await field('总价'), example.results['总价']);
});

test('no script logged a message', limit, async () => {
  assert.deepEqual(await page.evaluate('return window.__messages'), []);
});
