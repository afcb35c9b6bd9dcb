// The board types beside the presets, in Debian's Chromium or Firefox: a type defined on a
// phone and on the desktop page, refused beside its field when wrong, kept over a reload,
// moved to a fresh profile by a file, and the company's list served with the page, offline
// too; the screen's configuration for the seller, the resolution in the customer's quote.
//   PARVELO_SITE=build-web/site PARVELO_NODE_MODULES=… [PARVELO_ENGINE=chromium|firefox]
//   node --test tests/web/boards_test.mjs
import { cpSync, mkdtempSync, rmSync, writeFileSync } from 'node:fs';
import { tmpdir } from 'node:os';
import { join } from 'node:path';
import { after, before, test } from 'node:test';
import assert from 'node:assert/strict';
import { companyList, companyTypes, configuration, p25, screen, untilControlled } from '../support/board_example.mjs';
import { launchChromium, launchFirefox, serveSite, webModules } from '../support/chromium.mjs';

const puppeteer = webModules(process.env.PARVELO_NODE_MODULES)('puppeteer-core');
const engine = process.env.PARVELO_ENGINE ?? 'chromium';
const limit = { timeout: 60000 };
const phone = { width: 360, height: 640, isMobile: true, hasTouch: true };
const desktop = { width: 1280, height: 800 };

let browser;
let profile;
const servers = [];
const problems = [];

// A copy of the site, with the company's list beside it or not, served on a port of its own.
async function serve(withCompany) {
  const site = mkdtempSync(join(tmpdir(), 'parvelo-boards-site-'));
  cpSync(process.env.PARVELO_SITE, site, { recursive: true });
  if (withCompany) cpSync(companyList, join(site, 'boards.json'));
  const served = await serveSite(site);
  servers.push({ ...served, site });
  return served;
}

async function openPage(address, viewport, within = browser) {
  const page = await within.newPage();
  page.on('pageerror', (e) => problems.push(String(e)));
  await page.setViewport(viewport);
  await page.goto(address, { waitUntil: 'load' });
  await page.waitForFunction(() => document.body.classList.contains('open'));
  return page;
}

const press = (page, selector) => page.$eval(selector, (e) => e.click());
async function typeScreen(page) {
  for (const [name, text] of Object.entries(screen)) await page.$eval(`#c-${name}`, (e, t) => {
    e.value = t;
    e.dispatchEvent(new Event('input', { bubbles: true }));
  }, text);
}

// The type typed into the form and saved: what the form then says, field by field.
async function define(page, type) {
  await press(page, '#boards-open');
  await page.waitForSelector('#boards-dialog[open]');
  for (const [field, text] of Object.entries(type)) {
    await page.$eval(`#b-${field}`, (e) => (e.value = ''));
    await page.type(`#b-${field}`, text);
  }
  await press(page, '#board-save');
  return page.$$eval('.field-note', (notes) =>
    Object.fromEntries(notes.filter((n) => n.textContent).map((n) => [n.id.slice(2, -5), n.textContent])));
}

const typeButtons = (page, list) =>
  page.$$eval(`#${list} [data-board]`, (buttons) => buttons.map((b) => b.textContent));
const shownConfiguration = (page) => page.$$eval('#configuration dt', (terms) =>
  terms.map((t) => [t.textContent, t.nextElementSibling.textContent]));

before(async () => {
  profile = mkdtempSync(join(tmpdir(), `parvelo-boards-${engine}-`));
  browser = await (engine === 'firefox' ? launchFirefox : launchChromium)(puppeteer, profile);
});

after(async () => {
  await browser?.close();
  for (const { server, site } of servers) {
    server.kill();
    rmSync(site, { recursive: true, force: true });
  }
  rmSync(profile, { recursive: true, force: true });
  assert.deepEqual(problems, []);
});

