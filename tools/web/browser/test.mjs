// The browser build's test: plays build/web on an emulated phone, by touch alone, from an empty browser profile. It
// waits for Home, plays the first day with a chat line, a turn of the phone, a trip to the background and a second
// finger in its live, feeling the phone vibrate, visits the mart, switches vibration off, reloads, and kills the
// browser right after a flush; the progress must survive both. Then short trials of bad input follow, each on a fresh
// profile (see scenarios.mjs). Any error that the game logs fails it. Usage: node test.mjs [--update-docs], which also
// keeps its pictures for the README.
import {copyFileSync, mkdirSync} from "node:fs";
import {dirname, join, resolve} from "node:path";
import {fileURLToPath} from "node:url";
import {parseArgs} from "node:util";

import {desktop, landscape, newProfile, Phone, portrait, serve, waitFor} from "./phone.mjs";
import {at, Glance} from "./player.mjs";
import {runScenarios} from "./scenarios.mjs";
import {
  atOnce, begin, check, currentStep, Failure, glance, longestSettle, playerOn, shouldBeClean, waitForGame,
} from "./steps.mjs";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "../../..");
const pictures = join(root, "build/web-test"), docs = join(root, "docs/screenshots/web");
const {values: options} = parseArgs({options: {"update-docs": {type: "boolean", default: false}}});

const chatLine = "Hello from a phone!", japaneseLine = "こんにちは";
// Of a font of a few megabytes, from this machine.
const longestDownload = 30;
// A wider screen shows the game's 3:4 picture in its middle.
const widestShape = 3 / 4, shapeTolerance = 0.02;
// How far a finger's move may be from where the game took it to be, in canvas pixels: the browser tells of a finger
// in whole page pixels, of three canvas pixels each. The moves that tell fingers apart are many times this.
const touchTolerance = 10;
// A phone's buzz is short: the longest kind, a plain vibration, is well under this, in milliseconds.
const longestBuzz = 1000;

const home = (screen) => screen.reach("Buttons/GoLive");
const dayShown = (screen) => screen.find("Extras/Day/Number")?.text;
const coinsShown = (screen) => Number(screen.find("Coins/Face/Count")?.text);

async function shot(phone, name) {
  const file = join(pictures, `${name}.png`);
  await phone.shot(file);
  if (options["update-docs"]) copyFileSync(file, join(docs, `${name}.png`));
}

function savedGame(preferences) {
  const key = preferences && Object.keys(preferences).find((name) => name.endsWith(".gamedata"));
  check(key, "the browser's storage holds no saved game");
  return JSON.parse(preferences[key]);
}

// The coin counter counts up to what was won: it settles on the saved amount.
async function shouldShowCoins(phone, coins) {
  await waitFor(`the top bar to show ${coins} coins`, longestSettle, async () => coinsShown(await glance(phone)) === coins)
    .catch(async () => {
      throw new Failure(`the top bar shows ${coinsShown(await glance(phone))} coins, not the ${coins} saved`);
    });
}

// The UI's root is the picture: the whole canvas in portrait, its 3:4 middle on a wider screen. A new shape re-lays
// the screen at once, so within a few frames.
async function shouldFit(phone, shape) {
  const width = shape.width * shape.deviceScaleFactor, height = shape.height * shape.deviceScaleFactor;
  const expected = width / height > widestShape ? widestShape * height : width;
  let laid = "nothing";
  const isLaid = async () => {
    const seen = await phone.look();
    const [x, y, w, h] = seen?.objects.find((object) => object.path === "UI")?.rect || [];
    laid = `[${x}, ${y}, ${w}, ${h}] of a ${seen?.canvas.join(" x ")} canvas`;
    return seen?.canvas[0] === width && seen.canvas[1] === height && y === 0 && h === height &&
      Math.abs(w - expected) <= shapeTolerance * expected && Math.abs(x + w / 2 - width / 2) <= 2;
  };
  await waitFor("the new shape", atOnce, isLaid).catch(() => {
    throw new Failure(`on a ${shape.width} x ${shape.height} screen the game is laid at ${laid}, not as a ` +
      `${expected.toFixed(0)} x ${height} picture in the middle of ${width} x ${height}`);
  });
}

const signShown = (phone) => phone.page.evaluate(() => !document.getElementById("sideways").hidden);

// A game that waits, as in the background, has its sound suspended; one that plays on has it running.
async function shouldBePaused(phone, isPaused) {
  const wanted = isPaused ? "suspended" : "running";
  await waitFor(`the game's sound to be ${wanted}`, atOnce, async () =>
    (await phone.audioStates()).every((state) => state === wanted)).catch(async () => {
    throw new Failure(`the game's audio is ${(await phone.audioStates()).join(", ")}, not ${wanted}`);
  });
}

