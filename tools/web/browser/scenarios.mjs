// Short trials of what a phone's browser may do to the page, each on a fresh profile of one browser: no WebGL 2,
// storage refused and then full, the WebGL context taken away, downloads that fail, a second tab, an unknown query,
// the first touch that starts the sound, a start on a phone held sideways, and the screens of phones of every common
// pixel ratio. Each message of the page's is kept as a picture with the others.
import {basename, join} from "node:path";

import {deliveryTrials} from "./delivery_scenarios.mjs";
import {landscape, launch, Phone, portrait, serve, waitFor} from "./phone.mjs";
import {
  atOnce, begin, check, currentStep, Failure, glance, longestSettle, longestStart, playerOn, shouldBeClean, waitForGame,
} from "./steps.mjs";

const home = (screen) => screen.reach("Buttons/GoLive");
// Home, waited for with nothing touched.
const homeSeen = (phone) => waitFor("Home", longestSettle, async () => {
  const screen = await glance(phone);
  return home(screen) && screen;
});
const couldNotLoad = "The game could not be loaded. Check the connection and try again.";
// Seconds: a toast of the game's is up for 1.5, the page's, which says more, for a little longer.
const pictureComingBack = "Getting the picture back…";
// What the store logs at each flush that the browser refuses, and at a start that it refuses.
const notSaved = /progress is not (being )?saved/;
// What the game says on every screen meanwhile.
const gameNotSaved = "Progress is not being saved: this browser is not keeping it";

let pictures = null;
const keep = (phone, name) => phone.shot(join(pictures, `${name}.png`));

// What the page shows in place of the game: its message and whether it offers to try again.
function shown(phone) {
  return phone.page.evaluate(() => {
    const box = document.getElementById("message"), button = document.getElementById("retry");
    const isSeen = (element) => !element.hidden && element.getBoundingClientRect().width > 0 &&
      element.checkVisibility({opacityProperty: true, visibilityProperty: true});
    return {
      reason: isSeen(box) ? document.getElementById("reason").textContent : null,
      canRetry: isSeen(button) && button.textContent,
      isLoading: !document.getElementById("loading").hidden,
      hasGame: Boolean(document.querySelector('script[src^="blob:"]')),
    };
  });
}

async function messageShown(phone, what) {
  return waitFor(what, longestSettle, async () => {
    const now = await shown(phone);
    return now.reason && now;
  }).catch(async () => {
    throw new Failure(`waiting for ${what}, the page shows ${JSON.stringify(await shown(phone))}`);
  });
}