for (const [layout, viewport] of [['phone, 360 px', phone], ['desktop page', desktop]]) {
  test(`${layout}: a type defined, refused beside a wrong field, pressed, kept over a reload`, limit, async () => {
    const { address } = await serve(false);
    const context = await browser.createBrowserContext();
    const page = await openPage(address, viewport, context);
    try {
      // Wrong: said beside the field, nothing kept.
      assert.deepEqual(await define(page, { ...p25, width: '5', across: '' }),
        { width: '宽（毫米）须在 10 到 2000 之间', across: '请同时填写横向和纵向像素' });
      assert.equal(await page.$eval('#b-width', (e) => e.getAttribute('aria-invalid')), 'true');
      assert.deepEqual(await typeButtons(page, 'own-boards'), []);
      assert.equal(await page.evaluate(() => localStorage.getItem('parvelo-boards')), null);

      assert.deepEqual(await define(page, p25), {});
      assert.deepEqual(await typeButtons(page, 'own-boards'), ['P2.5']);
      // Another refused loses nothing kept.
      const kept = await page.evaluate(() => localStorage.getItem('parvelo-boards'));
      assert.deepEqual(await define(page, { ...p25, name: 'P3', power: '2001' }),
        { power: '最大功率（瓦/张）须在 0.001 到 2000 之间' });
      assert.deepEqual(await typeButtons(page, 'own-boards'), ['P2.5']);
      assert.equal(await page.evaluate(() => localStorage.getItem('parvelo-boards')), kept);
      await press(page, '#boards-close');
      await typeScreen(page);
      await press(page, '[data-board="P2.5"]');
      assert.equal(await page.$eval('#c-板单价', (e) => e.value), '811.37');
      assert.equal(await page.$eval('#c-总价', (e) => e.value), '34560');
      assert.deepEqual(await shownConfiguration(page), configuration);
      assert.ok(await page.$eval('#configuration', (e) => e.getBoundingClientRect().height > 0));

      // The customer's link: the type's facts and the resolution, never its price.
      const link = await page.evaluate(() => location.hash);
      assert.doesNotMatch(link, /811|type-price|type-per-card/);
      const customer = await openPage(`${address}${link}`, viewport, context);
      const received = await customer.$eval('#received-document', (e) => e.innerText);
      await customer.close();
      for (const line of ['P2.5', '分辨率：1920 × 960（共 1843200 像素）', '功率：最大 8.1 千瓦，平均 2.7 千瓦',
        '重量：约 112.5 千克', '34560 元'])
        assert.ok(received.includes(line), `${line} in ${received}`);
      for (const secret of ['811.37', '接收卡', '电流', '成本'])
        assert.ok(!received.includes(secret), `${secret} in ${received}`);

      // Kept on the device.
      await page.reload({ waitUntil: 'load' });
      await page.waitForFunction(() => document.body.classList.contains('open'));
      assert.deepEqual(await typeButtons(page, 'own-boards'), ['P2.5']);
    } finally {
      await context.close();
    }
  });
}

test('exported, and imported on a fresh profile: a name kept is replaced only when the seller says so',
  limit, async () => {
    const { address } = await serve(false);
    const home = await browser.createBrowserContext();
    const page = await openPage(address, phone, home);
    await define(page, p25);
    await define(page, { ...p25, name: 'P4', width: '256', across: '64', down: '32' });
    // The file as the browser would save it.
    await page.evaluate(() => {
      const create = URL.createObjectURL;
      URL.createObjectURL = (blob) => ((window.__blob = blob), create(blob));
      HTMLAnchorElement.prototype.click = function click() {
        window.__saved = window.__blob.text().then((text) => ({ name: this.download, text }));
      };
    });
    await press(page, '#boards-export');
    const saved = await page.evaluate(() => window.__saved);
    await home.close();
    assert.equal(saved.name, 'boards.json');
    const file = join(mkdtempSync(join(tmpdir(), 'parvelo-export-')), saved.name);
    writeFileSync(file, saved.text);

    const fresh = await browser.createBrowserContext();
    try {
      const other = await openPage(address, phone, fresh);
      await define(other, { ...p25, price: '1' });
      const asked = [];
      for (const answer of [false, true]) {
        const reply = (d) => {
          asked.push(d.message());
          (answer ? d.accept() : d.dismiss()).catch(() => {});
        };
        other.once('dialog', reply);
        const input = await other.$('#boards-import');
        await input.uploadFile(file);
        await other.waitForFunction(() => document.getElementById('boards-note').textContent.startsWith('已导入'));
        assert.deepEqual(await typeButtons(other, 'own-boards'), ['P2.5', 'P4']);
        const price = await other.evaluate(() => JSON.parse(localStorage.getItem('parvelo-boards')).boards[0].price);
        assert.equal(price, answer ? '811.37' : '1');
        await other.$eval('#boards-note', (e) => (e.textContent = ''));
      }
      assert.equal(asked.length, 2);
      assert.match(asked[0], /本机已有同名单元板：P2\.5。/);

      // A foreign file changes nothing, and says why.
      writeFileSync(file, '{"format":"parvelo-quotes"}');
      await (await other.$('#boards-import')).uploadFile(file);
      await other.waitForFunction(() => document.getElementById('boards-note').textContent !== '');
      assert.equal(await other.$eval('#boards-note', (e) => e.textContent), '不是单元板列表文件');
      assert.deepEqual(await typeButtons(other, 'own-boards'), ['P2.5', 'P4']);
    } finally {
      await fresh.close();
      rmSync(file, { force: true });
    }
  });

