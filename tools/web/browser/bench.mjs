// Measures the browser build on an emulated phone, against the desktop build at the same canvas size: the first
// visit's download, the time to the first picture, the frames of Home and the live and of a whole first day, and the
// tab's memory through it. Prints a plain report, and exits with 1 when a bound is passed.
// Usage: node bench.mjs [--desktop-report FILE], the file being what `korvanest-bench first-day W H` printed, to take
// instead of running it here.
import {execFileSync} from "node:child_process";
import {readFileSync} from "node:fs";
import {dirname, resolve} from "node:path";
import {fileURLToPath} from "node:url";
import {parseArgs} from "node:util";

import {coldVisit, printRepeatVisits, printVisit, repeatVisits} from "./first_visit.mjs";
import {newProfile, Phone, portrait, serve, sleep, waitFor} from "./phone.mjs";
import {measureSharpness, printSharpness} from "./page_sharpness.mjs";
import {Player} from "./player.mjs";
import {watchScreensOf} from "./screens.mjs";
import {countTexturesOf, textureBytesAtMost} from "./texture_memory.mjs";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "../../..");
const {values: options} = parseArgs({options: {"desktop-report": {type: "string"}}});

const megabyte = 1 << 20;
const bounds = {
  download: 25 * megabyte, firstPicture: 1500, frameShare: 1.5, frame: 50, memory: 150 * megabyte,
  textures: 128 * megabyte,
};
// A download is over once the server has sent nothing for a while.
const quietTime = 3, longestDownload = 60, longestStart = 90;

// Into the page before its own scripts: how long each frame's callbacks take, with the picture finished as the
// desktop's benchmark finishes it. The test's looks, timed apart, count for no screen's frames.
function recordFrames() {
  const record = (window.korvaBench = {frames: []}), pixel = new Uint8Array(4);
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((stamp) => {
    const start = performance.now();
    callback(stamp);
    const gl = window.Module?.ctx;
    if (gl) gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
    record.frames.push([stamp, start, performance.now()]);
  });
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];
const mb = (bytes) => `${(bytes / megabyte).toFixed(1)} MB`;

// Each frame: the time its callbacks took with the picture finished, the time since the frame before it less the
// looks taken in between, and the screen that the last look before it showed.
function frameTimes({frames, looks}) {
  const byStamp = new Map();
  for (const [stamp, start, end] of frames) byStamp.set(stamp, (byStamp.get(stamp) || 0) + end - start);
  const stamps = [...byStamp.keys()].sort((a, b) => a - b), result = [];
  let lookAt = 0, screen = "splash";
  for (let i = 1; i < stamps.length; ++i) {
    let looking = 0;
    for (; lookAt < looks.length && looks[lookAt][0] < stamps[i]; ++lookAt) {
      looking += looks[lookAt][1] - looks[lookAt][0];
      screen = looks[lookAt][2];
    }
    result.push({screen, at: stamps[i], time: byStamp.get(stamps[i]), gap: stamps[i] - stamps[i - 1] - looking});
  }
  return result;
}

// The desktop build's whole frame, in ms, of each screen of the same first day, at the same size.
function desktopFrames(width, height) {
  let report;
  if (options["desktop-report"]) {
    report = readFileSync(options["desktop-report"], "utf8");
  } else {
    execFileSync("cmake", ["--build", `${root}/build/release`, "--target", "korvanest-bench"], {stdio: "ignore"});
    console.log(`Measuring the desktop build at ${width} x ${height}, on software GL...`);
    const {DISPLAY, WAYLAND_DISPLAY, ...offScreen} = process.env;  // Off screen, as the page is headless.
    report = execFileSync(`${root}/build/release/korvanest-bench`, ["first-day", String(width), String(height)], {
      encoding: "utf8", maxBuffer: 1 << 24, env: offScreen,
    });
  }
  const frames = {};
  for (const line of report.split("\n")) {
    const row = /^(\S+(?:, \S+)?)\s+(\d+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)\s+([\d.]+)/.exec(line);
    if (row) frames[row[1]] = {usual: Number(row[5]), worst: Number(row[7])};
  }
  if (!frames.home || !frames.live) throw new Error(`the desktop benchmark printed no frames of Home and the live:\n${report}`);
  return frames;
}

