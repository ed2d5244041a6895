// A static server for the page on 127.0.0.1 (node serve.mjs FOLDER [PORT]; port 0: any free one).
import {createReadStream, statSync} from 'node:fs';
import {createServer} from 'node:http';
import {extname, join, normalize} from 'node:path';
import {pathToFileURL} from 'node:url';

const types = {
  '.html': 'text/html; charset=utf-8', '.js': 'text/javascript', '.wasm': 'application/wasm',
  '.data': 'application/octet-stream',
};

export function serve(folder, port = 0) {
  const server = createServer((req, res) => {
    const path = normalize(decodeURIComponent(new URL(req.url, 'http://x').pathname)).replace(/^(\.\.[/\\])+/, '');
    const file = join(folder, path === '/' ? 'tolvary.html' : path);
    let size = -1;
    try { size = statSync(file).isFile() ? statSync(file).size : -1; } catch {}
    if (!file.startsWith(folder) || size < 0) { res.writeHead(404); res.end(); return; }
    res.writeHead(200, {'Content-Type': types[extname(file)] || 'application/octet-stream', 'Content-Length': size,
                        'Cache-Control': 'no-store'});
    createReadStream(file).pipe(res);
  });
  return new Promise((resolve) => server.listen(port, '127.0.0.1', () => resolve(server)));
}

if (import.meta.url === pathToFileURL(process.argv[1]).href) {
  const server = await serve(process.argv[2], Number(process.argv[3] || 8765));
  console.log(`serving http://127.0.0.1:${server.address().port}/tolvary.html`);
}
