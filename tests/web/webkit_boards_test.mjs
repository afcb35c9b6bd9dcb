// The board types in Debian's WebKitGTK, the engine of the sellers' iPhones, on a 360 px
// phone: the company's list served with the page, a type defined (a wrong field refused
// beside it), its configuration and the customer's resolution, kept over a reload, moved to
// another browser by a file, and the company's list there with the server gone.
//   PARVELO_SITE=build-web/site scripts/with-xvfb node --test tests/web/webkit_boards_test.mjs
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { serveSite } from '../support/chromium.mjs';
import { launchWebKit } from '../support/webdriver.mjs';
import { companyList, companyTypes, configuration, p25, screen, untilControlled } from '../support/board_example.mjs';

const limit = { timeout: 90000 };

let site, server, address, page;

const opened = "return document.body.classList.contains('open')";
const buttons = (on, list) =>
  on.evaluate(`return [...document.querySelectorAll('#${list} [data-board]')].map((b) => b.textContent)`);
const press = (on, css) => on.evaluate('document.querySelector(arguments[0]).click()', css);

// Typed into the form and saved: what the form then says beside each field.
async function define(on, type) {
  await press(on, '#boards-open');
  await on.waitFor("return document.getElementById('boards-dialog').open");
  for (const [field, text] of Object.entries(type)) {
    await on.click(`#b-${field}`);
    await on.evaluate('document.activeElement.select()');
    await on.press(text);
  }
  await press(on, '#board-save');
  return on.evaluate(`return Object.fromEntries([...document.querySelectorAll('.field-note')]
    .filter((n) => n.textContent).map((n) => [n.id.slice(2, -5), n.textContent]))`);
}

before(async () => {
  site = mkdtempSync(join(tmpdir(), 'parvelo-webkit-boards-'));
  cpSync(process.env.PARVELO_SITE, site, { recursive: true });
  cpSync(companyList, join(site, 'boards.json'));
  ({ server, address } = await serveSite(site));
  page = await launchWebKit();
});

after(async () => {
  await page?.close();
  server?.kill();
  rmSync(site, { recursive: true, force: true });
});

// On the phone, then on the desktop page, each its own type.
for (const [width, height, name] of [[360, 640, 'P2.5'], [1280, 800, 'P2.5 桌面']]) {
  test(`${width}x${height}: the company's list and a type of the seller's, its configuration and the customer's quote`,
    limit, async () => {
    await page.setSize(width, height);
    await page.goto(address);
    await page.waitFor(opened);
    assert.equal(await page.evaluate("return document.body.classList.contains('desktop')"), width > 920);
    await page.waitFor("return !document.getElementById('company-boards').hidden");
    assert.deepEqual(await buttons(page, 'company-boards'), companyTypes);

    const before = await buttons(page, 'own-boards');
    assert.deepEqual(await define(page, { ...p25, name, width: '5' }), { width: '宽（毫米）须在 10 到 2000 之间' });
    assert.deepEqual(await buttons(page, 'own-boards'), before);
    assert.deepEqual(await define(page, { ...p25, name }), {});
    assert.deepEqual(await buttons(page, 'own-boards'), [...before, name]);
    await press(page, '#boards-close');

    for (const [field, text] of Object.entries(screen)) {
      await page.click(`#c-${field}`);
      await page.evaluate('document.activeElement.select()');
      await page.press(text);
    }
    await page.click(`[data-board="${name}"]`);
    assert.equal(await page.evaluate("return document.getElementById('c-总价').value"), '34560');
    assert.deepEqual(await page.evaluate(`return [...document.querySelectorAll('#configuration dt')]
      .map((t) => [t.textContent, t.nextElementSibling.textContent])`), configuration);

    const link = await page.evaluate('return location.hash');
    await page.goto(`${address}${link}`);
    await page.waitFor(opened);
    const received = await page.evaluate("return document.getElementById('received-document').innerText");
    assert.match(received, /分辨率：1920 × 960（共 1843200 像素）/);
    assert.doesNotMatch(received, /接收卡|成本|811/);

    // Kept over a reload.
    await page.goto(address);
    await page.waitFor(opened);
    assert.deepEqual(await buttons(page, 'own-boards'), [...before, name]);
  });
}

test('exported, imported on another browser; the company\'s list there offline', limit, async () => {
  const files = mkdtempSync(join(tmpdir(), 'parvelo-boards-file-'));
  const other = await launchWebKit();
  try {
    await page.evaluate(`window.__list = null;
      const make = URL.createObjectURL;
      URL.createObjectURL = (blob) => (blob.text().then((t) => (window.__list = t)), make(blob));`);
    await press(page, '#boards-export');
    await page.waitFor('return window.__list !== null');
    writeFileSync(join(files, 'boards.json'), await page.evaluate('return window.__list'));

    await other.setSize(360, 640);
    await other.goto(address);
    await other.waitFor(opened);
    assert.deepEqual(await buttons(other, 'own-boards'), []);
    await other.upload('#boards-import', join(files, 'boards.json'));
    await other.waitFor("return document.querySelectorAll('#own-boards [data-board]').length > 0");
    assert.deepEqual(await buttons(other, 'own-boards'), ['P2.5', 'P2.5 桌面']);

    await other.evaluate(`window.__kept = false; (async () => { ${untilControlled} window.__kept = true; })()`);
    await other.waitFor('return window.__kept', 30000);
    server.kill();
    await new Promise((r) => server.once('exit', r));
    await other.goto(address);
    await other.waitFor(opened);
    await other.waitFor("return !document.getElementById('company-boards').hidden");
    assert.deepEqual(await buttons(other, 'company-boards'), companyTypes);
  } finally {
    await other.close();
    rmSync(files, { recursive: true, force: true });
  }
});
