// The site served for the benches as a production server serves it (our nginx, Apache and
// static-host configurations): compressed where it pays, brotli where asked, else gzip;
// validators kept; bodies compressed once, before any timing counts.
//   node bench/static-server.mjs <site folder>     prints the address, serves until killed
import { createServer } from 'node:http';
import { readFileSync, statSync } from 'node:fs';
import { extname, join, resolve } from 'node:path';
import { brotliCompressSync, gzipSync } from 'node:zlib';
import { pathToFileURL } from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.css': 'text/css',
  '.wasm': 'application/wasm', '.woff2': 'font/woff2', '.png': 'image/png',
  '.webmanifest': 'application/manifest+json',
};
const packed = ['.woff2', '.png'];

// Serves `site`, and beside it the pages `extra` names (path -> text). `sent` counts the
// bytes on the wire per path; the caller clears it between visits.
export async function serveSite(site, extra = {}) {
  const sent = new Map();
  const compressed = new Map(); // encoding + path -> body
  const compress = (encoding, path, body) => {
    const key = encoding + path;
    if (!compressed.has(key))
      compressed.set(key, encoding === 'br' ? brotliCompressSync(body) : gzipSync(body, { level: 9 }));
    return compressed.get(key);
  };
  const server = createServer((request, response) => {
    const path = new URL(request.url, 'http://x').pathname;
    let body;
    let modified = new Date(0);
    if (Object.hasOwn(extra, path)) body = Buffer.from(extra[path]);
    else {
      const file = join(site, path === '/' ? 'index.html' : path);
      try {
        body = readFileSync(file);
        modified = statSync(file).mtime;
      } catch {
        response.writeHead(404).end();
        return;
      }
    }
    const headers = { 'Content-Type': types[extname(path)] ?? 'text/html; charset=utf-8',
      'Cache-Control': 'no-cache', 'Last-Modified': modified.toUTCString(),
      'X-Content-Type-Options': 'nosniff' };
    if (request.headers['if-modified-since'] === headers['Last-Modified']) {
      response.writeHead(304, headers).end();
      sent.set(path, sent.get(path) ?? 0);
      return;
    }
    const accepts = request.headers['accept-encoding'] ?? '';
    const compressible = !packed.includes(extname(path));
    if (compressible && accepts.includes('br')) {
      body = compress('br', path, body);
      headers['Content-Encoding'] = 'br';
    } else if (compressible && accepts.includes('gzip')) {
      body = compress('gzip', path, body);
      headers['Content-Encoding'] = 'gzip';
    }
    headers['Content-Length'] = body.length;
    sent.set(path, (sent.get(path) ?? 0) + body.length);
    response.writeHead(200, headers).end(body);
  });
  await new Promise((done) => server.listen(0, '127.0.0.1', done));
  return {
    address: `http://localhost:${server.address().port}`,
    sent,
    close: () => new Promise((done) => server.close(done)),
  };
}

if (import.meta.url === pathToFileURL(process.argv[1] ?? '').href) {
  const served = await serveSite(resolve(process.argv[2] ?? 'build-web/site'));
  console.log(`serving: ${served.address}/`);
}
