// Where a frame of the page goes, on Home and on the live, each watched for so many seconds: the frame's callbacks
// and the wait for the finished picture apart, the share of the canvas drawn again, the processor time of the
// browser's processes, the WebGL calls of a frame by name and the canvas's context as the browser made it. With
// --per-draw, each draw of a frame waits for its pixels and is timed; with --cpu, the page's functions that took the
// most time; with --trace, the GPU process's work by kind; with --floor, Home's frames again with the game's drawing
// left out, changing one pixel of the canvas and then none, which is what the browser's own share of a frame costs.
// A measuring aid beside bench.mjs, which sets the bounds.
// Usage: node frame_profile.mjs [--seconds N] [--per-draw] [--cpu] [--trace] [--floor]
import {execFileSync} from "node:child_process";
import {readFileSync} from "node:fs";
import {parseArgs} from "node:util";

import {newProfile, Phone, serve, sleep, waitFor} from "./phone.mjs";
import {Player} from "./player.mjs";

const {values: options} = parseArgs({
  options: {
    seconds: {type: "string", default: "5"}, cpu: {type: "boolean"}, trace: {type: "boolean"}, "per-draw": {type: "boolean"},
    floor: {type: "boolean"},
  },
});
const seconds = Number(options.seconds);

// Into the page before its own scripts. With `perDraw`, each draw and clear waits for its pixels, and is timed.
function recordFrames(perDraw) {
  const record = (window.korvaProfile = {frames: [], calls: new Map(), isOn: false, floor: null});
  const pixel = new Uint8Array(4);
  let callsNow = null, drawsNow = null, isClearedNow = false;
  const proto = WebGL2RenderingContext.prototype;
  // With `floor` set, the game's drawing is left out: "one pixel" changes a pixel of the canvas a frame.
  const {drawElements: drawAll, clear: clearAll, scissor: clip, enable} = proto;
  proto.drawElements = function (...args) {
    if (!record.floor) drawAll.apply(this, args);
  };
  proto.clear = function (mask) {
    if (!record.floor) return clearAll.call(this, mask);
    if (record.floor !== "one pixel" || isClearedNow || this.getParameter(this.FRAMEBUFFER_BINDING)) return;
    isClearedNow = true;
    enable.call(this, this.SCISSOR_TEST);
    clip.call(this, 0, 0, 1, 1);
    clearAll.call(this, mask);
  };
  if (perDraw) {
    const sizes = new Map(), bound = [];
    let unit = 0;
    const {texImage2D, bindTexture, activeTexture, readPixels} = proto;
    proto.activeTexture = function (which) {
      unit = which - this.TEXTURE0;
      return activeTexture.call(this, which);
    };
    proto.bindTexture = function (target, texture) {
      bound[unit] = texture;
      return bindTexture.call(this, target, texture);
    };
    proto.texImage2D = function (...args) {
      sizes.set(bound[unit], `${args[3]}x${args[4]}`);
      return texImage2D.apply(this, args);
    };
    for (const name of ["drawElements", "clear"]) {
      const original = proto[name];
      proto[name] = function (...args) {
        if (!drawsNow) return original.apply(this, args);
        readPixels.call(this, 0, 0, 1, 1, this.RGBA, this.UNSIGNED_BYTE, pixel);
        const start = performance.now();
        original.apply(this, args);
        readPixels.call(this, 0, 0, 1, 1, this.RGBA, this.UNSIGNED_BYTE, pixel);
        const target = this.getParameter(this.FRAMEBUFFER_BINDING) ? "texture" : "canvas";
        drawsNow.push([name === "clear" ? "clear" : `${args[1] / 6} quads of ${sizes.get(bound[0])}`, target,
          performance.now() - start]);
      };
    }
  }
  for (const name of Object.getOwnPropertyNames(proto)) {
    const original = Object.getOwnPropertyDescriptor(proto, name);
    if (typeof original.value !== "function" || name === "constructor") continue;
    proto[name] = function (...args) {
      if (callsNow) callsNow.set(name, (callsNow.get(name) || 0) + 1);
      return original.value.apply(this, args);
    };
  }
  // The share of the canvas that a frame draws: where it clips, the rectangles it clips to; else all of it.
  let clipsNow = null, isDrawing = false, isOnCanvas = true;
  const {scissor, drawElements, bindFramebuffer} = proto;
  proto.bindFramebuffer = function (target, framebuffer) {
    isOnCanvas = !framebuffer;
    return bindFramebuffer.call(this, target, framebuffer);
  };
  proto.scissor = function (...box) {
    clipsNow?.add(box.join(" "));
    return scissor.apply(this, box);
  };
  proto.drawElements = function (...args) {
    if (isOnCanvas) isDrawing = true;
    return drawElements.apply(this, args);
  };
  const drawnShare = (canvas) => {
    if (!isDrawing) return 0;
    if (!clipsNow.size) return 1;
    let area = 0;
    for (const box of clipsNow) area += box.split(" ").map(Number).reduce((w, value, i) => (i >= 2 ? w * value : w), 1);
    return Math.min(1, area / (canvas.width * canvas.height));
  };
  const request = window.requestAnimationFrame.bind(window);
  window.requestAnimationFrame = (callback) => request((stamp) => {
    const isGame = callback.name !== "done" && record.isOn;
    callsNow = isGame ? new Map() : null;
    clipsNow = new Set();
    isDrawing = false;
    drawsNow = isGame && perDraw ? [] : null;
    isClearedNow = false;
    const start = performance.now();
    callback(stamp);
    const drawn = performance.now();
    const calls = callsNow, draws = drawsNow;
    callsNow = drawsNow = null;
    const gl = window.Module?.ctx;
    if (gl) gl.readPixels(0, 0, 1, 1, gl.RGBA, gl.UNSIGNED_BYTE, pixel);
    if (isGame && calls?.size) {
      record.frames.push({own: drawn - start, whole: performance.now() - start, calls: [...calls], draws,
        share: drawnShare(gl.canvas), clips: [...clipsNow]});
    }
  });
}