// The page's field stands where the game's field shows its text, to within a device pixel each way, and in its size.
async function shouldStandOnGameField(phone) {
  await waitFor("the page's field over the game's", atOnce, () =>
    phone.page.evaluate(() => !document.getElementById("field").hidden));
  const typed = (await glance(phone)).find("ChatField/Input/Typed");
  check(typed, "the game's chat field shows no place for its text");
  const stands = await phone.page.evaluate(() => {
    const canvas = document.getElementById("canvas").getBoundingClientRect(), scale = canvas.width / korvaPage.canvas.width;
    const field = document.getElementById("field").getBoundingClientRect();
    return [field.left - canvas.left, field.top - canvas.top, field.width, field.height].map((page) => page / scale);
  });
  const off = stands.map((pixels, at) => Math.abs(pixels - typed.rect[at]));
  check(off.every((pixels) => pixels <= 1),
    `the page's field stands at [${stands.map((pixels) => pixels.toFixed(1))}], the game's text at [${typed.rect}]`);
}

// The phone's motor, as the page's scripts find it: each pattern that the game asks for is kept, in milliseconds.
function recordBuzzes(page) {
  return page.evaluateOnNewDocument(() => {
    window.korvaBuzzes = [];
    navigator.vibrate = (pattern) => korvaBuzzes.push([].concat(pattern)) > 0;
  });
}
// As on an iPhone, a field takes the focus only while a touch's end is being handled, never from a frame or a timer.
function focusOnlyAsTouchesEnd(page) {
  return page.evaluateOnNewDocument(() => {
    let isEnding = false;
    window.addEventListener("touchend", () => {
      isEnding = true;
      setTimeout(() => (isEnding = false));
    }, true);
    const focus = HTMLElement.prototype.focus;
    HTMLElement.prototype.focus = function (...options) {
      if (isEnding || !(this instanceof HTMLInputElement)) focus.apply(this, options);
    };
  });
}
const buzzes = (phone) => phone.page.evaluate(() => korvaBuzzes.splice(0));

// A fan's request is a success, two buzzes with a pause; a cut or a bite is a light tap, one buzz shorter than those.
function shouldHaveBuzzed(patterns) {
  const told = JSON.stringify([...new Set(patterns.map((pattern) => pattern.join(" ")))]);
  const isPattern = (pattern) =>
    pattern.length % 2 && pattern.every((ms) => Number.isInteger(ms) && ms > 0 && ms <= longestBuzz);
  check(patterns.every(isPattern), `the game asked the phone to vibrate ${told}`);
  const success = patterns.find((pattern) => pattern.length === 3);
  const light = success &&
    patterns.find((pattern) => pattern.length === 1 && pattern[0] < Math.min(success[0], success[2]));
  check(success && light, `through the first day the phone vibrated ${told}: no success and light tap among them`);
}

// The centres of the objects so named and of what is under them, with their paths: the plate's foods share a name.
function centresUnder(seen, path) {
  const under = seen.objects.filter((object) => object.path === path || object.path.startsWith(`${path}/`));
  return under.map((object) => [object.path, at(object.rect, 0.5, 0.5)]);
}

// A food drawn by one finger while a second comes down, moves and lifts: the first finger is the pointer throughout,
// so that what it holds keeps its grip on the first alone. Returns false when no food waits to be eaten.
async function dragWithSecondFinger(phone, screen) {
  const food = screen.controls().find((object) => /\/(Plate|ServingTable)\/[^/]+$/.test(object.path));
  if (!food) return false;
  begin("drawing a food while a second finger comes down, moves and lifts");
  const [width, height] = (await phone.look()).canvas;
  let finger = food.press;
  const by = (right, down) => (finger = [finger[0] + right * width, finger[1] + down * height]);
  const after = async (move) => {
    await move();
    await phone.frame();
    await phone.wait(0.1);
    return centresUnder(await phone.look(), food.path);
  };
  const near = ([x, y], [toX, toY]) => Math.hypot(x - toX, y - toY) <= touchTolerance;
  await phone.down(finger);
  const taken = await after(() => phone.move(by(0, -0.04)));
  const from = finger, drawn = await after(() => phone.move(by(0.12, 0)));
  // What moved as the finger did is held, at so far from the finger.
  const grips = drawn.filter(([path, [x, y]]) => taken.some(([was, [takenX, takenY]]) =>
    was === path && near([x - takenX, y - takenY], [finger[0] - from[0], finger[1] - from[1]])))
    .map(([path, [x, y]]) => [path, [x - finger[0], y - finger[1]]]);
  check(grips.length, `nothing of ${food.path} followed the finger that drew it`);
  const shouldHold = async (what, move) => {
    const now = await after(move);
    const isHeld = ([path, [x, y]]) =>
      grips.some(([held, grip]) => held === path && near([x - finger[0], y - finger[1]], grip));
    check(now.some(isHeld), `${what}, ${food.path} is no longer held at the first finger`);
  };
  await shouldHold("with a second finger down", () => phone.otherDown([0.15 * width, 0.3 * height]));
  await shouldHold("with the second finger moving", () => phone.otherMove([0.35 * width, 0.4 * height]));
  await shouldHold("with the first finger moving beside the second", () => phone.move(by(-0.2, 0)));
  await shouldHold("after the second finger was lifted", () => phone.otherUp());
  await shouldHold("drawn on by the first finger alone", () => phone.move(by(0.1, -0.01)));
  await phone.up();
  return true;
}

