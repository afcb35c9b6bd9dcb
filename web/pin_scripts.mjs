// The page's policy, built whole from its parts: its own inline scripts and styles are allowed
// by their hashes, and by nothing else; its program compiles its WebAssembly; it loads what
// it needs from its own origin alone, and blob pictures it draws itself.
//   node pin_scripts.mjs <index.html>
import { createHash } from 'node:crypto';
import { readFileSync, writeFileSync } from 'node:fs';
import { fileURLToPath } from 'node:url';

const hash = (body) => `'sha256-${createHash('sha256').update(body).digest('base64')}'`;

// Each directive and its sources, in the order the policy says them.
export function pagePolicy({ scripts = [], styles = [] } = {}) {
  const parts = [
    ['default-src', ["'self'"]],
    ['script-src', ["'self'", "'wasm-unsafe-eval'", ...scripts]],
    ['style-src', ["'self'", ...styles]],
    ['img-src', ["'self'", 'blob:']],
    ['font-src', ["'self'"]],
    ['connect-src', ["'self'"]],
    ['worker-src', ["'self'"]],
    ['object-src', ["'none'"]],
    ['base-uri', ["'none'"]],
    ['form-action', ["'none'"]],
  ];
  return parts.map(([directive, sources]) => [directive, ...sources].join(' ')).join('; ');
}

// The policy's tag given the policy for the page as it now is: pinning again changes nothing.
// Scripts run inline; other types (the description's JSON, the program's code) are data.
export function pinInlineScripts(html) {
  const hashes = (elements) => [...html.matchAll(elements)].map(([, body]) => hash(body));
  const policy = pagePolicy({
    scripts: hashes(/<script>([\s\S]*?)<\/script>/g),
    styles: hashes(/<style>([\s\S]*?)<\/style>/g),
  });
  const tag = /(<meta http-equiv="Content-Security-Policy" content=")[^"]*(">)/;
  if (!tag.test(html)) throw new Error('the page has no policy tag to write its policy in');
  return html.replace(tag, (_, open, close) => `${open}${policy}${close}`);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const [file] = process.argv.slice(2);
  writeFileSync(file, pinInlineScripts(readFileSync(file, 'utf8')));
}
