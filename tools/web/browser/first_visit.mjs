// A first visit from an empty profile on a phone's network, as Chrome's DevTools emulates it: the page's first picture,
// the game's, Home ready to touch, and the bytes that came before Home, through the first day and in all. The service
// worker is bypassed, since Chromium does not slow its own fetches.
// Usage alone: node first_visit.mjs [fast|slow [home]|repeat]
import {fileURLToPath} from "node:url";

import {newProfile, Phone, serve, sleep, waitFor} from "./phone.mjs";
import {Player} from "./player.mjs";

const megabyte = 1 << 20;
export const networks = {
  "Fast 4G": {offline: false, latency: 165, downloadThroughput: (9e6 / 8) * 0.9, uploadThroughput: (1.5e6 / 8) * 0.9},
  "Slow 4G": {offline: false, latency: 562, downloadThroughput: (1.6e6 / 8) * 0.9, uploadThroughput: (0.75e6 / 8) * 0.9},
};
const longestVisit = 300, quietTime = 3, clearLooks = 3;
// The splash's own length, without ?testing: what Home needs should have come by its end.
const splashTime = 6;
const mb = (bytes) => `${(bytes / megabyte).toFixed(2)} MB`;
export const onHome = (screen) => screen.reach("Buttons/GoLive");

// Emulates the network on the page's own requests, before it loads.
export async function throttle(page, conditions) {
  const cdp = await page.createCDPSession();
  await cdp.send("Network.enable");
  await cdp.send("Network.emulateNetworkConditions", conditions);
  await page.setBypassServiceWorker(true);
  return cdp;
}

// Returns the figures of one cold visit; with `playsDay`, the first day is played by touch to Home on the next.
export async function coldVisit(network, {playsDay = true} = {}) {
  const profile = newProfile();
  let sent = 0, lastSent = Date.now();
  const {server, address} = await serve({onSent: (path, bytes) => ((sent += bytes), (lastSent = Date.now()))});
  let phone;
  try {
    const began = Date.now();
    phone = await Phone.start({profile: profile.folder, address, beforeLoad: (page) => throttle(page, networks[network])});
    const player = new Player(phone, {onLook: async () => {
      if (phone.errors.length) throw new Error(`the game failed:\n${phone.errors.join("\n")}`);
      return false;
    }});
    await waitFor("the game to start", longestVisit, () => phone.look(), 0.1);
    await player.playUntil(onHome);
    const homeReady = Date.now() - began, beforeHome = sent;
    const marks = await phone.page.evaluate(() => ({
      page: performance.getEntriesByName("first-contentful-paint")[0]?.startTime,
      game: performance.getEntriesByName("korva-game-picture")[0]?.startTime,
      homeFiles: performance.getEntriesByName("korva-home-files")[0]?.startTime,
    }));
    let firstDay = null;
    if (playsDay) {
      await player.playDays(1);
      firstDay = sent;
    }
    await waitFor("the rest to download", longestVisit, () => Date.now() - lastSent > quietTime * 1000, 0.5);
    return {
      network, pagePicture: marks.page, gamePicture: marks.game, homeReady, beforeHome, firstDay, all: sent,
      homeFilesInSplash: marks.homeFiles - marks.game,
    };
  } finally {
    await phone?.close().catch(() => {});
    server.close();
    profile.remove();
  }
}

export function printVisit(visit) {
  const ms = (value) => (value === undefined || value === null ? "-" : `${(value / 1000).toFixed(2)} s`);
  console.log(`\nA cold first visit on ${visit.network}, service worker bypassed`);
  for (const [name, value] of [
    ["page's first picture", ms(visit.pagePicture)], ["game's first picture", ms(visit.gamePicture)],
    ["Home ready to touch", ms(visit.homeReady)], ["bytes before Home", mb(visit.beforeHome)],
    ["bytes of the first day", visit.firstDay === null ? "-" : mb(visit.firstDay)], ["bytes of everything", mb(visit.all)],
    [`Home's files after the game's picture`, `${ms(visit.homeFilesInSplash)} (of a ${splashTime} s splash)`],
  ]) {
    console.log(`  ${name.padEnd(40)}${value.padStart(12)}`);
  }
}

// A returning player on Fast 4G, and then with no network: from the page's request to Home ready to touch, on a profile
// whose service worker kept the whole game on a first visit.
export async function repeatVisits() {
  const profile = newProfile();
  const {server, address} = await serve();
  let phone, cdp;
  try {
    phone = await Phone.start({profile: profile.folder, address});
    const player = new Player(phone);
    await waitFor("the game to start", longestVisit, () => phone.look(), 0.1);
    await player.playUntil(onHome);
    await waitFor("the rest to download", longestVisit, () => phone.page.evaluate(() => korvaDownloads.left() === 0), 0.5);
    // What the day gives once (the login gift) is taken first: the visits after measure the start, not the gift.
    for (let looks = 0; looks < clearLooks; ++looks) {
      await sleep(1);
      await player.playUntil(onHome);
    }
    const visits = {};
    for (const [name, conditions] of [["Fast 4G", networks["Fast 4G"]], ["offline", {...networks["Fast 4G"], offline: true}]]) {
      cdp ??= await phone.page.createCDPSession();
      await cdp.send("Network.enable");
      await cdp.send("Network.emulateNetworkConditions", conditions);
      const began = Date.now();
      await phone.page.reload({waitUntil: "domcontentloaded"});
      await waitFor("the game to start again", longestVisit, () => phone.look(), 0.05);
      await new Player(phone).playUntil(onHome);
      visits[name] = Date.now() - began;
    }
    return visits;
  } finally {
    await phone?.close().catch(() => {});
    server.close();
    profile.remove();
  }
}

export function printRepeatVisits(visits) {
  console.log("\nA repeat visit, the service worker keeping the game: Home ready to touch");
  for (const [name, time] of Object.entries(visits)) console.log(`  ${name.padEnd(40)}${`${(time / 1000).toFixed(2)} s`.padStart(12)}`);
}

if (process.argv[1] === fileURLToPath(import.meta.url)) {
  const network = process.argv[2] === "slow" ? "Slow 4G" : "Fast 4G";
  if (process.argv[2] === "repeat") printRepeatVisits(await repeatVisits());
  else printVisit(await coldVisit(network, {playsDay: process.argv[3] !== "home"}));
  await sleep(0);
}
