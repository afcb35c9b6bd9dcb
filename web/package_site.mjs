// Makes the site a web server can serve for years: each file whose bytes never change
// under its name gets its content's hash in the name (and every reference to it follows),
// so that a server may keep it cached for good; the server configurations go beside it.
//   node package_site.mjs <site> <out folder> <server templates folder>
import { createHash } from 'node:crypto';
import { cpSync, readFileSync, renameSync, rmSync, writeFileSync } from 'node:fs';
import { join } from 'node:path';
import { pinInlineScripts } from './pin_scripts.mjs';

const [site, out, templates] = process.argv.slice(2);
rmSync(out, { recursive: true, force: true });
cpSync(site, out, { recursive: true });

const path = (name) => join(out, name);
const read = (name) => readFileSync(path(name), 'utf8');
const replace = (file, from, to) => {
  const text = read(file);
  if (!text.includes(from)) throw new Error(`${file} does not name ${from}`);
  writeFileSync(path(file), text.split(from).join(to));
};

// Leaves first: a file's references are rewritten before its own hash is taken.
const renamed = new Map();
function hashName(name, referrers) {
  const hash = createHash('sha256').update(readFileSync(path(name))).digest('hex').slice(0, 10);
  const dot = name.lastIndexOf('.');
  const hashed = `${name.slice(0, dot)}.${hash}${name.slice(dot)}`;
  renameSync(path(name), path(hashed));
  for (const file of referrers) replace(file, name, hashed);
  renamed.set(name, hashed);
}
hashName('song.woff2', ['index.html']);

// The service worker keeps the files by their new names; its cache name already changes
// with their contents.
for (const [name, hashed] of renamed) replace('sw.js', `'${name}'`, `'${hashed}'`);

// The page's style names the font anew: its hash in the policy follows.
writeFileSync(path('index.html'), pinInlineScripts(read('index.html')));

// The page's policy as its own tag says it, and what only a header can say: no framing.
const policy = read('index.html').match(/http-equiv="Content-Security-Policy" content="([^"]+)"/)[1];
const headerPolicy = `${policy}; frame-ancestors 'none'`;
const hashedPattern = String.raw`\.[0-9a-f]{10}\.`;
for (const [template, name] of [['nginx.conf', 'parvelo-nginx.conf'],
  ['nginx-brotli.conf', 'parvelo-nginx-brotli.conf'], ['htaccess', '.htaccess'], ['_headers', '_headers']]) {
  const text = readFileSync(join(templates, template), 'utf8')
    .replaceAll('{{csp}}', headerPolicy)
    .replaceAll('{{hashed}}', hashedPattern)
    .replaceAll('{{hashed-rules}}', [...renamed.values()]
      .map((f) => `/${f}\n  Cache-Control: public, max-age=31536000, immutable\n`).join(''));
  if (/\{\{[a-z-]+\}\}/.test(text)) throw new Error(`${template}: a placeholder left unfilled`);
  writeFileSync(path(name), text);
}
console.log(`package-site: ${[...renamed.values()].join(' ')}`);