test('storage refused: said once, the type still pressed for this visit', limit, async () => {
  const { address } = await serve(false);
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    page.on('pageerror', (e) => problems.push(String(e)));
    await page.evaluateOnNewDocument(() => {
      Storage.prototype.setItem = () => {
        throw new DOMException('full', 'QuotaExceededError');
      };
    });
    await page.setViewport(phone);
    await page.goto(address, { waitUntil: 'load' });
    await page.waitForFunction(() => document.body.classList.contains('open'));
    await define(page, p25);
    assert.equal(await page.$eval('#boards-note', (e) => e.textContent), '本机不能保存单元板，关闭页面后会丢失');
    await define(page, { ...p25, name: 'P4' });
    assert.equal(await page.$eval('#boards-note', (e) => e.textContent), '');
    await press(page, '#boards-close');
    await typeScreen(page);
    await press(page, '[data-board="P2.5"]');
    assert.equal(await page.$eval('#c-总价', (e) => e.value), '34560');
  } finally {
    await context.close();
  }
});

test("the company's list: read-only before the seller's own, its prices where none is kept, offline too",
  limit, async () => {
    const { address, server } = await serve(true);
    const context = await browser.createBrowserContext();
    try {
      const page = await openPage(address, phone, context);
      await page.waitForFunction(() => !document.getElementById('company-boards').hidden);
      assert.deepEqual(await typeButtons(page, 'company-boards'), companyTypes);
      assert.equal(await page.$eval('#c-控制卡', (e) => e.value), '800');
      // Not the seller's to edit or delete.
      assert.deepEqual(await page.$$eval('#boards-list li', (items) => items.length), 0);
      await typeScreen(page);
      await press(page, '[data-board="P4 户外"]');
      assert.equal(await page.$eval('#c-板单价', (e) => e.value), '120');
      // A type of the seller's of the same name is the seller's button; the company's stays
      // the company's.
      await define(page, { ...p25, name: 'P4 户外', price: '99' });
      await press(page, '#boards-close');
      await press(page, '#own-boards [data-board="P4 户外"]');
      assert.equal(await page.$eval('#c-板单价', (e) => e.value), '99');
      await press(page, '#company-boards [data-board="P4 户外"]');
      assert.equal(await page.$eval('#c-板单价', (e) => e.value), '120');

      // Kept by the service worker with the page: there with the server gone.
      await page.evaluate(`(async () => { ${untilControlled} })()`);
      await page.reload({ waitUntil: 'load' });
      await page.waitForFunction(() => !document.getElementById('company-boards').hidden);
      server.kill();
      await page.reload({ waitUntil: 'load' });
      await page.waitForFunction(() => document.body.classList.contains('open'));
      await page.waitForFunction(() => !document.getElementById('company-boards').hidden);
      assert.deepEqual(await typeButtons(page, 'company-boards'), companyTypes);
    } finally {
      await context.close();
    }
  });

// A list the device kept that cannot be read is set aside, never written over.
test('a kept list that cannot be read is kept aside and said', limit, async () => {
  const { address } = await serve(false);
  const context = await browser.createBrowserContext();
  try {
    const first = await openPage(address, phone, context);
    await first.evaluate(() => localStorage.setItem('parvelo-boards', '{"format":"parvelo-boards",'));
    const page = await openPage(address, phone, context);
    assert.equal(await page.$eval('#note', (e) => e.textContent), '本机保存的单元板无法读取，原文已另存，没有覆盖');
    await define(page, p25);
    assert.equal(await page.evaluate(() => localStorage.getItem('parvelo-boards-unreadable')),
      '{"format":"parvelo-boards",');
    // Another, later: set aside beside the first.
    await page.evaluate(() => localStorage.setItem('parvelo-boards', 'x'));
    const again = await openPage(address, phone, context);
    assert.deepEqual(await again.evaluate(() => [localStorage.getItem('parvelo-boards-unreadable'),
      localStorage.getItem('parvelo-boards-unreadable-2')]), ['{"format":"parvelo-boards",', 'x']);
  } finally {
    await context.close();
  }
});