// What the first day's live is used for besides eating, one thing a look, at a moment when nothing is held.
function liveErrands(phone) {
  const errands = [
    async (screen) => {
      begin("typing a line into the chat");
      await phone.tap(screen.reach("ChatField/Input"));
      await shouldStandOnGameField(phone);
      const held = await phone.type(chatLine);
      check(held === chatLine, `typed "${chatLine}" into the page's field, which held "${held}"`);
      await waitFor("the chat to show the line", longestSettle, async () =>
        (await glance(phone)).objects.some((object) => object.path.includes("/Chat/") && object.text?.includes(chatLine)));
      await shot(phone, "live");
    },
    async (screen) => {
      begin("typing a line in Japanese, whose font comes when it is first needed");
      await phone.tap(screen.reach("ChatField/Input"));
      await phone.type(japaneseLine);
      const asked = await waitFor("the game to ask for the font", longestSettle, () =>
        phone.page.evaluate(() => korvaDownloads.askedFor().find((file) => file.includes("wqy"))));
      await waitFor(`${asked} to come`, longestDownload, async () => !(await phone.look()).awaited.includes(asked), 0.5);
      await shot(phone, "live-japanese");
    },
    async () => {
      begin("turning the phone sideways and back");
      await phone.turn(landscape);
      await waitFor("the sign to turn the phone upright", atOnce, () => signShown(phone));
      await shouldBePaused(phone, true);
      await phone.shot(join(pictures, "live-sideways.png"));
      await phone.turn(portrait);
      await shouldFit(phone, portrait);
      check(!(await signShown(phone)), "turned upright, the phone still shows the sign");
      await shouldBePaused(phone, false);
      begin("a desktop's wide window, which shows the picture in its middle");
      await phone.turn(desktop);
      await shouldFit(phone, desktop);
      check(!(await signShown(phone)), "a desktop's wide window shows the sign to turn the phone");
      await phone.shot(join(pictures, "live-desktop.png"));
      await phone.turn(portrait);
      await shouldFit(phone, portrait);
    },
    async () => {
      begin("sending the page to the background and back");
      await phone.hide();
      // Browsers play on in a hidden tab: the game itself falls silent, as an app in the background.
      await waitFor("the game's sound to stop while the page is hidden", atOnce, async () =>
        (await phone.audioStates()).every((state) => state === "suspended")).catch(async () => {
        throw new Failure(`with the page hidden, the game's audio is ${(await phone.audioStates()).join(", ")}`);
      });
      await phone.show();
      await waitFor("the game's sound to come back", atOnce, async () =>
        (await phone.audioStates()).every((state) => state === "running")).catch(async () => {
        throw new Failure(`with the page shown again, the game's audio is ${(await phone.audioStates()).join(", ")}`);
      });
    },
    (screen) => dragWithSecondFinger(phone, screen),
  ];
  // An errand that finds nothing to do at this look is tried again at the next.
  return async (screen) => {
    if (!errands.length || !screen.find("Screens/Live") || !screen.reach("ChatField/Input")) return false;
    if ((await errands[0](screen)) === false) return false;
    errands.shift();
    begin("playing on");
    return true;
  };
}

async function firstDay(phone) {
  const errands = liveErrands(phone);
  let hasShotKitchen = false;
  const player = playerOn(phone, async (screen) => {
    if (!hasShotKitchen && player.picks >= 3 && screen.find("SushiRoll/Ingredients/List")) {
      hasShotKitchen = true;
      await shot(phone, "kitchen");
    }
    return errands(screen);
  });
  begin("playing the first day by touch");
  await player.playDays(1);
  check(player.day === "Day 2", `the first day ended on "${player.day}"`);
  shouldBeClean(phone);
  shouldHaveBuzzed(await buzzes(phone));
  return player;
}

