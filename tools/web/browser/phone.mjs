// A phone for the browser build: Debian's Chromium, headless, with WebGL 2 on SwiftShader, a phone's screen and a
// touch screen emulated, and the page of build/web served on a free port of this machine. It offers the game by
// finger alone, with what the page's ?testing mode tells of the screen, in canvas pixels from the top left.
import {mkdtempSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {join} from "node:path";
import puppeteer from "puppeteer-core";

import {startServer} from "../serve.mjs";

export const portrait = {width: 390, height: 844, deviceScaleFactor: 3, isMobile: true, hasTouch: true};
export const landscape = {...portrait, width: portrait.height, height: portrait.width, isLandscape: true};
// A desktop browser's window, as wide as the phone held sideways, with a mouse and no touch screen.
export const desktop = {width: portrait.height, height: portrait.width, deviceScaleFactor: 2};
const userAgent = "Mozilla/5.0 (Linux; Android 14; Pixel 8) AppleWebKit/537.36 (KHTML, like Gecko) " +
  "Chrome/124.0.0.0 Mobile Safari/537.36";
const chromium = process.env.KORVANEST_CHROMIUM || "/usr/bin/chromium";

// A frame of the engine's fixed step, for the triggers to see where a finger has got to.
const fixedStep = 0.02;
// Far beyond what any step of a page takes on this machine; each wait has its own bound.
const longestCall = 30_000, longestClose = 10;
// What the engine logs as an error, to stderr, which the page hands to the console.
const engineError = /^\d\d:\d\d:\d\d (error|critical): /;

export const sleep = (seconds) => new Promise((done) => setTimeout(done, seconds * 1000));

// Asks again until `value` gives something, for at most so many seconds; then throws, saying what was waited for.
export async function waitFor(what, seconds, value, every = 0.1) {
  const end = Date.now() + seconds * 1000;
  for (;;) {
    const got = await value();
    if (got) return got;
    if (Date.now() > end) throw new Error(`after ${seconds} s, still waiting for ${what}`);
    await sleep(every);
  }
}

// Serves build/web on a free port, or the folder that `root` gives at each request. `onSent` hears of every response,
// with its path and the bytes on the wire. `cutsOff` is asked of every request's path: where it says so, the
// connection drops, as a lost network would. Where `corrupts` says so, a byte of the file is changed on its way.
export async function serve({onSent, cutsOff, corrupts, root} = {}) {
  const server = await startServer({host: "127.0.0.1", port: 0, ...(root ? {root} : {})});
  if (cutsOff) {
    const [answer] = server.listeners("request");
    server.removeAllListeners("request");
    server.on("request", (request, response) =>
      (cutsOff(request.url) ? request.socket.destroy() : answer(request, response)));
  }
  if (onSent || corrupts) {
    server.prependListener("request", (request, response) => {
      const end = response.end.bind(response), isCorrupted = corrupts?.(request.url);
      response.end = (body, ...rest) => {
        if (isCorrupted && body?.length) {
          body = Buffer.from(body);
          body[body.length >> 1] ^= 0xFF;
        }
        onSent?.(request.url, body?.length || 0);
        return end(body, ...rest);
      };
    });
  }
  return {server, address: `http://127.0.0.1:${server.address().port}/`};
}

// A browser profile of its own, empty at first, that outlives the browsers started on it.
export function newProfile() {
  const folder = mkdtempSync(join(tmpdir(), "korvanest-profile-"));
  return {folder, remove: () => rmSync(folder, {recursive: true, force: true})};
}

// Chromium on that profile. Headless, it starts sound with no touch, whatever its autoplay policy says.
export function launch({profile}) {
  const args = ["--use-angle=swiftshader", "--enable-unsafe-swiftshader", "--ignore-gpu-blocklist",
    "--autoplay-policy=no-user-gesture-required", "--no-first-run", "--no-default-browser-check"];
  if (process.getuid?.() === 0) args.push("--no-sandbox");
  return puppeteer.launch({
    executablePath: chromium, headless: true, userDataDir: profile, args, defaultViewport: null,
    protocolTimeout: longestCall,
  });
}

export class Phone {
  // `beforeLoad` is given the page before each of its loads.
  static async start({profile, address, beforeLoad}) {
    const phone = new Phone(await launch({profile}), address);
    await phone.open({beforeLoad});
    return phone;
  }

  // A phone of its own in a browser that is already running: a fresh profile of the browser's, with no storage,
  // service worker or lock of any other. `query` is the page's, after the "?"; `shape` the screen's, portrait unless
  // given.
  static async startIn(browser, {address, beforeLoad, query, shape}) {
    const phone = new Phone(browser, address);
    phone.context = await browser.createBrowserContext();
    await phone.open({beforeLoad, query, shape, page: await phone.context.newPage()});
    return phone;
  }

  constructor(browser, address) {
    this.browser = browser;
    this.address = address;
    this.errors = [];
    this.began = Date.now();
  }

  async open({beforeLoad, query = "testing", page, shape = portrait}) {
    const [blank] = page ? [page] : await this.browser.pages();
    this.page = blank || (await this.browser.newPage());
    this.page.setDefaultTimeout(longestCall);
    this.cdp = await this.page.createCDPSession();
    await this.cdp.send("Performance.enable");
    await this.page.setUserAgent(userAgent);
    await this.turn(shape);
    this.page.on("console", (message) => {
      const text = message.text();
      if (engineError.test(text)) this.errors.push(`the game logged: ${text}`);
      else if (message.type() === "error") this.errors.push(`the console said: ${text} (${message.location()?.url || "the page"})`);
    });
    this.page.on("pageerror", (error) => {
      this.errors.push(`the page threw: ${(error.stack || error.message).split("\n").slice(0, 6).join("\n")}`);
    });
    if (beforeLoad) await beforeLoad(this.page);
    await this.page.goto(`${this.address}?${query}`, {waitUntil: "load"});
  }

  // Seconds since the phone started, on the clock of the page's own frames.
  elapsed() { return (Date.now() - this.began) / 1000; }
  wait(seconds) { return sleep(seconds); }

  // The page's own message of failure, if it shows one.
  async message() {
    return this.page.evaluate(() => {
      const box = document.getElementById("message");
      return box && !box.hidden ? document.getElementById("reason").textContent : null;
    });
  }

  // What is on the screen, once the game runs; null before it does.
  async look() {
    const seen = await this.page.evaluate(() => {
      if (typeof korvaLook !== "function" || typeof Module === "undefined" || !Module.calledRun) return null;
      const canvas = document.getElementById("canvas"), box = canvas.getBoundingClientRect();
      return {...korvaLook(), canvas: [canvas.width, canvas.height], box: [box.left, box.top, box.width / canvas.width]};
    });
    if (seen) this.box = seen.box;
    return seen;
  }

  // Canvas pixels to the page's, as the last look found the canvas.
  toPage([x, y]) {
    const [left, top, scale] = this.box;
    return {x: left + x * scale, y: top + y * scale, id: 0};
  }

  touch(type, point) {
    return this.cdp.send("Input.dispatchTouchEvent", {type, touchPoints: point ? [this.toPage(point)] : []});
  }

  // A tap on an element of the page's own, in the middle of it.
  async tapOnPage(selector) {
    const point = await this.page.$eval(selector, (element) => {
      const box = element.getBoundingClientRect();
      return {x: box.left + box.width / 2, y: box.top + box.height / 2, id: 0};
    });
    await this.cdp.send("Input.dispatchTouchEvent", {type: "touchStart", touchPoints: [point]});
    await this.cdp.send("Input.dispatchTouchEvent", {type: "touchEnd", touchPoints: []});
  }

  // A second finger, put down, moved and lifted on its own while the first stays where it is.
  async otherDown(point) {
    await this.otherTouch("touchStart", point);
    await this.frame();
  }
  otherMove(point) { return this.otherTouch("touchMove", point); }
  async otherUp() {
    await this.otherTouch("touchEnd", this.other);
    this.other = null;
    await this.frame();
  }
  otherTouch(type, point) {
    this.other = point;
    return this.cdp.send("Input.dispatchTouchEvent", {type, touchPoints: [{...this.toPage(point), id: 1}]});
  }

  // Resolves once the page has drawn a frame after this was asked.
  frame() {
    return this.page.evaluate(() => new Promise((done) => requestAnimationFrame(() => requestAnimationFrame(done))));
  }

  async down(point) {
    this.finger = point;
    await this.touch("touchStart", point);
    await this.frame();
  }
  async move(point) {
    this.finger = point;
    await this.touch("touchMove", point);
  }
  async up() {
    if (!this.finger) return;
    this.finger = null;
    await this.touch("touchEnd");
    await this.frame();
  }
  async tap(point) {
    await this.down(point);
    await this.up();
  }
  // A finger drawn from one place to another over so many seconds, a move each frame of the page.
  async drag(from, to, seconds) {
    await this.down(from);
    const end = Date.now() + seconds * 1000, begun = Date.now();
    for (let now = Date.now(); now < end; now = Date.now()) {
      const share = (now - begun) / (seconds * 1000);
      await this.move([from[0] + share * (to[0] - from[0]), from[1] + share * (to[1] - from[1])]);
      await this.frame();
    }
    await this.move(to);
    await sleep(2 * fixedStep);
    await this.frame();
    await this.up();
  }

  // Types a line into the page's field that stands over the game's, as the phone's keyboard would, and sends it.
  // Returns what the field held before it was sent.
  async type(line) {
    await waitFor("the page's field over the game's", 5, () =>
      this.page.evaluate(() => !document.getElementById("field").hidden && document.activeElement?.id === "field"));
    await this.page.keyboard.type(line);
    const held = await this.page.evaluate(() => document.getElementById("field").value);
    await this.page.keyboard.press("Enter");
    await this.frame();
    return held;
  }

  // A new shape of the screen, with or without a touch screen, with no reload of the page.
  async turn(shape) {
    const {width, height, deviceScaleFactor, isMobile = false, hasTouch = false} = shape;
    this.shape = shape;
    const orientation = width > height ? {type: "landscapePrimary", angle: 90} : {type: "portraitPrimary", angle: 0};
    await this.cdp.send("Emulation.setTouchEmulationEnabled", {enabled: hasTouch, maxTouchPoints: 5});
    await this.cdp.send("Emulation.setDeviceMetricsOverride",
      {width, height, deviceScaleFactor, mobile: isMobile, screenOrientation: orientation});
    await this.frame();
  }

  // The app in the background and back: another tab in front, as the home button or a tab switch would.
  async hide() {
    this.front = await (this.context || this.browser).newPage();
    await this.front.bringToFront();
    await waitFor("the page to be hidden", 5, () => this.page.evaluate(() => document.visibilityState === "hidden"));
  }
  async show() {
    await this.page.bringToFront();
    await this.front.close();
    await waitFor("the page to be shown again", 5, () =>
      this.page.evaluate(() => document.visibilityState === "visible"));
  }

  // The states of the audio contexts that the game's OpenAL mixes in.
  audioStates() {
    return this.page.evaluate(() =>
      (typeof AL === "undefined" ? [] : Object.values(AL.contexts).map((context) => context.audioCtx.state)));
  }

  reload() { return this.page.reload({waitUntil: "load"}); }

  // How many changes the page's save has written to the browser's disk.
  stored() { return this.page.evaluate(() => korvaSave.stored()); }

  // The saved game's values as the browser's storage holds them: what a new start of the page would read.
  savedPreferences() {
    return this.page.evaluate(() => new Promise((done, fail) => {
      const opening = indexedDB.open("korvanest");
      opening.onerror = () => fail(new Error("the save's database does not open"));
      opening.onsuccess = () => {
        const files = opening.result.transaction("files").objectStore("files"), all = {};
        const cursor = files.openCursor();
        cursor.onsuccess = () => {
          const at = cursor.result;
          if (at) {
            all[at.key] = new TextDecoder().decode(at.value);
            return at.continue();
          }
          opening.result.close();
          const key = Object.keys(all).find((name) => name.endsWith("/preferences.json"));
          done(key ? JSON.parse(all[key]) : null);
        };
      };
    }));
  }

  // The screen as it is, in page pixels, whatever shape it was last turned to.
  async shot(file) {
    const {width, height, deviceScaleFactor} = this.shape;
    const {data} = await this.cdp.send("Page.captureScreenshot",
      {format: "png", clip: {x: 0, y: 0, width, height, scale: 1 / deviceScaleFactor}});
    writeFileSync(file, Buffer.from(data, "base64"));
  }

  // Tab memory: the JavaScript heap, and the wasm memory in bytes.
  async memory() {
    const {metrics} = await this.cdp.send("Performance.getMetrics");
    const heap = metrics.find((metric) => metric.name === "JSHeapTotalSize").value;
    const wasm = await this.page.evaluate(() =>
      typeof wasmMemory !== "undefined" ? wasmMemory.buffer.byteLength : HEAPU8.buffer.byteLength);
    return {heap, wasm};
  }

  // As a phone's system would end it: at once, with no chance to save. Every process of the browser goes.
  kill() {
    const browser = this.browser.process();
    if (browser.exitCode !== null || browser.signalCode !== null) return Promise.resolve();
    return new Promise((done) => {
      browser.once("exit", done);
      try {
        process.kill(-browser.pid, "SIGKILL");  // Its own process group, with its renderers and GPU process.
      } catch {
        browser.kill("SIGKILL");
      }
    });
  }

  // A browser that does not close in time is killed. A phone started in another's browser leaves it running.
  async close() {
    if (this.context) return this.context.close();
    const closing = this.browser.close().then(() => true, () => false);
    if (!(await Promise.race([closing, sleep(longestClose).then(() => false)]))) await this.kill();
  }
}