// Processor seconds that the browser's processes have used, by their kind.
function processorTimes(phone) {
  const family = new Set([phone.browser.process().pid]), times = {};
  const table = execFileSync("ps", ["-e", "-o", "pid=,ppid=,args="], {encoding: "utf8"}).trim().split("\n")
    .map((row) => /^\s*(\d+)\s+(\d+)\s+(.*)$/.exec(row).slice(1)).map(([pid, ppid, args]) => [Number(pid), Number(ppid), args]);
  for (let grown = true; grown;) {
    grown = false;
    for (const [pid, ppid] of table) if (family.has(ppid) && !family.has(pid)) grown = Boolean(family.add(pid));
  }
  for (const [pid, , args] of table) {
    if (!family.has(pid)) continue;
    const kind = /--type=([\w-]+)/.exec(args)?.[1] || "browser";
    try {
      const fields = readFileSync(`/proc/${pid}/stat`, "utf8").split(") ")[1].split(" ");
      times[kind] = (times[kind] || 0) + (Number(fields[11]) + Number(fields[12])) / 100;
    } catch {}
  }
  return times;
}

const median = (values) => [...values].sort((a, b) => a - b)[Math.floor(values.length / 2)];

async function measure(phone, name) {
  await phone.page.evaluate(() => {
    window.korvaProfile.frames = [];
    window.korvaProfile.isOn = true;
  });
  if (options.cpu) {
    await phone.cdp.send("Profiler.enable");
    await phone.cdp.send("Profiler.setSamplingInterval", {interval: 200});
    await phone.cdp.send("Profiler.start");
  }
  if (options.trace) {
    await phone.page.tracing.start({categories: ["gpu", "viz", "cc", "toplevel", "disabled-by-default-gpu.service",
      "disabled-by-default-gpu.decoder", "blink", "disabled-by-default-devtools.timeline"]});
  }
  const before = processorTimes(phone);
  await sleep(seconds);
  const after = processorTimes(phone);
  const trace = options.trace ? JSON.parse(new TextDecoder().decode(await phone.page.tracing.stop())) : null;
  const profile = options.cpu ? (await phone.cdp.send("Profiler.stop")).profile : null;
  const {frames, context} = await phone.page.evaluate(() => {
    window.korvaProfile.isOn = false;
    const gl = window.Module.ctx;
    return {frames: window.korvaProfile.frames, context: gl.getContextAttributes()};
  });
  console.log(`\n${name}: ${frames.length} frames; usual whole frame ${median(frames.map((f) => f.whole)).toFixed(2)} ms, ` +
    `of which the callbacks ${median(frames.map((f) => f.own)).toFixed(2)} ms; drawn anew, the usual share ` +
    `${median(frames.map((f) => f.share)).toFixed(2)}, on average ${(frames.reduce((sum, f) => sum + f.share, 0) / frames.length).toFixed(2)}`);
  console.log(`context: ${JSON.stringify(context)}`);
  console.log(`clips of a frame: ${frames[Math.floor(frames.length / 2)].clips.join(" | ")}`);
  const used = Object.keys(after).map((kind) => `${kind} ${((after[kind] - (before[kind] || 0)) * 1000 / frames.length).toFixed(1)}`);
  console.log(`processor ms a frame: ${used.join(", ")}`);
  const totals = new Map();
  for (const frame of frames) for (const [call, count] of frame.calls) totals.set(call, (totals.get(call) || 0) + count);
  const rows = [...totals].sort((a, b) => b[1] - a[1]);
  console.log(`GL calls a frame: ${(rows.reduce((sum, [, count]) => sum + count, 0) / frames.length).toFixed(1)}`);
  for (const [call, count] of rows) console.log(`  ${call.padEnd(28)}${(count / frames.length).toFixed(1).padStart(8)}`);
  if (options["per-draw"]) printDraws(frames);
  if (profile) printProfile(profile);
  if (trace) printTrace(trace, seconds);
}

