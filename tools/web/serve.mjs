// Serves build/web as a static host would: compressed where hosts compress, with the types that browsers want, and
// with an ETag, so that a file that has not changed is not sent again to a browser that has it.
// Usage: node tools/web/serve.mjs [--host HOST] [--port PORT]; prints the address to open.
import {createHash} from "node:crypto";
import {createServer} from "node:http";
import {readFile, stat} from "node:fs/promises";
import {networkInterfaces} from "node:os";
import {extname, join, normalize, resolve} from "node:path";
import {fileURLToPath} from "node:url";
import {parseArgs, promisify} from "node:util";
import {gzip as gzipCallback} from "node:zlib";

const folder = resolve(fileURLToPath(import.meta.url), "../../../build/web");
const types = {
  ".html": "text/html; charset=utf-8", ".js": "text/javascript", ".css": "text/css", ".wasm": "application/wasm",
  ".webmanifest": "application/manifest+json", ".png": "image/png", ".ttf": "font/ttf",
  ".data": "application/octet-stream", ".json": "application/json", ".txt": "text/plain; charset=utf-8",
  ".avif": "image/avif",
};
// What static hosts commonly compress: text and wasm, never a binary of no known type.
const compressed = new Set([".html", ".js", ".css", ".wasm", ".webmanifest", ".json", ".txt"]);
const compress = promisify(gzipCallback);

// `root` gives the folder served, asked at each request, so that a test may change the build under one address.
export function startServer({host = "localhost", port = 8080, root = () => folder} = {}) {
  const cache = new Map();
  const server = createServer(async (request, response) => {
    const path = decodeURIComponent(new URL(request.url, "http://page").pathname), served = root();
    const file = join(served, normalize(path.endsWith("/") ? `${path}index.html` : path));
    if (!file.startsWith(served)) return response.writeHead(403).end();
    try {
      const info = await stat(file);
      if (!info.isFile()) throw new Error("not a file");
      const type = extname(file), gzip = compressed.has(type) && /\bgzip\b/.test(request.headers["accept-encoding"] || "");
      const key = `${file}:${info.mtimeMs}:${gzip}`;  // A new build is served at once.
      // Compressed off the event loop, so that other files are served meanwhile.
      if (!cache.has(key)) {
        cache.set(key, readFile(file).then(async (bytes) => ({
          body: gzip ? await compress(bytes) : bytes,
          tag: `"${createHash("sha1").update(bytes).digest("hex")}${gzip ? "-gz" : ""}"`,
        })));
        cache.get(key).catch(() => cache.delete(key));
      }
      const {body, tag} = await cache.get(key);
      if (request.headers["if-none-match"] === tag) return response.writeHead(304, {ETag: tag}).end();
      response.writeHead(200, {
        "Content-Type": types[type] || "application/octet-stream", "Content-Length": body.length,
        "Cache-Control": "no-cache", ETag: tag, ...(gzip ? {"Content-Encoding": "gzip"} : {}),
      });
      response.end(request.method === "HEAD" ? undefined : body);
    } catch {
      response.writeHead(404).end();
    }
  });
  return new Promise((done, fail) => {
    server.once("error", fail);
    server.listen(port, host, () => done(server));
  });
}

function addresses(host, port) {
  if (host !== "0.0.0.0" && host !== "::") return [`http://${host}:${port}/`];
  const all = Object.values(networkInterfaces()).flat().filter((each) => each.family === "IPv4");
  return all.map((each) => `http://${each.address}:${port}/`);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const {values} = parseArgs({options: {host: {type: "string", default: "localhost"}, port: {type: "string", default: "8080"}}});
  const port = Number(values.port);
  await startServer({host: values.host, port});
  console.log(`Korva Nest is served at ${addresses(values.host, port).join(" and ")}`);
  console.log("Open it in a phone's browser; Ctrl+C stops it.");
}
