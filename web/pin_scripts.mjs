// The page's own inline scripts and styles are allowed by their hashes in its policy, and by
// nothing else: the policy's script-src and style-src name each one's SHA-256, as the page
// now holds it.
//   node pin_scripts.mjs <index.html>
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const hash = (body) => `'sha256-${createHash('sha256').update(body).digest('base64')}'`;

// The hashes named before are replaced, so that pinning again changes nothing.
function pin(html, elements, sources, what) {
  const hashes = [...html.matchAll(elements)].map(([, body]) => hash(body));
  if (hashes.length && !sources.test(html)) throw new Error(`no policy source to pin the inline ${what} in`);
  return html.replace(sources, (_, kept) => [kept, ...hashes].join(' '));
}

// Scripts run inline; other types (the description's JSON, the program's code) are data.
export function pinInlineScripts(html) {
  html = pin(html, /<script>([\s\S]*?)<\/script>/g, /(script-src 'self' 'wasm-unsafe-eval')((?: 'sha256-[^']*')*)/,
    'scripts');
  return pin(html, /<style>([\s\S]*?)<\/style>/g, /(style-src 'self')((?: 'sha256-[^']*')*)/, 'styles');
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [file] = process.argv.slice(2);
  writeFileSync(file, pinInlineScripts(readFileSync(file, 'utf8')));
}
