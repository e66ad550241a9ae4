// How sharp the browser build's pictures are: each atlas page as the device holds it in the page, read back, against
// the desktop build's bake of it at the same resolution, by SSIM over its premultiplied colour and coverage (the
// bake's own measure, 8 x 8 windows half a window apart, the four channels averaged).
import {execFileSync} from "node:child_process";
import {readFileSync} from "node:fs";
import {createServer} from "node:http";
import {join} from "node:path";

export const sharpnessBounds = {average: 0.99, worst: 0.98};

// The pages of the index: "atlas number width height" lines after the heading and their count.
function pagesOf(assets) {
  const lines = readFileSync(join(assets, "index.txt"), "utf8").split("\n");
  return lines.slice(2, 2 + Number(lines[1])).map((line) => {
    const [atlas, number, width, height] = line.split(" ");
    return {atlas, number: Number(number), width: Number(width), height: Number(height)};
  });
}

// The desktop's texels of a page, one page a request, for the page to fetch.
async function serveTexels(assets) {
  const server = createServer((request, response) => {
    const name = decodeURIComponent(request.url.slice(1));
    try {
      const texels = execFileSync("zstd", ["-d", "-c", join(assets, "pages", `${name}.full.zst`)],
        {maxBuffer: 1 << 28});
      response.writeHead(200, {"Access-Control-Allow-Origin": "*", "Content-Length": texels.length}).end(texels);
    } catch {
      response.writeHead(404, {"Access-Control-Allow-Origin": "*"}).end();
    }
  });
  await new Promise((done) => server.listen(0, "127.0.0.1", done));
  return {server, address: `http://127.0.0.1:${server.address().port}/`};
}

// In the page: reads each page back from the device and holds it against the desktop's texels.
async function comparePages(address, pages) {
  const similarity = (a, b, width, height) => {
    const c1 = 6.5025, c2 = 58.5225, size = 8, step = 4, n = size * size;
    let sum = 0, windows = 0;
    for (let channel = 0; channel < 4; ++channel) {
      for (let y = 0; y + size <= height; y += step) {
        for (let x = 0; x + size <= width; x += step) {
          let sa = 0, sb = 0, saa = 0, sbb = 0, sab = 0;
          for (let j = y; j < y + size; ++j) {
            for (let i = (j * width + x) * 4 + channel, end = i + size * 4; i < end; i += 4) {
              const p = a[i], q = b[i];
              sa += p, sb += q, saa += p * p, sbb += q * q, sab += p * q;
            }
          }
          const ma = sa / n, mb = sb / n, va = saa / n - ma * ma, vb = sbb / n - mb * mb, cov = sab / n - ma * mb;
          sum += ((2 * ma * mb + c1) * (2 * cov + c2)) / ((ma * ma + mb * mb + c1) * (va + vb + c2));
          ++windows;
        }
      }
    }
    return windows ? sum / windows : 1;
  };
  const results = [];
  for (const {atlas, number, width, height} of pages) {
    const desktop = new Uint8Array(await (await fetch(`${address}${atlas}-${number}`)).arrayBuffer());
    const pointer = Module.ccall("korva_page_pixels", "number", ["string", "number"], [atlas, number]);
    const bytes = width * height * 4;
    if (!pointer || desktop.length !== bytes) {
      results.push({page: `${atlas}-${number}`, ssim: 0});
      continue;
    }
    results.push({page: `${atlas}-${number}`, ssim: similarity(Module.HEAPU8.subarray(pointer, pointer + bytes), desktop, width, height)});
  }
  return results;
}

// How the day's pages were decoded, then every page's SSIM, the average and the worst; `report` as the benchmark's.
export async function measureSharpness(page, assets, report) {
  const {server, address} = await serveTexels(assets);
  try {
    const counts = await page.evaluate(() => ({...korvaPictures.counts}));
    report("pages decoded by the browser's worker, off the main thread", String(counts.inWorker), "", true);
    report(`pages decoded at once on the main thread, in ${Math.round(counts.hereMs)} ms`, String(counts.here), "", true);
    report("pages wanted at once before their image had loaded", String(counts.missed), "0", counts.missed === 0);
    const results = await page.evaluate(comparePages, address, pagesOf(assets));
    const average = results.reduce((sum, {ssim}) => sum + ssim, 0) / results.length;
    const worst = results.reduce((low, each) => (each.ssim < low.ssim ? each : low));
    report(`atlas pages against the desktop's bake: SSIM on average, of ${results.length}`, average.toFixed(4),
      sharpnessBounds.average.toFixed(2), average >= sharpnessBounds.average, "at least");
    report(`atlas pages: the least SSIM (${worst.page})`, worst.ssim.toFixed(4), sharpnessBounds.worst.toFixed(2),
      worst.ssim >= sharpnessBounds.worst, "at least");
    return results;
  } finally {
    server.close();
  }
}

export function printSharpness(results) {
  console.log("\nEach atlas page's SSIM against the desktop's bake, the least first:");
  const sorted = [...results].sort((a, b) => a.ssim - b.ssim);
  for (let i = 0; i < sorted.length; i += 4) {
    console.log(`  ${sorted.slice(i, i + 4).map(({page, ssim}) => `${page.padEnd(24)}${ssim.toFixed(4)}`).join("  ")}`);
  }
}