// The time of each kind of event a second, by process and thread, for those that take the most.
function printTrace({traceEvents}, seconds) {
  const names = new Map(), time = new Map();
  for (const event of traceEvents) {
    if (event.ph === "M" && event.name === "thread_name") names.set(`${event.pid}.${event.tid}`, event.args.name);
    if (event.ph === "M" && event.name === "process_name") names.set(`${event.pid}`, event.args.name);
  }
  for (const event of traceEvents) {
    if (event.ph !== "X" || !event.dur) continue;
    const key = `${names.get(`${event.pid}`) || event.pid}/${names.get(`${event.pid}.${event.tid}`) || event.tid}: ${event.name}`;
    time.set(key, (time.get(key) || 0) + event.dur / 1000);
  }
  console.log("Trace, ms a second (nested events count in each):");
  for (const [key, ms] of [...time].filter(([key]) => key.startsWith("GPU")).sort((a, b) => b[1] - a[1]).slice(0, 60)) {
    console.log(`  ${(ms / seconds).toFixed(1).padStart(7)}  ${key}`);
  }
}

// The draws of the frame in the middle, each with the time that its pixels took.
function printDraws(frames) {
  const {draws} = frames[Math.floor(frames.length / 2)];
  console.log("Draws of one frame, each finished:");
  for (const [what, target, ms] of draws) console.log(`  ${ms.toFixed(2).padStart(7)} ms  ${target.padEnd(8)}${what}`);
}

// Self time by function, the heaviest first.
function printProfile(profile) {
  const self = new Map(), byId = new Map(profile.nodes.map((node) => [node.id, node]));
  const dt = profile.timeDeltas;
  for (let i = 0; i < profile.samples.length; ++i) {
    const {callFrame} = byId.get(profile.samples[i]);
    const key = `${callFrame.functionName || "(anonymous)"} ${callFrame.url.split("/").pop()}`;
    self.set(key, (self.get(key) || 0) + (dt[i] || 0));
  }
  const total = [...self.values()].reduce((a, b) => a + b, 0);
  console.log("CPU, self time:");
  for (const [key, time] of [...self].sort((a, b) => b[1] - a[1]).slice(0, 30)) {
    console.log(`  ${(100 * time / total).toFixed(1).padStart(5)}%  ${key}`);
  }
}

const {server, address} = await serve();
const profile = newProfile();
let phone;
try {
  phone = await Phone.start({profile: profile.folder, address, beforeLoad: (page) => page.evaluateOnNewDocument(recordFrames, options["per-draw"])});
  await waitFor("the game to start", 90, () => phone.look(), 0.25);
  const player = new Player(phone);
  await player.playUntil((screen) => screen.reach("Buttons/GoLive"));
  await sleep(3);
  await measure(phone, "Home");
  if (options.floor) {
    for (const floor of ["one pixel", "unchanged"]) {
      await phone.page.evaluate((value) => (window.korvaProfile.floor = value), floor);
      await measure(phone, `Home, the game's drawing left out, the canvas ${floor === "one pixel" ? "changing one pixel" : floor}`);
    }
    await phone.page.evaluate(() => (window.korvaProfile.floor = null));
  }
  await player.playUntil((screen) => screen.find("Screens/Live") && screen.reach("ChatField/Input"));
  await sleep(1);
  await measure(phone, "live");
} finally {
  await phone?.close().catch(() => {});
  server.close();
  profile.remove();
}
