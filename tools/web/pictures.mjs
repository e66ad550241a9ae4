// Writes the page's pictures from the baked assets: the app's icon at the sizes that a home screen asks for, and the
// logo that the loading bar stands under, as an AVIF, a fifth of its PNG. Usage: node pictures.mjs ASSETS PAGE
import {execFileSync} from "node:child_process";
import {readFileSync, rmSync, writeFileSync} from "node:fs";
import {join} from "node:path";
import {deflateSync} from "node:zlib";

const [assets, page] = process.argv.slice(2);
const lines = readFileSync(join(assets, "index.txt"), "utf8").split("\n");
const pageCount = Number(lines[1]);
const pages = lines.slice(2, 2 + pageCount).map((line) => line.split(" "));

// A picture's pixels, straight alpha, cut from its page (whose top row comes first).
function picture(name) {
  const fields = lines.find((line) => line.startsWith(`${name} `)).split(" ");
  const [atlas, number, width, height] = pages[Number(fields[1])];
  const raw = execFileSync("zstd", ["-dcq", join(assets, "pages", `${atlas}-${number}.full.zst`)], {
    maxBuffer: 1 << 30,
  });
  const [u0, v0, u1, v1] = fields.slice(-4).map(Number);
  const left = Math.round(u0 * width), top = Math.round((1 - v0) * height);
  const size = {x: Math.round(u1 * width) - left, y: Math.round((1 - v1) * height) - top};
  const pixels = new Float32Array(size.x * size.y * 4);
  for (let y = 0; y < size.y; ++y) {
    for (let x = 0; x < size.x; ++x) {
      const from = 4 * ((top + y) * width + left + x), to = 4 * (y * size.x + x), alpha = raw[from + 3];
      for (let i = 0; i < 3; ++i) pixels[to + i] = alpha ? (raw[from + i] * 255) / alpha : 0;
      pixels[to + 3] = alpha;
    }
  }
  return {size, pixels};
}

// Bilinear, weighted by alpha so that the transparent rim does not darken the edge.
function scaled({size, pixels}, width, height) {
  const out = new Float32Array(width * height * 4);
  for (let y = 0; y < height; ++y) {
    for (let x = 0; x < width; ++x) {
      const fx = Math.min(size.x - 1, Math.max(0, ((x + 0.5) * size.x) / width - 0.5));
      const fy = Math.min(size.y - 1, Math.max(0, ((y + 0.5) * size.y) / height - 0.5));
      const x0 = Math.floor(fx), y0 = Math.floor(fy), x1 = Math.min(size.x - 1, x0 + 1), y1 = Math.min(size.y - 1, y0 + 1);
      const taps = [[x0, y0, (1 - fx + x0) * (1 - fy + y0)], [x1, y0, (fx - x0) * (1 - fy + y0)],
        [x0, y1, (1 - fx + x0) * (fy - y0)], [x1, y1, (fx - x0) * (fy - y0)]];
      let alpha = 0;
      const color = [0, 0, 0];
      for (const [tx, ty, weight] of taps) {
        const at = 4 * (ty * size.x + tx), w = weight * pixels[at + 3];
        alpha += w;
        for (let i = 0; i < 3; ++i) color[i] += w * pixels[at + i];
      }
      const to = 4 * (y * width + x);
      for (let i = 0; i < 3; ++i) out[to + i] = alpha ? color[i] / alpha : 0;
      out[to + 3] = taps.reduce((sum, [tx, ty, weight]) => sum + weight * pixels[4 * (ty * size.x + tx) + 3], 0);
    }
  }
  return {size: {x: width, y: height}, pixels: out};
}

const crcTable = Array.from({length: 256}, (_, n) => {
  let c = n;
  for (let k = 0; k < 8; ++k) c = c & 1 ? 0xedb88320 ^ (c >>> 1) : c >>> 1;
  return c >>> 0;
});
function crc(bytes) {
  let c = 0xffffffff;
  for (const byte of bytes) c = crcTable[(c ^ byte) & 0xff] ^ (c >>> 8);
  return (c ^ 0xffffffff) >>> 0;
}
function chunk(kind, data) {
  const body = Buffer.concat([Buffer.from(kind), data]), out = Buffer.alloc(body.length + 8);
  out.writeUInt32BE(data.length, 0);
  body.copy(out, 4);
  out.writeUInt32BE(crc(body), body.length + 4);
  return out;
}
function png({size, pixels}) {
  const rows = Buffer.alloc(size.y * (size.x * 4 + 1));
  for (let y = 0; y < size.y; ++y) {
    for (let i = 0; i < size.x * 4; ++i) rows[y * (size.x * 4 + 1) + 1 + i] = Math.round(pixels[y * size.x * 4 + i]);
  }
  const header = Buffer.alloc(13);
  header.writeUInt32BE(size.x, 0);
  header.writeUInt32BE(size.y, 4);
  header.set([8, 6, 0, 0, 0], 8);
  return Buffer.concat([Buffer.from([137, 80, 78, 71, 13, 10, 26, 10]), chunk("IHDR", header),
    chunk("IDAT", deflateSync(rows, {level: 9})), chunk("IEND", Buffer.alloc(0))]);
}

const icon = picture("splash/app_icon");
for (const side of [192, 512]) writeFileSync(join(page, `icon-${side}.png`), png(scaled(icon, side, side)));
// Fine enough that its ink lines keep their edge at three device pixels to the page's.
const logo = join(page, "logo.tmp.png");
writeFileSync(logo, png(picture("splash/logo")));
execFileSync("avifenc", ["--speed", "4", "--yuv", "444", "--min", "30", "--max", "40", "--minalpha", "30", "--maxalpha", "40",
  logo, join(page, "logo.avif")], {stdio: "ignore"});
rmSync(logo);