async function main() {
  const sent = [];
  let counting = true;
  let lastSent = Date.now();
  const {server, address} = await serve({
    onSent: (path, bytes) => {
      lastSent = Date.now();
      if (counting) sent.push({path, bytes});
    },
  });
  const profile = newProfile();
  const results = [];
  const report = (name, value, bound, isWithin, limit = "at most") => results.push({name, value, bound, isWithin, limit});
  let phone;
  try {
    phone = await Phone.start({
      profile: profile.folder, address,
      beforeLoad: async (page) => {
        await page.evaluateOnNewDocument(recordFrames);
        await watchScreensOf(page);
        await countTexturesOf(page);
      },
    });
    await waitFor("the game to start", longestStart, () => phone.look(), 0.25);
    const clean = () => {
      if (phone.errors.length) throw new Error(`the game failed:\n${phone.errors.join("\n")}`);
      return false;
    };
    const player = new Player(phone, {onLook: async () => clean()});
    await player.playUntil((screen) => screen.reach("Buttons/GoLive"));
    // What follows Home in the background, and the service worker's copy, are part of the first visit.
    await waitFor("the first visit's downloads to end", longestDownload, () => Date.now() - lastSent > quietTime * 1000);
    counting = false;

    // Everything counts, what follows Home in the background too; a file fetched again, as the service worker's copy
    // may be, is told apart.
    const seen = new Set(), sum = (list) => list.reduce((total, each) => total + each.bytes, 0);
    const again = sent.filter(({path}) => seen.has(path) || !seen.add(path));
    const download = sum(sent);
    report("first visit's download, as served", mb(download), mb(bounds.download), download <= bounds.download);
    report("of which files fetched again", mb(sum(again)), "", true);
    const byFile = new Map();
    for (const {path, bytes} of sent) byFile.set(path, [(byFile.get(path)?.[0] || 0) + bytes, (byFile.get(path)?.[1] || 0) + 1]);

    const start = await phone.page.evaluate(() => ({
      paint: performance.getEntriesByName("first-contentful-paint")[0]?.startTime,
      game: window.korvaBench.frames[0]?.[2],
    }));
    report("first picture of the page (its loading bar)", `${Math.round(start.paint)} ms`, "", true);
    report("first picture of the game", `${Math.round(start.game)} ms`, `${bounds.firstPicture} ms`,
      start.game <= bounds.firstPicture);

    // Home with nobody looking, then the day.
    await phone.page.evaluate(() => korvaLook());
    await sleep(quietTime);
    let highest = 0;
    const sample = async () => {
      const {heap, wasm} = await phone.memory();
      highest = Math.max(highest, heap + wasm);
    };
    const dayPlayer = new Player(phone, {onLook: async () => (await sample(), clean())});
    await dayPlayer.playDays(1);
    await sample();
    const record = await phone.page.evaluate(() => ({...window.korvaBench, looks: window.korvaScreens.looks}));
    const textures = await textureBytesAtMost(phone.page);
    // The day's play begins on Home; what comes before it is the start, which the desktop's worst frame leaves out too.
    const homeAt = record.looks.find((look) => look[2] === "home")[0];
    const all = frameTimes(record), frames = all.filter((frame) => frame.at > homeAt);
    const starting = all.filter((frame) => frame.at <= homeAt);

    const size = phone.shape, width = size.width * size.deviceScaleFactor;
    const height = size.height * size.deviceScaleFactor;
    const sharpness = await measureSharpness(phone.page, `${root}/build/release/assets`, report);
    await phone.close();
    phone = null;
    const desktop = desktopFrames(width, height);
    for (const screen of ["home", "live"]) {
      const times = frames.filter((frame) => frame.screen === screen).map((frame) => frame.time);
      const usual = median(times), share = usual / desktop[screen].usual;
      report(`${screen}: usual frame, ${times.length} frames, against the desktop's ${desktop[screen].usual.toFixed(1)} ms`,
        `${usual.toFixed(1)} ms (${share.toFixed(2)} x)`, `${bounds.frameShare} x`, share <= bounds.frameShare);
    }
    const worst = frames.reduce((most, frame) => (frame.time > most.time ? frame : most), {time: 0});
    report(`worst of the day's ${frames.length} frames (on ${worst.screen})`, `${worst.time.toFixed(1)} ms`,
      `${bounds.frame} ms`, worst.time <= bounds.frame);
    const desktopWorst = Math.max(...Object.values(desktop).map((screen) => screen.worst));
    report("the desktop's worst frame of the same day", `${desktopWorst.toFixed(1)} ms`, "", true);
    const slowestStart = Math.max(...starting.map((frame) => frame.time));
    report(`the slowest of the start's ${starting.length} frames, before Home`, `${slowestStart.toFixed(1)} ms`, "", true);
    const gaps = frames.map((frame) => frame.gap);
    report("the longest wait for a frame, at the display's pace", `${Math.max(...gaps).toFixed(1)} ms`, "", true);
    report("tab memory at most (JavaScript heap and wasm memory)", mb(highest), mb(bounds.memory), highest <= bounds.memory);
    report("GPU texture memory at most", mb(textures), mb(bounds.textures), textures <= bounds.textures);

    console.log(`\nKorva Nest in Chromium on SwiftShader, ${portrait.width} x ${portrait.height} at a pixel ratio of ` +
      `${portrait.deviceScaleFactor} (${width} x ${height} canvas pixels)\n`);
    for (const {name, value, bound, isWithin, limit} of results) {
      console.log(`${name.padEnd(82)}${value.padStart(18)}${bound ? `  (${limit} ${bound})` : ""}${isWithin ? "" : "  OVER"}`);
    }
    console.log("\nThe first visit, file by file:");
    for (const [path, [bytes, count]] of [...byFile].sort((a, b) => b[1][0] - a[1][0])) {
      console.log(`  ${path.padEnd(40)}${mb(bytes).padStart(10)}${count > 1 ? `  (${count} times)` : ""}`);
    }
    printSharpness(sharpness);
    const slow = new Map();
    for (const frame of frames.filter((each) => each.time > bounds.frame)) {
      slow.set(frame.screen, [...(slow.get(frame.screen) || []), frame.time]);
    }
    if (slow.size) console.log(`\nFrames over ${bounds.frame} ms:`);
    for (const [screen, times] of slow) {
      const count = frames.filter((frame) => frame.screen === screen).length;
      console.log(`  ${screen.padEnd(16)}${String(times.length).padStart(5)} of ${String(count).padEnd(6)} the worst ` +
        `${Math.max(...times).toFixed(0)} ms`);
    }
    process.exitCode = results.every((result) => result.isWithin) ? 0 : 1;
  } finally {
    await phone?.close().catch(() => {});
    server.close();
    profile.remove();
  }
}

await main();
for (const network of ["Fast 4G", "Slow 4G"]) printVisit(await coldVisit(network));
printRepeatVisits(await repeatVisits());
