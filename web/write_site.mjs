// The site's page and its service worker, written in one step. The page is one file, from its
// template and what the core wrote for it (its description, title, elements and their
// style): a first visit on a slow network waits for one answer, not for a second round of
// requests. Into the page go its style sheet, its scripts as one script and the program's
// code as base64, which the script compiles; the font, the icons and the manifest stay files
// of their own, none needed for an estimate. Every placeholder is {{name}}, filled once, each
// text checked for where it goes; then the policy is written for the page as it is. The
// worker then names every file it keeps, under a cache name made of their contents: a new
// build is a new cache.
// With --package, the same page and worker are written for the package a web server serves
// (writePackage), beside the site, which is left as it is.
//   node write_site.mjs <site folder> --page=index.html.in --worker=sw.js.in
//        --description=… --title=… --style=… --markup=… --css=page.css
//        --loader=parvelo.js --wasm=parvelo.wasm [--package=<folder> --servers=<templates>]
//        <module.js>…
import { createHash } from 'node:crypto';
import { cpSync, readFileSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { fileURLToPath } from 'node:url';
import { parseArgs } from 'node:util';
import { pinInlineScripts } from './pin_scripts.mjs';

// `text` with each {{name}} of `values` filled in one pass, each exactly once (`once`: a
// server's configuration may name one twice, or not at all); what is put in is not read
// again.
function fill(text, values, what, once = true) {
  const used = new Map(Object.keys(values).map((name) => [name, 0]));
  const out = text.replace(/\{\{([a-z.-]+)\}\}/g, (placeholder, name) => {
    if (!used.has(name)) throw new Error(`${what}: nothing for ${placeholder}`);
    used.set(name, used.get(name) + 1);
    return values[name];
  });
  for (const [name, count] of used)
    if (once && count !== 1) throw new Error(`${what}: {{${name}}} found ${count} times`);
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

// `font`: the name the font's file is served under.
export function writePage(template, { description, title, style, markup, css, loader, wasm, modules, font }) {
  const { 'window-screen': windowScreen, ...others } = screens(JSON.parse(description));
  if (!/^[a-z0-9.]+$/.test(font)) throw new Error(`no font file name: ${font}`);
  const html = fill(template, {
    policy: '',
    title: inside('title', title.trim(), 'the title'),
    'window-screen': windowScreen,
    font,
    'page.css': inside('style', fill(css, { 'window-screen': windowScreen, font, ...others }, 'page.css'),
      'the style sheet'),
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

const sha256 = (data) => createHash('sha256').update(data).digest('hex');

// `served`: the name each kept file is served under in `site`.
export function writeWorker(template, site, served = (file) => file) {
  const version = sha256(keptFiles.map((file) => sha256(readFileSync(join(site, served(file))))).join(''));
  return fill(template, {
    'cache-name': `parvelo-${version.slice(0, 16)}`,
    files: keptFiles.map((file) => (file === 'index.html' ? "'./'" : `'${served(file)}'`)).join(', '),
  }, 'the worker');
}

// The site as a web server serves it for years: the font, whose bytes never change under a
// name, is served under its content's hash, so that a server may keep it cached for good;
// the page and the worker are written for that name as they are for the site's; the
// servers' configurations go beside them, with the page's own policy and what only a header
// can say (no framing).
export function writePackage(out, site, templates, page, inputs, worker) {
  rmSync(out, { recursive: true, force: true });
  cpSync(site, out, { recursive: true });
  const font = `song.${sha256(readFileSync(join(site, 'song.woff2'))).slice(0, 10)}.woff2`;
  renameSync(join(out, 'song.woff2'), join(out, font));
  const html = writePage(page, { ...inputs, font });
  writeFileSync(join(out, 'index.html'), html);
  writeFileSync(join(out, 'sw.js'), writeWorker(worker, out, (file) => (file === 'song.woff2' ? font : file)));
  const policy = html.match(/http-equiv="Content-Security-Policy" content="([^"]+)"/)[1];
  for (const [template, name] of [['nginx.conf', 'parvelo-nginx.conf'],
    ['nginx-brotli.conf', 'parvelo-nginx-brotli.conf'], ['htaccess', '.htaccess'], ['_headers', '_headers']]) {
    writeFileSync(join(out, name), fill(readFileSync(join(templates, template), 'utf8'), {
      csp: `${policy}; frame-ancestors 'none'`,
      hashed: String.raw`\.[0-9a-f]{10}\.`,
      'hashed-rules': `/${font}\n  Cache-Control: public, max-age=31536000, immutable\n`,
    }, template, false));
  }
  // The company's list of boards is the company's: none in the package, so that a new
  // version unpacked over the site leaves it as it was; an example to copy instead.
  rmSync(join(out, 'boards.json'), { force: true });
  cpSync(join(templates, 'boards.example.json'), join(out, 'boards.example.json'));
  return font;
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const { values, positionals } = parseArgs({
    allowPositionals: true,
    options: Object.fromEntries(['page', 'worker', 'description', 'title', 'style', 'markup', 'css',
      'loader', 'wasm', 'package', 'servers'].map((name) => [name, { type: 'string' }])),
  });
  const [site, ...modules] = positionals;
  const text = (file) => readFileSync(file, 'utf8');
  const inputs = {
    description: text(values.description), title: text(values.title), style: text(values.style),
    markup: text(values.markup), css: text(values.css), loader: text(values.loader),
    wasm: readFileSync(values.wasm), modules: modules.map(text),
  };
  if (values.package) {
    const font = writePackage(values.package, site, values.servers, text(values.page), inputs, text(values.worker));
    console.log(`write-site: the package in ${values.package}, the font as ${font}`);
  } else {
    writeFileSync(join(site, 'index.html'), writePage(text(values.page), { ...inputs, font: 'song.woff2' }));
    writeFileSync(join(site, 'sw.js'), writeWorker(text(values.worker), site));
  }
}