async function mart(phone, player) {
  begin("visiting the mart");
  const screen = await player.playUntil((each) => each.reach("Menu/Mart"));
  await phone.tap(screen.reach("Menu/Mart"));
  await waitFor("the mart's shelves", longestSettle, async () => (await glance(phone)).find("MiniMart/Shop/Shelves"));
  await phone.wait(1.5);
  await shot(phone, "mart");
  await player.playDays(0);
  shouldBeClean(phone);
}

async function reload(phone) {
  begin("reloading");
  const before = savedGame(await phone.savedPreferences()), screen = await glance(phone);
  await phone.reload();
  await waitForGame(phone);
  await playerOn(phone).playDays(0);
  const after = await glance(phone);
  check(dayShown(after) === dayShown(screen), `after a reload Home shows "${dayShown(after)}", not "${dayShown(screen)}"`);
  await shouldShowCoins(phone, before.Coin);
  shouldBeClean(phone);
  return before;
}

// With the player's switch off, a fan's request, which is felt otherwise, does not reach the phone's motor.
async function vibrationOff(phone) {
  begin("switching vibration off, and going live until a fan's request");
  await phone.tap((await glance(phone)).reach("Settings"));
  const toggle = await waitFor("the settings", longestSettle, async () =>
    (await glance(phone)).reach("VibrationRow/Vibration"));
  await phone.tap(toggle);
  await buzzes(phone);
  await playerOn(phone).playUntil((screen) => screen.reach("Start"));  // Once the request is read.
  const felt = await buzzes(phone);
  check(!felt.length, `with vibration off the phone vibrated ${JSON.stringify(felt)}`);
}

// Plays on until a flush has stored coins won since `before`, and kills the browser at once.
async function killAfterFlush(phone, before) {
  begin("playing on until a flush stores what was won, then killing the browser");
  const storedBefore = await phone.stored();
  let saved;
  await playerOn(phone).playUntil(async () => {
    if ((await phone.stored()) === storedBefore) return false;
    saved = savedGame(await phone.savedPreferences());
    return saved.Coin !== before.Coin;
  });
  shouldBeClean(phone);
  await phone.kill();
  return saved;
}

// The first day and what follows it, on one profile; returns whether it passed.
async function dayTest() {
  const {server, address} = await serve();
  const profile = newProfile();
  let phone;
  try {
    begin(`starting Chromium on an empty profile, at ${address}`);
    phone = await Phone.start({profile: profile.folder, address, beforeLoad: async (page) => {
      await recordBuzzes(page);
      await focusOnlyAsTouchesEnd(page);
    }});
    begin("waiting for Home");
    await waitForGame(phone);
    const player = playerOn(phone);
    await player.playUntil(home);
    await phone.wait(1);
    await shot(phone, "home");

    await firstDay(phone);
    await mart(phone, player);
    const reloaded = await reload(phone);
    await vibrationOff(phone);
    const saved = await killAfterFlush(phone, reloaded);

    begin("starting Chromium again on the same profile");
    phone = await Phone.start({profile: profile.folder, address});
    await waitForGame(phone);
    await playerOn(phone).playDays(0);
    const preferences = await phone.savedPreferences(), kept = savedGame(preferences);
    check(kept.DayIndex === saved.DayIndex && kept.Coin === saved.Coin,
      `the killed browser's storage kept day ${kept.DayIndex} with ${kept.Coin} coins, not day ${saved.DayIndex} with ` +
      `${saved.Coin}`);
    check(preferences.IsHapticOn === 0, `the killed browser's storage kept vibration at ${preferences.IsHapticOn}`);
    await shouldShowCoins(phone, saved.Coin);
    shouldBeClean(phone);
    await phone.close();
    return true;
  } catch (failure) {
    const picture = join(pictures, "failure.png");
    let screen = "";
    if (phone && phone.browser.connected) {
      await phone.shot(picture).catch(() => {});
      screen = await phone.look().then((seen) => (seen ? `\nOn the screen: ${new Glance(seen).describe()}` : ""), () => "");
      await phone.close().catch(() => {});
    }
    console.error(`\nThe browser test failed while ${currentStep()}: ${failure.message}${screen}`);
    if (phone?.errors.length) console.error(`Logged on the way:\n${phone.errors.join("\n")}`);
    console.error(`The screen then: ${picture}`);
    return false;
  } finally {
    server.close();
    profile.remove();
  }
}

async function main() {
  mkdirSync(pictures, {recursive: true});
  if (options["update-docs"]) mkdirSync(docs, {recursive: true});
  const hasPassed = await dayTest();
  const profile = newProfile();
  const {passed, failed} = await runScenarios(profile.folder, pictures).finally(profile.remove);
  begin(hasPassed && !failed ? "passed" : "failed");
  console.log(`${passed + hasPassed} passed, ${failed + !hasPassed} failed`);
  process.exitCode = hasPassed && !failed ? 0 : 1;
}

await main();
