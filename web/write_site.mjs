// The site's page and its service worker, written in one step. The page is one file, from its
// template and what the core wrote for it (its description, title, elements and their
// style): a first visit on a slow network waits for one answer, not for a second round of
// requests. Into the page go its style sheet, its scripts as one script and the program's
// code as base64, which the script compiles; the font, the icons and the manifest stay files
// of their own, none needed for an estimate. Every placeholder is {{name}}, filled once, each
// text checked for where it goes; then the policy is written for the page as it is. The
// worker then names every file it keeps, under a cache name made of their contents: a new
// build is a new cache.
//   node write_site.mjs <site folder> --page=index.html.in --worker=sw.js.in
//        --description=… --title=… --style=… --markup=… --css=page.css
//        --loader=parvelo.js --wasm=parvelo.wasm <module.js>…
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { pinInlineScripts } from './pin_scripts.mjs';

// `text` with each {{name}} of `values` filled in one pass, each exactly once; what is put
// in is not read again.
function fill(text, values, what) {
  const used = new Map(Object.keys(values).map((name) => [name, 0]));
  const out = text.replace(/\{\{([a-z.-]+)\}\}/g, (placeholder, name) => {
    if (!used.has(name)) throw new Error(`${what}: nothing for ${placeholder}`);
    used.set(name, used.get(name) + 1);
    return values[name];
  });
  for (const [name, count] of used)
    if (count !== 1) throw new Error(`${what}: {{${name}}} found ${count} times`);
  return out;
}

// Nothing inside an element may end it early, nor start an HTML comment.
function inside(element, text, what) {
  if (new RegExp(`</${element}|<!--`, 'i').test(text)) throw new Error(`${what} holds text that ends its element`);
  return text;
}

// The scripts in the order they use each other, the modules' imports and exports dropped:
// the program's loader, then the modules, each after those it imports (the quote's records,
// the quote's tools, the page). One classic script, not a module: it runs as the parser
// reaches it, and the parser's own end of the page (where the browser lays it out) comes in
// a task of its own. Strict, as the modules were; its names its own.
function bundle({ loader, modules }) {
  const code = [
    "(() => {\n'use strict';",
    loader,
    ...modules.map((module) => module
      .replace(/^import .* from '\.\/[a-z]+\.js';\n/gm, '')
      .replace(/^export (function|const) /gm, '$1 ')),
    '})();',
  ].join('\n');
  if (/^\s*(import|export)\b|import\.meta/m.test(code)) throw new Error('the bundle still imports or exports');
  return inside('script', code, 'the scripts');
}

// Which arrangement a screen gets is the core's: its media queries go where the style sheet
// and the font's preload ask for them, where they must hold nothing but a query's own
// characters.
function screens(description) {
  const query = (name) => {
    if (!/^[a-z0-9 :().,-]+$/.test(description[name] ?? '')) throw new Error(`no query ${name}`);
    return description[name];
  };
  return { 'window-screen': query('windowScreen'), 'hand-screen': query('handScreen') };
}

export function writePage(template, { description, title, style, markup, css, loader, wasm, modules }) {
  const { 'window-screen': windowScreen, ...others } = screens(JSON.parse(description));
  const html = fill(template, {
    policy: '',
    title: inside('title', title.trim(), 'the title'),
    'window-screen': windowScreen,
    'page.css': inside('style', fill(css, { 'window-screen': windowScreen, ...others }, 'page.css'), 'the style sheet'),
    style: inside('style', style.trim(), 'the window\'s style'),
    markup: markup.trim(),
    description: inside('script', description, 'the description'),
    'parvelo.wasm': Buffer.from(wasm).toString('base64'),
    'page.js': bundle({ loader, modules }),
  }, 'the page');
  return pinInlineScripts(html);
}

// What the worker keeps, the page first, which it keeps as './', the address it is visited at.
export const keptFiles = ['index.html', 'song.woff2', 'manifest.webmanifest', 'icon-192.png', 'icon-512.png'];

export function writeWorker(template, site) {
  const sha256 = (data) => createHash('sha256').update(data).digest('hex');
  const version = sha256(keptFiles.map((file) => sha256(readFileSync(join(site, file)))).join(''));
  return fill(template, {
    'cache-name': `parvelo-${version.slice(0, 16)}`,
    files: keptFiles.map((file) => (file === 'index.html' ? "'./'" : `'${file}'`)).join(', '),
  }, 'the worker');
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { values, positionals } = parseArgs({
    allowPositionals: true,
    options: Object.fromEntries(['page', 'worker', 'description', 'title', 'style', 'markup', 'css',
      'loader', 'wasm'].map((name) => [name, { type: 'string' }])),
  });
  const [site, ...modules] = positionals;
  const text = (file) => readFileSync(file, 'utf8');
  writeFileSync(join(site, 'index.html'), writePage(text(values.page), {
    description: text(values.description), title: text(values.title), style: text(values.style),
    markup: text(values.markup), css: text(values.css), loader: text(values.loader),
    wasm: readFileSync(values.wasm), modules: modules.map(text),
  }));
  writeFileSync(join(site, 'sw.js'), writeWorker(text(values.worker), site));
}
