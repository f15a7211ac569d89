// Serves the built site on 127.0.0.1, gzipped where the browser takes it:
//   node web/serve.mjs [SITE] [PORT]   (PORT 0 picks a free one; the address is printed)
import http from "node:http";
import fs from "node:fs";
import path from "node:path";
import zlib from "node:zlib";

const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript; charset=utf-8", ".mjs": "text/javascript",
  ".wasm": "application/wasm", ".data": "application/octet-stream", ".json": "application/json",
  ".webmanifest": "application/manifest+json", ".svg": "image/svg+xml", ".png": "image/png",
};

export function serve(site, port = 0, host = "127.0.0.1") {
  const root = path.resolve(site);
  const zipped = new Map();
  const server = http.createServer((request, response) => {
    let name = decodeURIComponent(new URL(request.url, "http://x").pathname);
    if (name.endsWith("/")) name += "index.html";
    const file = path.resolve(root, "." + name);
    // Only files inside the site, never a path that climbs out of it.
    if (!file.startsWith(root + path.sep) || !fs.existsSync(file) || !fs.statSync(file).isFile()) {
      response.writeHead(404, {"Content-Type": "text/plain"});
      response.end("not found");
      return;
    }
    let body = fs.readFileSync(file);
    const headers = {"Content-Type": types[path.extname(file)] || "application/octet-stream",
                     "Cache-Control": "no-cache", "Vary": "Accept-Encoding"};
    if (/\bgzip\b/.test(request.headers["accept-encoding"] || "")) {
      const stat = fs.statSync(file);
      const kept = zipped.get(file);
      if (!kept || kept.mtime !== stat.mtimeMs) zipped.set(file, {mtime: stat.mtimeMs, body: zlib.gzipSync(body, {level: 9})});
      body = zipped.get(file).body;
      headers["Content-Encoding"] = "gzip";
    }
    headers["Content-Length"] = body.length;
    response.writeHead(200, headers);
    response.end(request.method === "HEAD" ? undefined : body);
  });
  return new Promise(resolve => server.listen(port, host, () => resolve(server)));
}

if (import.meta.url === `file://${process.argv[1]}`) {
  const site = process.argv[2] || path.join(path.dirname(new URL(import.meta.url).pathname), "..", "build", "web", "site");
  const server = await serve(site, Number(process.argv[3] ?? 8080));
  console.log(`Six Dice is served at http://127.0.0.1:${server.address().port}/ (Ctrl+C stops it)`);
}
