// The browser build's test: plays build/web on an emulated phone, by touch alone, from an empty browser profile. It
// waits for Home, plays the first day with a chat line, a turn of the phone and a trip to the background in its live,
// visits the mart, reloads, and kills the browser right after a flush; the progress must survive both. Any error that
// the game logs fails it. Usage: node test.mjs [--update-docs], which also keeps its pictures for the README.
import {copyFileSync, mkdirSync} from "node:fs";
import {dirname, join, resolve} from "node:path";
import {fileURLToPath} from "node:url";
import {parseArgs} from "node:util";

import {landscape, newProfile, Phone, portrait, serve, waitFor} from "./phone.mjs";
import {Glance, Player} from "./player.mjs";

const root = resolve(dirname(fileURLToPath(import.meta.url)), "../../..");
const pictures = join(root, "build/web-test"), docs = join(root, "docs/screenshots/web");
const {values: options} = parseArgs({options: {"update-docs": {type: "boolean", default: false}}});

// Bounds of the waits that are not a player's: each is far beyond what the step takes.
// What must happen at once is given a few frames.
const longestStart = 90, longestSettle = 10, atOnce = 2;
const chatLine = "Hello from a phone!";
// A wider screen shows the game's 3:4 picture in its middle.
const widestShape = 3 / 4, shapeTolerance = 0.02;

const home = (screen) => screen.reach("Buttons/GoLive");
const dayShown = (screen) => screen.find("Extras/Day/Number")?.text;
const coinsShown = (screen) => Number(screen.find("Coins/Face/Count")?.text);

class Failure extends Error {}
const check = (isTrue, why) => {
  if (!isTrue) throw new Failure(why);
};

let step = "starting", began = Date.now();
function begin(name) {
  step = name;
  console.log(`${((Date.now() - began) / 1000).toFixed(1).padStart(6)} s  ${name}`);
}

async function glance(phone) {
  const seen = await phone.look();
  check(seen, "the game stopped answering");
  return new Glance(seen);
}

function shouldBeClean(phone) {
  check(!phone.errors.length, phone.errors.join("\n"));
}

// A player who stops at the first error that the game logs.
function playerOn(phone, onLook = async () => false) {
  return new Player(phone, {
    onLook: (screen) => {
      shouldBeClean(phone);
      return onLook(screen);
    },
  });
}

// Until the game runs and its look answers, failing at once on a message of the page's own.
async function waitForGame(phone) {
  return waitFor("the game to start", longestStart, async () => {
    const message = await phone.message();
    if (message) throw new Failure(`the page says: ${message}`);
    return phone.look();
  }, 0.25);
}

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

// What the first day's live is used for besides eating, one thing a look, at a moment when nothing is held.
function liveErrands(phone) {
  const errands = [
    async (screen) => {
      begin("typing a line into the chat");
      await phone.tap(screen.reach("ChatField/Input"));
      const held = await phone.type(chatLine);
      check(held === chatLine, `typed "${chatLine}" into the page's field, which held "${held}"`);
      await waitFor("the chat to show the line", longestSettle, async () =>
        (await glance(phone)).objects.some((object) => object.path.includes("/Chat/") && object.text?.includes(chatLine)));
      await shot(phone, "live");
    },
    async () => {
      begin("turning the phone to landscape and back");
      await phone.turn(landscape);
      await shouldFit(phone, landscape);
      await phone.shot(join(pictures, "live-landscape.png"));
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
    },
  ];
  return async (screen) => {
    if (!errands.length || !screen.find("Screens/Live") || !screen.reach("ChatField/Input")) return false;
    await errands.shift()(screen);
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

async function main() {
  mkdirSync(pictures, {recursive: true});
  if (options["update-docs"]) mkdirSync(docs, {recursive: true});
  const {server, address} = await serve();
  const profile = newProfile();
  let phone;
  try {
    begin(`starting Chromium on an empty profile, at ${address}`);
    phone = await Phone.start({profile: profile.folder, address});
    begin("waiting for Home");
    await waitForGame(phone);
    const player = playerOn(phone);
    await player.playUntil(home);
    await phone.wait(1);
    await shot(phone, "home");

    await firstDay(phone);
    await mart(phone, player);
    const reloaded = await reload(phone);
    const saved = await killAfterFlush(phone, reloaded);

    begin("starting Chromium again on the same profile");
    phone = await Phone.start({profile: profile.folder, address});
    await waitForGame(phone);
    await playerOn(phone).playDays(0);
    const kept = savedGame(await phone.savedPreferences());
    check(kept.DayIndex === saved.DayIndex && kept.Coin === saved.Coin,
      `the killed browser's storage kept day ${kept.DayIndex} with ${kept.Coin} coins, not day ${saved.DayIndex} with ` +
      `${saved.Coin}`);
    await shouldShowCoins(phone, saved.Coin);
    shouldBeClean(phone);
    await phone.close();
    begin("passed");
    console.log("1 passed, 0 failed");
  } catch (failure) {
    const picture = join(pictures, "failure.png");
    let screen = "";
    if (phone && phone.browser.connected) {
      await phone.shot(picture).catch(() => {});
      screen = await phone.look().then((seen) => (seen ? `\nOn the screen: ${new Glance(seen).describe()}` : ""), () => "");
      await phone.close().catch(() => {});
    }
    console.error(`\nThe browser test failed while ${step}: ${failure.message}${screen}`);
    if (phone?.errors.length) console.error(`Logged on the way:\n${phone.errors.join("\n")}`);
    console.error(`The screen then: ${picture}`);
    console.log("0 passed, 1 failed");
    process.exitCode = 1;
  } finally {
    server.close();
    profile.remove();
  }
}

await main();
