// The page as one file: a first visit on a slow network waits for one answer, not for a
// second round of requests. Into the page go its style sheet, its scripts as one script
// and the program's code as base64, which the script compiles; the font, the icons and the
// manifest stay files of their own, none needed for an estimate.
//   node inline_page.mjs <page> <description.json> <out> <page.css> <parvelo.js> <parvelo.wasm>
//                        <module.js>…
import { readFileSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';
import { pinInlineScripts } from './pin_scripts.mjs';

// `text` with `from` replaced by `to`, where it must occur exactly once.
function once(text, from, to, what) {
  const parts = text.split(from);
  if (parts.length !== 2) throw new Error(`${what}: "${from}" found ${parts.length - 1} times`);
  return parts.join(to);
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
  // Inside the element nothing may end it early, nor start an HTML comment.
  if (/<\/script|<!--/i.test(code)) throw new Error('the scripts hold text that ends their element');
  return code;
}

// Which arrangement a screen gets is the core's: its media queries go where the style sheet
// and the font's preload ask for them, in an attribute and in a rule, where they must hold
// nothing but a query's own characters.
function withScreens(text, description, names, what) {
  for (const name of names) {
    const query = description[name.replace(/-(.)/g, (_, c) => c.toUpperCase())];
    if (!/^[a-z0-9 :().,-]+$/.test(query ?? '')) throw new Error(`${what}: no query for ${name}`);
    text = once(text, `{{${name}}}`, query, what);
  }
  return text;
}

function inlinePage(html, { description, css, loader, wasm, modules }) {
  css = withScreens(css, description, ['window-screen', 'hand-screen'], 'the style sheet');
  html = withScreens(html, description, ['window-screen'], 'the page');
  if (/<\/style/i.test(css)) throw new Error('the style sheet holds text that ends its element');
  html = once(html, '{{page.css}}', css, 'the page');
  html = once(html, '{{parvelo.wasm}}', Buffer.from(wasm).toString('base64'), 'the page');
  html = once(html, '{{page.js}}', bundle({ loader, modules }), 'the page');
  return pinInlineScripts(html);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [input, description, output, css, loader, wasm, ...modules] = process.argv.slice(2);
  const text = (file) => readFileSync(file, 'utf8');
  writeFileSync(output, inlinePage(text(input), {
    description: JSON.parse(text(description)), css: text(css), loader: text(loader), wasm: readFileSync(wasm), modules: modules.map(text),
  }));
}