test('desktop page: the types are one stop of Tab, gone along as the browser goes; Enter presses one',
  limit, async () => {
    const { address } = await serve(false);
    const context = await browser.createBrowserContext();
    try {
      const page = await openPage(address, desktop, context);
      await define(page, p25);
      await define(page, { ...p25, name: 'P4', width: '256', across: '64', down: '32' });
      await press(page, '#boards-close');
      await typeScreen(page);
      const described = await page.$eval('#description', (e) => JSON.parse(e.textContent));
      const last = described.tabs.filter((name) => name !== '按钮10').at(-1);
      await page.focus(`#c-${last}`);
      const focused = () => page.evaluate(() => document.activeElement.dataset.board ?? document.activeElement.id);
      const keys = async (key, shift) => {
        if (shift) await page.keyboard.down('Shift');
        await page.keyboard.press(key);
        if (shift) await page.keyboard.up('Shift');
        return focused();
      };
      const seen = [];
      for (let i = 0; i < 4; ++i) seen.push(await keys('Tab'));
      for (let i = 0; i < 3; ++i) seen.push(await keys('Tab', true));
      assert.deepEqual(seen, ['P2.5', 'P4', 'boards-open', 'share', 'boards-open', 'P4', 'P2.5']);
      await page.evaluate(() => {
        window.presses = 0;
        document.querySelector('[data-board="P4"]').addEventListener('click', () => ++window.presses);
      });
      await keys('Tab');
      await page.keyboard.press('Enter');
      assert.equal(await page.evaluate(() => window.presses), 1);
      assert.equal(await page.$eval('#c-板单价', (e) => e.value), '811.37');
      assert.equal(await page.$eval('#c-单元板', (e) => e.value), '270');
    } finally {
      await context.close();
    }
  });

test('in the form, Enter goes on to the next box, and saves in the last', limit, async () => {
  const { address } = await serve(false);
  const context = await browser.createBrowserContext();
  try {
    const page = await openPage(address, phone, context);
    await press(page, '#boards-open');
    await page.waitForSelector('#boards-dialog[open]');
    await page.type('#b-name', 'X');
    await page.keyboard.press('Enter');
    assert.equal(await page.evaluate(() => document.activeElement.id), 'b-width');
    assert.deepEqual(await typeButtons(page, 'own-boards'), []);
    for (const [field, text] of [['width', '320'], ['height', '160'], ['allowance', '80']])
      await page.$eval(`#b-${field}`, (e, t) => (e.value = t), text);
    await page.focus('#b-price');
    await page.keyboard.press('Enter');
    assert.deepEqual(await typeButtons(page, 'own-boards'), ['X']);
  } finally {
    await context.close();
  }
});

test("a preset's board facts: kept as a type of its name and size, no button, in the preset's quote",
  limit, async () => {
    const { address } = await serve(false);
    const context = await browser.createBrowserContext();
    try {
      const page = await openPage(address, phone, context);
      assert.deepEqual(await define(page, { name: 'P10', width: '320', height: '160', allowance: '0',
        across: '32', down: '16', power: '20', weight: '0.35' }), {});
      assert.deepEqual(await typeButtons(page, 'own-boards'), []);
      assert.equal(await page.$eval('#boards-list li span', (e) => e.textContent), 'P10（用于预设按钮）');
      await press(page, '#boards-close');
      await page.$eval('#c-长', (e) => (e.value = '5'));
      await page.$eval('#c-高', (e) => (e.value = '2'));
      await press(page, '#c-按钮1');
      assert.deepEqual((await shownConfiguration(page)).slice(0, 1), [['分辨率', '480 × 192（共 92160 像素）']]);
      const link = await page.evaluate(() => location.hash);
      assert.match(link, /^#preset=P10-4090&type-across=32&type-down=16&type-power=20&type-weight=0\.35&/);
    } finally {
      await context.close();
    }
  });
