// What the slow frames of a day's play do: plays the first day as bench.mjs does, under the CPU profiler, and for each
// frame over the threshold prints its screen, its time, and the functions that took it, by their own time and by the
// time spent under them. A measuring aid beside bench.mjs, which sets the bounds; the page's functions have names
// when the wasm is linked with --profiling-funcs.
// With --own, a frame is slow by the time of its callbacks alone, without the wait for the picture.
// Usage: node slow_frames.mjs [--over MS] [--own] [--rows N]
import {parseArgs} from "node:util";

import {newProfile, Phone, serve, sleep, waitFor} from "./phone.mjs";
import {Player} from "./player.mjs";
import {watchScreensOf} from "./screens.mjs";

const {values: options} = parseArgs({options: {
  over: {type: "string", default: "30"}, own: {type: "boolean"}, rows: {type: "string", default: "14"},
}});
const threshold = Number(options.over), rows = Number(options.rows);

// Into the page before its own scripts: each frame's callbacks and the finished picture, under names of their own
// that the profile shows, and the screen that the last look saw.
function recordFrames() {
  const record = (window.korvaSlow = {frames: []}), pixel = new Uint8Array(4);
  const request = window.requestAnimationFrame.bind(window);
  function korvaFrame(callback, stamp) { callback(stamp); }
  function korvaFinish(gl) { gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel); }
  window.requestAnimationFrame = (callback) => request((stamp) => {
    const start = performance.now();
    korvaFrame(callback, stamp);
    const drawn = performance.now();
    if (window.Module?.ctx) korvaFinish(window.Module.ctx);
    record.frames.push({start, drawn, end: performance.now(), screen: window.korvaScreens.now});
  });
  // A clock mark: the profile's clock is not the page's, and this spin shows where the page's `at` lies on it.
  window.korvaMark = function korvaClockMark() {
    const at = performance.now();
    while (performance.now() - at < 5) {}
    return at;
  };
}

// Each sample's time on the profile's clock and its stack, leaf first.
function samplesOf(profile) {
  const byId = new Map(profile.nodes.map((node) => [node.id, node])), parent = new Map();
  for (const node of profile.nodes) for (const child of node.children || []) parent.set(child, node.id);
  const stackOf = new Map();
  const stack = (id) => {
    if (!stackOf.has(id)) {
      const names = [];
      for (let at = id; at !== undefined; at = parent.get(at)) names.push(byId.get(at).callFrame.functionName || "(anonymous)");
      stackOf.set(id, names);
    }
    return stackOf.get(id);
  };
  let time = profile.startTime;
  return profile.samples.map((id, i) => ({at: (time += profile.timeDeltas[i] || 0) / 1000, stack: stack(id)}));
}

function printFrame(frame, samples) {
  const self = new Map(), under = new Map();
  for (const {stack} of samples) {
    self.set(stack[0], (self.get(stack[0]) || 0) + 1);
    for (const name of new Set(stack)) under.set(name, (under.get(name) || 0) + 1);
  }
  const share = (count) => `${(100 * count / samples.length).toFixed(0).padStart(3)}%`;
  console.log(`\n${frame.screen}: ${(frame.end - frame.start).toFixed(1)} ms, of which the callbacks ` +
    `${(frame.drawn - frame.start).toFixed(1)} ms (${samples.length} samples)`);
  const top = (map) => [...map].sort((a, b) => b[1] - a[1]).slice(0, rows);
  console.log("  own time:");
  for (const [name, count] of top(self)) console.log(`    ${share(count)}  ${name.slice(0, 150)}`);
  console.log("  under:");
  const skip = /^(korvaFrame|\(root\)|\(program\)|\(anonymous\)|callUserCallback|dynCall.*|invoke_.*)$/;
  for (const [name, count] of top(new Map([...under].filter(([name]) => !skip.test(name))))) {
    console.log(`    ${share(count)}  ${name.slice(0, 150)}`);
  }
}

const {server, address} = await serve();
const browserProfile = newProfile();
let phone;
try {
  phone = await Phone.start({profile: browserProfile.folder, address, beforeLoad: async (page) => {
    await page.evaluateOnNewDocument(recordFrames);
    await watchScreensOf(page);
  }});
  await waitFor("the game to start", 90, () => phone.look(), 0.25);
  const player = new Player(phone);
  await player.playUntil((screen) => screen.reach("Buttons/GoLive"));
  await sleep(3);
  await phone.cdp.send("Profiler.enable");
  await phone.cdp.send("Profiler.setSamplingInterval", {interval: 250});
  await phone.cdp.send("Profiler.start");
  const markAt = await phone.page.evaluate(() => (window.korvaSlow.frames = [], korvaMark()));
  await new Player(phone).playDays(1);
  const {profile} = await phone.cdp.send("Profiler.stop");
  const frames = await phone.page.evaluate(() => window.korvaSlow.frames);
  const samples = samplesOf(profile);
  const mark = samples.find((sample) => sample.stack.includes("korvaClockMark"));
  const offset = mark.at - markAt;
  const slow = frames.filter((frame) => (options.own ? frame.drawn : frame.end) - frame.start > threshold);
  console.log(`${frames.length} frames, ${slow.length} over ${threshold} ms; the worst ` +
    `${Math.max(...frames.map((frame) => frame.end - frame.start)).toFixed(1)} ms`);
  for (const frame of slow) {
    printFrame(frame, samples.filter(({at}) => at >= frame.start + offset && at < frame.end + offset));
  }
} finally {
  await phone?.close().catch(() => {});
  server.close();
  browserProfile.remove();
}
