// Trials of how the game's files come, each on a fresh profile: a cold visit on a phone's network that plays the first
// day while the rest downloads, a network lost halfway and back, a file that does not match its hash, and an update to
// a build that changed one file. No timing is asserted.
import {createHash} from "node:crypto";
import {cpSync, mkdtempSync, readdirSync, readFileSync, rmSync, writeFileSync} from "node:fs";
import {tmpdir} from "node:os";
import {basename, extname, join, resolve} from "node:path";
import {fileURLToPath} from "node:url";

import {networks, throttle} from "./first_visit.mjs";
import {launch, newProfile, Phone, serve, waitFor} from "./phone.mjs";
import {begin, check, currentStep, glance, longestSettle, playerOn, shouldBeClean, waitForGame} from "./steps.mjs";

const built = resolve(fileURLToPath(import.meta.url), "../../../../build/web");
const pictures = resolve(built, "../web-test");
const home = (screen) => screen.reach("Buttons/GoLive");
const waitingForNetwork = "The rest of the game is waiting for the network. Play on: it comes by itself.";
// Far beyond what the rest of the files take on Fast 4G.
const longestRest = 120;

const nameOf = (url) => basename(new URL(url, "http://page").pathname);
const left = (phone) => phone.page.evaluate(() => korvaDownloads.left());
const allArrived = (phone) => waitFor("the rest of the files", longestRest, async () => (await left(phone)) === 0, 0.5);

// Each time the page's notice comes up, with what it says.
const noticesHeard = (page) => page.evaluateOnNewDocument(() => {
  window.korvaNotices = [];
  document.addEventListener("DOMContentLoaded", () => {
    const notice = document.getElementById("notice");
    new MutationObserver(() => notice.hidden || korvaNotices.push(notice.textContent))
      .observe(notice, {attributes: true, attributeFilter: ["hidden"]});
  });
});

// A first visit on Fast 4G, by touch from the splash to Home on the second day, while the rest comes behind it.
async function coldFirstDay(browser, address) {
  begin("playing the first day on Fast 4G from a cold profile");
  const phone = await Phone.startIn(browser, {address, beforeLoad: (page) => throttle(page, networks["Fast 4G"])});
  await waitForGame(phone);
  let covered = 0;
  const player = playerOn(phone, async (screen) => {
    if (screen.covered && !covered++) await phone.shot(join(pictures, "waiting-sign.png"));
    return false;
  });
  await player.playUntil(home);
  check((await left(phone)) > 0, "the whole game had come before Home: nothing was left to come while she played");
  await player.playDays(1);
  check(player.day.endsWith(" 2"), `the first day ended on "${player.day}"`);
  console.log(`          the waiting sign showed at ${covered} looks`);
  shouldBeClean(phone);
  await phone.close();
}

// The network goes at Home, with most of the game still to come: she plays on, is told once that the rest waits, and
// it comes by itself when the network is back.
async function networkLostAndBack(browser, address) {
  begin("losing the network during a first visit");
  let cdp;
  const phone = await Phone.startIn(browser, {address, beforeLoad: async (page) => {
    await noticesHeard(page);
    cdp = await throttle(page, networks["Fast 4G"]);
  }});
  await waitForGame(phone);
  await playerOn(phone).playUntil(home);
  const before = await left(phone);
  await cdp.send("Network.emulateNetworkConditions", {...networks["Fast 4G"], offline: true});
  await waitFor("the notice that the rest waits", longestSettle, () =>
    phone.page.evaluate((text) => korvaNotices.includes(text), waitingForNetwork));
  // A tap on Home still answers while nothing can come.
  await phone.tap((await glance(phone)).reach("Settings"));
  await waitFor("the settings", longestSettle, async () => (await glance(phone)).reach("MusicRow/Music"));
  begin("getting the network back");
  await cdp.send("Network.emulateNetworkConditions", networks["Fast 4G"]);
  await allArrived(phone);
  const notices = await phone.page.evaluate(() => korvaNotices);
  check(notices.filter((text) => text === waitingForNetwork).length === 1,
    `the page said ${JSON.stringify(notices)}, with ${before} files to come when the network went`);
  shouldBeClean(phone, (error) => /Failed to load resource|net::ERR/.test(error));
  await phone.close();
}

// The first answer for a picture that Home needs has a byte changed: the page fetches it again and uses that.
async function corruptedFile(browser, address, served) {
  begin("opening the page while a picture comes corrupted");
  served.corrupt = "character-0.colour.";
  served.asked.length = 0;
  const phone = await Phone.startIn(browser, {address});
  await waitForGame(phone);
  await playerOn(phone).playUntil(home);
  const times = served.asked.filter((name) => name.startsWith("character-0.colour.")).length;
  check(served.corrupt === null && times === 2, `the corrupted picture was asked for ${times} times`);
  shouldBeClean(phone);
  await phone.close();
}

const hashOf = (bytes) => createHash("sha256").update(bytes).digest("hex").slice(0, 16);

