// The page's own inline scripts are allowed by their hashes in its policy, and by nothing
// else: the policy's script-src names each one's SHA-256, as the page now holds it.
//   node pin_scripts.mjs <index.html>
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

// Only scripts without attributes run inline; the description's JSON is data.
export function pinInlineScripts(html) {
  const hashes = [...html.matchAll(/<script>([\s\S]*?)<\/script>/g)].map(
    ([, body]) => `'sha256-${createHash('sha256').update(body).digest('base64')}'`);
  // The hashes named before are replaced, so that pinning again changes nothing.
  const sources = /(script-src 'self' 'wasm-unsafe-eval')((?: 'sha256-[^']*')*)/;
  if (hashes.length && !sources.test(html)) throw new Error('no script-src to pin the inline scripts in');
  return html.replace(sources, (_, kept) => [kept, ...hashes].join(' '));
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [file] = process.argv.slice(2);
  writeFileSync(file, pinInlineScripts(readFileSync(file, 'utf8')));
}