// It downloads the page alone: well under a megabyte.
async function noWebGl2(browser, address) {
  begin("opening the page in a browser with no WebGL 2");
  let received = 0;
  const phone = await Phone.startIn(browser, {
    address,
    beforeLoad: async (page) => {
      const cdp = await page.createCDPSession();
      await cdp.send("Network.enable");
      cdp.on("Network.loadingFinished", ({encodedDataLength}) => (received += encodedDataLength));
      await page.evaluateOnNewDocument(() => {
        const getContext = HTMLCanvasElement.prototype.getContext;
        HTMLCanvasElement.prototype.getContext = function (kind, ...options) {
          return kind === "webgl2" ? null : getContext.call(this, kind, ...options);
        };
      });
    },
  });
  const seen = await messageShown(phone, "the page to say that it can't run");
  await phone.wait(1);  // For any download that would follow.
  check(received < 1 << 20, `with no WebGL 2 the page downloaded ${(received / (1 << 20)).toFixed(2)} MB`);
  check(/can't run Korva Nest: it has no WebGL\s2/.test(seen.reason), `with no WebGL 2 the page says: ${seen.reason}`);
  check(!seen.canRetry && !seen.isLoading && !seen.hasGame,
    `with no WebGL 2 the page ${seen.canRetry ? "offers to try again" : seen.isLoading ? "still loads" : "loads it"}`);
  await keep(phone, "message-no-webgl2");
  shouldBeClean(phone);
  await phone.close();
}

// The browser's storage as a test sets it: "refused" (private mode: the database does not open), "full" (every write
// is aborted, as over quota) or "working". Each load of the page starts refused. `korvaLoseConnections()` lets go
// of every connection opened so far, as a phone's browser may while the page sleeps in the background.
function storageAs(page) {
  return page.evaluateOnNewDocument(() => {
    window.korvaStorage = "refused";
    window.korvaAborted = 0;
    window.korvaNotices = [];
    const open = IDBFactory.prototype.open, transaction = IDBDatabase.prototype.transaction;
    const opened = [], lost = new Set();
    window.korvaLoseConnections = () => opened.forEach((connection) => lost.add(connection));
    IDBFactory.prototype.open = function (...options) {
      if (window.korvaStorage === "refused") throw new DOMException("The operation is insecure.", "SecurityError");
      const opening = open.apply(this, options);
      opening.addEventListener("success", () => opened.push(opening.result));
      return opening;
    };
    IDBDatabase.prototype.transaction = function (names, mode, ...options) {
      if (lost.has(this)) throw new DOMException("The database connection is closing.", "InvalidStateError");
      const writing = transaction.call(this, names, mode, ...options);
      if (window.korvaStorage === "full" && mode === "readwrite") {
        queueMicrotask(() => {
          ++window.korvaAborted;
          writing.abort();
        });
      }
      return writing;
    };
    // Each time the page's notice comes up, with what it says.
    document.addEventListener("DOMContentLoaded", () => {
      const notice = document.getElementById("notice");
      new MutationObserver(() => notice.hidden || korvaNotices.push(notice.textContent))
        .observe(notice, {attributes: true, attributeFilter: ["hidden"]});
    });
  });
}

// The game's lasting banner, on whatever screen is open.
async function isToldNotSaved(phone) {
  return (await glance(phone)).objects.some((object) => object.text === gameNotSaved);
}

// A change to the preferences, flushed as the page goes to the background: the Music switch, turned. Returns what
// Music is saved as after so many turns.
async function flushChange(phone, turns) {
  const screen = await glance(phone);
  const music = screen.reach("MusicRow/Music");
  check(music, `the settings show no Music switch, ${screen.describe()}`);
  await phone.tap(music);
  await phone.hide();
  await phone.show();
  return turns % 2 ? 0 : 1;
}

async function openSettings(phone) {
  await waitForGame(phone);
  await phone.tap((await homeSeen(phone)).reach("Settings"));
  await waitFor("the settings", longestSettle, async () => (await glance(phone)).reach("MusicRow/Music"));
}

async function storageRefused(browser, address) {
  begin("playing with the browser's storage refused");
  const phone = await Phone.startIn(browser, {address, beforeLoad: storageAs});
  const state = () => phone.page.evaluate(() => ({
    notices: korvaNotices, aborted: korvaAborted, stored: korvaSave.stored(),
  }));
  const storedAfter = (count) =>
    waitFor("a flush to reach the browser's disk", longestSettle, async () => (await state()).stored > count);
  await openSettings(phone);
  await flushChange(phone, 1);
  let now = await state();
  check(!now.notices.length, `with storage refused, the page told [${now.notices.join(" | ")}] over the game`);
  check(await isToldNotSaved(phone), `with storage refused, the game did not say so: ${(await glance(phone)).describe()}`);
  await keep(phone, "notice-storage-refused");

  begin("playing on with the browser's storage full");
  await phone.page.evaluate(() => (korvaStorage = "full"));
  await flushChange(phone, 2);
  await flushChange(phone, 3);
  now = await state();
  check(now.aborted > 0 && now.stored === 0,
    `with storage full, ${now.aborted} writes were aborted and ${now.stored} stored`);
  check(!now.notices.length, `with storage full, the page told [${now.notices.join(" | ")}] over the game`);
  check(await isToldNotSaved(phone), "with storage full, the game no longer says that progress is not saved");

  begin("storage working again: a later flush stores the game");
  await phone.page.evaluate(() => (korvaStorage = "working"));
  const music = await flushChange(phone, 4);
  await storedAfter(0);
  const firstKept = await phone.savedPreferences();
  check(firstKept?.IsBgmOn === music && Object.keys(firstKept).some((key) => key.endsWith(".gamedata")),
    `once storage works, the browser keeps ${JSON.stringify(firstKept && Object.keys(firstKept))} with Music ` +
    `${firstKept?.IsBgmOn}`);

  begin("the browser lets go of the storage's connection: a later flush opens another");
  await phone.page.evaluate(() => korvaLoseConnections());
  const storedBefore = (await state()).stored;
  const musicLast = await flushChange(phone, 5);
  await phone.hide();  // Once more, whatever the first flush found.
  await phone.show();
  await storedAfter(storedBefore);
  const kept = await phone.savedPreferences();
  check(kept?.IsBgmOn === musicLast, `after a lost connection the browser keeps Music at ${kept?.IsBgmOn}`);

  begin("a visit whose start the storage refuses, and which it takes later: the save that it never read stays");
  await phone.reload();
  await openSettings(phone);
  await phone.page.evaluate(() => (korvaStorage = "working"));
  await flushChange(phone, 1);
  await flushChange(phone, 2);  // Music on, where the save has it off.
  now = await state();
  const after = await phone.savedPreferences();
  check(now.stored === 0 && JSON.stringify(after) === JSON.stringify(kept),
    `a game that began without its save stored ${now.stored} times over it, and left Music at ${after?.IsBgmOn}`);
  check(!now.notices.length, `with storage refused again, the page told [${now.notices.join(" | ")}] over the game`);
  shouldBeClean(phone, (error) => notSaved.test(error));
  await phone.close();
}

// A disk that takes its time, from now on: each write of the save stays open for so long before it commits, as a
// reload would cut it off.
function slowDisk(phone, seconds) {
  return phone.page.evaluate((seconds) => {
    const transaction = IDBDatabase.prototype.transaction;
    IDBDatabase.prototype.transaction = function (names, mode, ...options) {
      const writing = transaction.call(this, names, mode, ...options);
      if (mode !== "readwrite") return writing;
      const end = Date.now() + seconds * 1000, files = writing.objectStore(names);
      const keepOpen = () => {
        if (Date.now() < end) files.get("").onsuccess = keepOpen;
      };
      keepOpen();
      return writing;
    };
  }, seconds);
}

// The browser takes the game's WebGL context away, as a phone's may at any moment: the page says that the picture is
// coming back, and starts the game again from its save once the browser gives the context back, or, the second time,
// in the background, once the page has waited long enough for that and is shown again. Before each loss the day is
// moved on and the Music switch turned, which only the page's flush as the picture goes (or as it is hidden) keeps;
// the game comes back with both, and plays on by touch. The first time, the flush is slower than the picture.
async function lostPicture(browser, address) {
  begin("picking a later day, for progress that the save keeps");
  const phone = await Phone.startIn(browser, {address});
  const told = [];
  phone.page.on("console", (message) => told.push(message.text()));
  await waitForGame(phone);
  const dayOf = (screen) => screen.find("Extras/Day/Number")?.text;
  let day = dayOf(await homeSeen(phone));
  const losses = [
    {music: 0, isGivenBack: true, diskTime: 1, what: "losing the picture, which the browser gives back"},
    {music: 1, isHidden: true, what: "losing the picture in the background, for good"},
  ];
  for (const {music, isGivenBack, isHidden, diskTime, what} of losses) {
    await phone.tap((await homeSeen(phone)).reach("DayPicker/Controls/Later"));
    await phone.tap((await homeSeen(phone)).reach("DayPicker/Controls/Load"));
    const later = await waitFor("the later day", longestSettle, async () => {
      const shown = dayOf(await glance(phone));
      return shown !== day && shown;
    });
    await playerOn(phone).playUntil(home);  // Which claims the day's gift.
    await openSettings(phone);
    await phone.tap((await glance(phone)).reach("MusicRow/Music"));
    check((await phone.savedPreferences())?.IsBgmOn !== music, "the Music switch was flushed as soon as it was turned");

    begin(what);
    if (diskTime) await slowDisk(phone, diskTime);
    if (isHidden) await phone.hide();
    const reloaded = phone.page.waitForNavigation({waitUntil: "load"});
    await phone.page.evaluate(() => {
      window.korvaLosing = Module.ctx.getExtension("WEBGL_lose_context");
      korvaLosing.loseContext();
    });
    const seen = await messageShown(phone, "the page to say that the picture is coming back");
    check(seen.reason === pictureComingBack && !seen.canRetry,
      `with the picture lost the page says "${seen.reason}"${seen.canRetry ? `, and offers "${seen.canRetry}"` : ""}`);
    if (isGivenBack) await keep(phone, "message-picture-lost");
    if (isGivenBack) await phone.page.evaluate(() => korvaLosing.restoreContext());
    const how = isGivenBack ? "came back" : "did not come back in time";
    const hasTold = () => told.some((line) => line.startsWith(`The picture ${how}`));
    if (isHidden) {
      // A game started in the background would get no frames: the page waits until it is in sight.
      let isReloaded = false;
      reloaded.then(() => (isReloaded = true));
      await waitFor("the page to stop waiting for the picture", longestSettle, hasTold);
      await phone.wait(1);
      check(!isReloaded, "the page started the game again while it was hidden");
      // Shown again, the page reloads at once: there is no telling that it is in front before that.
      await phone.page.bringToFront();
      await phone.front.close();
    }
    await reloaded;
    check(hasTold(), `the page did not tell that the picture ${how}`);

    begin("playing on after the picture came back");
    await waitForGame(phone);
    const kept = await phone.savedPreferences();
    check(kept?.IsBgmOn === music, `after the lost picture the browser keeps Music at ${kept?.IsBgmOn}, not ${music}`);
    day = dayOf(await homeSeen(phone));
    check(day === later, `after the lost picture Home shows "${day}", not "${later}"`);
    await openSettings(phone);
    await playerOn(phone).playUntil(home);
  }
  shouldBeClean(phone);
  await phone.close();
}

// The first request for a file whose name starts so fails, as a lost connection would end it; so does every request
// for a file that `cutEvery` picks, until it is let go.
let cut = null, cutEvery = null;
const cutsOff = (url) => {
  const name = basename(url.split("?")[0]);
  if (cutEvery?.(name)) return true;
  if (!cut || !name.startsWith(cut)) return false;
  cut = null;
  return true;
};

// A download that is cut off is fetched again, whatever the file: the code, a picture of the splash's and one that Home
// needs while the splash runs. The game comes to Home by itself, each time on a profile of its own, with no message.
async function failedDownloads(browser, address) {
  const failing = ["korvanest.", "ui-0.colour.", "character-0.colour."];
  // The browser tells of the cut download, whenever it comes.
  const isCut = (error) => /Failed to load resource|net::ERR/.test(error);
  try {
    for (const file of failing) {
      begin(`opening the page while the first download of ${file} fails`);
      cut = file;
      const phone = await Phone.startIn(browser, {address});
      await waitForGame(phone);
      await playerOn(phone, undefined, isCut).playUntil(home);
      check(cut === null, `${file} was never asked for`);
      check(!(await phone.message()), `the page says "${await phone.message()}"`);
      shouldBeClean(phone, isCut);
      await phone.close();
    }
  } finally {
    cut = null;
  }
}

// The game's script, which the browser loads itself, is not fetched again: while it can't be had, the page says that
// the game could not be loaded, and Try again, pressed once it can, loads the page anew, which starts the game.
async function scriptCutOff(browser, address) {
  begin("opening the page while the download of the game's script fails");
  cutEvery = (name) => /^korvanest\..*\.js$/.test(name);
  try {
    const phone = await Phone.startIn(browser, {address});
    const seen = await messageShown(phone, "the page to say that the game could not be loaded");
    check(seen.reason === couldNotLoad && seen.canRetry === "Try again",
      `with the game's script cut off the page says "${seen.reason}", and offers "${seen.canRetry}"`);
    await keep(phone, "message-download-failed");
    cutEvery = null;
    begin("pressing Try again");
    phone.errors.length = 0;  // The browser tells of the failed download.
    await Promise.all([phone.page.waitForNavigation({waitUntil: "load"}), phone.tapOnPage("#retry")]);
    await waitForGame(phone);
    await playerOn(phone).playUntil(home);
    shouldBeClean(phone);
    await phone.close();
  } finally {
    cutEvery = null;
  }
}

// A second tab of the game waits, saying why, while the first plays; it starts once the first is closed.
async function secondTab(browser, address) {
  begin("opening the game in a second tab");
  const phone = await Phone.startIn(browser, {address});
  await waitForGame(phone);
  const other = new Phone(browser, address);
  other.context = phone.context;
  await other.open({page: await phone.context.newPage()});
  const seen = await messageShown(other, "the second tab to say that the game is open in another");
  check(/already open in another tab/.test(seen.reason) && !seen.hasGame,
    `the second tab says "${seen.reason}"${seen.hasGame ? ", and loads the game" : ""}`);
  await keep(other, "message-another-tab");
  begin("closing the first tab: the second starts");
  await phone.page.close();
  await waitFor("the second tab to start", longestSettle, async () => !(await other.message()));
  await waitForGame(other);
  shouldBeClean(phone);
  shouldBeClean(other);
  await other.close();
}

// A page opened on a phone held sideways shows the sign, and the game that starts under it waits; turned upright,
// it plays.
async function startedSideways(browser, address) {
  begin("opening the page on a phone held sideways");
  const phone = await Phone.startIn(browser, {address, shape: landscape});
  const isSign = () => phone.page.evaluate(() => !document.getElementById("sideways").hidden);
  await waitFor("the sign to turn the phone upright", atOnce, isSign);
  await waitFor("the game to start under the sign", longestStart, () =>
    phone.page.evaluate(() => typeof Module !== "undefined" && Boolean(Module.calledRun)));
  await phone.wait(1);
  const states = await phone.page.evaluate(() => Object.values(AL.contexts).map((context) => context.audioCtx.state));
  check(states.every((state) => state === "suspended"), `under the sign the game's audio is [${states.join(", ")}]`);
  await keep(phone, "sign-sideways-at-start");
  begin("turning it upright");
  await phone.turn(portrait);
  check(!(await isSign()), "turned upright, the phone still shows the sign");
  await playerOn(phone).playUntil(home);
  shouldBeClean(phone);
  await phone.close();
}

// The phones of every common pixel ratio, some of whose screens fall between device pixels: every row and column of
// the canvas is the game's, none left as the clear black that the game never draws.
const ratios = [2, 2.625, 2.75, 3, 3.5], sizes = [[412, 915], [411, 731], [390, 844]];
async function everyPixelDrawn(browser, address) {
  begin("drawing every pixel of the canvas at every pixel ratio");
  const phone = await Phone.startIn(browser, {address});
  await waitForGame(phone);
  await homeSeen(phone);
  for (const deviceScaleFactor of ratios) {
    for (const [width, height] of sizes) {
      await phone.turn({width, height, deviceScaleFactor, isMobile: true, hasTouch: true});
      const wanted = [width, height].map((page) => Math.round(page * deviceScaleFactor));
      await waitFor(`a ${wanted.join(" x ")} picture`, atOnce, async () =>
        JSON.stringify((await phone.look())?.canvas) === JSON.stringify(wanted));
      await phone.frame();
      const unpainted = await phone.page.evaluate(() => {
        const gl = Module.ctx, width = gl.drawingBufferWidth, height = gl.drawingBufferHeight;
        const pixels = new Uint8Array(width * height * 4);
        gl.readPixels(0, 0, width, height, gl.RGBA, gl.UNSIGNED_BYTE, pixels);
        const rows = new Array(height).fill(true), columns = new Array(width).fill(true);
        for (let y = 0; y < height; ++y) {
          for (let x = 0; x < width; ++x) {
            const at = 4 * (y * width + x);
            if (pixels[at] || pixels[at + 1] || pixels[at + 2]) rows[y] = columns[x] = false;
          }
        }
        const all = (lines, flip) => lines.flatMap((isBlack, at) => (isBlack ? [flip ? lines.length - 1 - at : at] : []));
        return {rows: all(rows, true), columns: all(columns, false)};
      });
      check(!unpainted.rows.length && !unpainted.columns.length,
        `at ${width} x ${height} and ${deviceScaleFactor}, the canvas has unpainted rows [${unpainted.rows}] and ` +
        `columns [${unpainted.columns}]`);
    }
  }
  shouldBeClean(phone);
  await phone.close();
}

// A phone's browser lets sound start only in answer to a touch. The headless one does not ask, so the page is given
// audio that waits for the user's activation, as a phone's does.
function soundAsksForTouch(page) {
  return page.evaluateOnNewDocument(() => {
    const Audio = window.AudioContext;
    window.AudioContext = class extends Audio {
      constructor(...options) {
        super(...options);
        super.suspend();
      }
      resume() { return navigator.userActivation.isActive ? super.resume() : Promise.resolve(); }
    };
  });
}

async function unknownQueryAndFirstTouch(browser, address) {
  begin("opening the page with a query it does not know");
  const phone = await Phone.startIn(browser, {
    address, query: "testing&lang=xx&%zz&utm_source=a%20b&=&&debug", beforeLoad: soundAsksForTouch,
  });
  await waitForGame(phone);
  const screen = await homeSeen(phone);
  begin("starting the sound with the first touch");
  const before = await phone.audioStates();
  check(before.length && before.every((state) => state === "suspended"),
    `before any touch the game's audio is [${before.join(", ")}], not waiting for one`);
  await phone.tap(screen.find("Buttons/GoLive").press);
  await waitFor("the game's sound to start", atOnce, async () =>
    (await phone.audioStates()).every((state) => state === "running")).catch(async () => {
    throw new Failure(`after a touch the game's audio is [${(await phone.audioStates()).join(", ")}]`);
  });
  shouldBeClean(phone);
  await phone.close();
}

// Runs each trial on a browser of its own profile, and counts those that pass and fail.
export async function runScenarios(profile, picturesFolder) {
  pictures = picturesFolder;
  const {server, address} = await serve({cutsOff});
  const browser = await launch({profile});
  const trials = [
    noWebGl2, storageRefused, lostPicture, failedDownloads, scriptCutOff, secondTab, unknownQueryAndFirstTouch,
    startedSideways, everyPixelDrawn, ...deliveryTrials,
  ];
  let failed = 0;
  try {
    for (const trial of trials) {
      await trial(browser, address).catch((failure) => {
        ++failed;
        console.error(`\nThe browser test failed while ${currentStep()}: ${failure.message}`);
      });
    }
  } finally {
    await browser.close();
    server.close();
  }
  return {passed: trials.length - failed, failed};
}