// A copy of the build in which one effect has other content, and so another name, with the list, the page and the
// service worker that name it rewritten, as the next build would lay them out.
function changedBuild(folder) {
  cpSync(built, folder, {recursive: true});
  const files = readdirSync(join(folder, "files"));
  const find = (start) => `files/${files.find((name) => name.startsWith(start))}`;
  const [tick, button, list] = [find("tick."), find("button."), find("delivery.")];
  const bytes = readFileSync(join(folder, button));
  const changed = `files/tick.${hashOf(bytes)}${extname(tick)}`;
  writeFileSync(join(folder, changed), bytes);
  rmSync(join(folder, tick));
  const oldSize = readFileSync(join(built, tick)).length;
  const listText = readFileSync(join(folder, list), "utf8").replace(`"${tick}",${oldSize},`, `"${changed}",${bytes.length},`);
  check(listText.includes(changed), "the list names no effect to change");
  const newList = `files/delivery.${hashOf(listText)}.js`;
  writeFileSync(join(folder, newList), listText);
  rmSync(join(folder, list));
  const rewrite = (file, ...pairs) => {
    let text = readFileSync(join(folder, file), "utf8");
    for (const [from, to] of pairs) text = text.replaceAll(from, to);
    writeFileSync(join(folder, file), text);
  };
  rewrite("index.html", [list, newList]);
  rewrite("service_worker.js", [tick, changed], [list, newList], ['version = "korvanest-', 'version = "korvanest-next-']);
  return {changed: [nameOf(changed), nameOf(newList)], newList};
}

// A returning player, on the next build: only what it changed comes, and the page never mixes the two builds.
async function update(browser, address, served) {
  begin("visiting once, for the service worker to keep the game");
  const phone = await Phone.startIn(browser, {address});
  await waitForGame(phone);
  await playerOn(phone).playUntil(home);
  await allArrived(phone);
  await waitFor("the service worker", longestSettle, () => phone.page.evaluate(() => !!navigator.serviceWorker.controller));
  const folder = mkdtempSync(join(tmpdir(), "korvanest-next-"));
  try {
    begin("coming back to a build that changed one file");
    const {changed, newList} = changedBuild(folder);
    served.root = folder;
    served.asked.length = 0;
    served.sentWhole.length = 0;
    // The page finds the new service worker, which takes over the next load.
    await phone.page.evaluate(() => navigator.serviceWorker.getRegistration().then((registration) => registration.update()));
    await waitFor("the new service worker", longestSettle, () => phone.page.evaluate(async () => {
      const registration = await navigator.serviceWorker.getRegistration();
      return !registration.installing && !registration.waiting;
    }));
    served.sentWhole.length = 0;
    await phone.reload();
    await waitForGame(phone).catch(async (failure) => {
      throw new Error(`${failure.message}: ${phone.errors.join("\n")} ${await phone.message()} ${served.asked.join(" ")}`);
    });
    await playerOn(phone).playUntil(home);
    await allArrived(phone);
    const list = await phone.page.evaluate(() => [...document.scripts].map((script) => script.src).join(" "));
    check(list.includes(newList), `the page runs on ${list}, not on the new build's list`);
    const hashed = served.sentWhole.filter((name) => /\.[0-9a-f]{16}\./.test(name));
    check(hashed.every((name) => changed.includes(name)), `the update downloaded ${hashed.join(", ")}`);
    console.log(`          the update downloaded ${served.sentWhole.join(", ")}`);
    check(served.asked.includes(changed[0]) || hashed.includes(changed[0]), "the changed file never came");
    shouldBeClean(phone);
    await phone.close();
  } finally {
    served.root = built;
    rmSync(folder, {recursive: true, force: true});
  }
}

// Each trial, given the browser, runs on a server of its own, which tells `served` what it was asked for and sent.
function onItsOwnServer(trial) {
  const named = async (browser) => {
    const served = {root: built, corrupt: null, asked: [], sentWhole: []};
    const {server, address} = await serve({
      root: () => served.root,
      corrupts: (url) => {
        const name = nameOf(url);
        served.asked.push(name);
        if (!served.corrupt || !name.startsWith(served.corrupt)) return false;
        served.corrupt = null;
        return true;
      },
      onSent: (url, bytes) => bytes && served.sentWhole.push(nameOf(url)),
    });
    try {
      await trial(browser, address, served);
    } finally {
      server.close();
    }
  };
  return named;
}

export const deliveryTrials = [coldFirstDay, networkLostAndBack, corruptedFile, update].map(onItsOwnServer);

// Alone: node delivery_scenarios.mjs [NUMBER...], the trials to run, from 1; all by default.
if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const profile = newProfile(), browser = await launch({profile: profile.folder});
  const chosen = process.argv.slice(2).map(Number);
  let failed = 0;
  try {
    for (const [i, trial] of deliveryTrials.entries()) {
      if (chosen.length && !chosen.includes(i + 1)) continue;
      await trial(browser).catch((failure) => {
        ++failed;
        console.error(`failed while ${currentStep()}: ${failure.stack}`);
      });
    }
  } finally {
    await browser.close();
    profile.remove();
  }
  process.exitCode = failed ? 1 : 0;
}
