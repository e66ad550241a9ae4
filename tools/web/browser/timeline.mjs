// Where the time of a cold first visit goes: each request with when it began and ended and what it weighed, the frames
// that the waiting sign covered, the scenes as they came, and the moments of the game's first picture and of Home ready
// to touch.
// Usage: node timeline.mjs [fast|slow]
import {networks, onHome, throttle} from "./first_visit.mjs";
import {newProfile, Phone, serve, sleep, waitFor} from "./phone.mjs";
import {Glance} from "./player.mjs";

const network = process.argv[2] === "slow" ? "Slow 4G" : "Fast 4G";
const longestVisit = 300;
const profile = newProfile();
const {server, address} = await serve();
const requests = new Map(), covered = [], scenes = [];
let began = 0;
const at = (seconds) => (seconds - began).toFixed(2).padStart(7);
const phone = await Phone.start({profile: profile.folder, address, beforeLoad: async (page) => {
  const cdp = await throttle(page, networks[network]);
  cdp.on("Network.requestWillBeSent", ({requestId, request, timestamp}) => {
    began ||= timestamp;
    requests.set(requestId, {url: request.url.slice(address.length), start: timestamp});
  });
  cdp.on("Network.responseReceived", ({requestId, timestamp}) => (requests.get(requestId).first = timestamp));
  cdp.on("Network.loadingFinished", ({requestId, timestamp, encodedDataLength}) =>
    Object.assign(requests.get(requestId) || {}, {end: timestamp, bytes: encodedDataLength}));
}});
try {
  const clock = () => phone.page.evaluate(() => performance.timeOrigin / 1000 + performance.now() / 1000);
  let screen;
  await waitFor("Home ready to touch", longestVisit, async () => {
    const seen = await phone.look();
    if (!seen) return false;
    screen = new Glance(seen);
    if (screen.scene !== scenes.at(-1)?.[1]) scenes.push([await clock(), screen.scene]);
    if (screen.covered) covered.push([await clock(), `${screen.scene}: ${seen.awaited.join(", ")}`]);
    return onHome(screen);
  }, 0.05);
  const home = await clock();
  const game = await phone.page.evaluate(() => performance.timeOrigin / 1000 +
    performance.getEntriesByName("korva-game-picture")[0]?.startTime / 1000);
  // CDP's timestamps are on their own clock: the page's first request is its zero on both.
  const origin = await phone.page.evaluate(() => performance.timeOrigin / 1000 +
    performance.getEntriesByType("navigation")[0].requestStart / 1000);
  const shift = (seconds) => seconds - origin + began;
  console.log(`A cold first visit on ${network}, seconds from the page's request\n`);
  const rows = [...requests.values()].filter((request) => request.end).sort((a, b) => a.start - b.start);
  for (const {url, start, first, end, bytes} of rows) {
    console.log(`${at(start)} ${at(first ?? start)} ${at(end)} ${String(Math.round(bytes / 1024)).padStart(6)} KB  ${url}`);
  }
  console.log(`\n${at(shift(game))}  the game's first picture`);
  for (const [time, scene] of scenes) console.log(`${at(shift(time))}  the scene ${scene} shows`);
  // Each change of what the sign waits for.
  covered.forEach(([time, what], i) => what !== covered[i - 1]?.[1] && console.log(`${at(shift(time))}  covered, ${what}`));
  if (covered.length) console.log(`${at(shift(covered.at(-1)[0]))}  last covered look`);
  console.log(`${at(shift(home))}  Home ready to touch`);
} finally {
  await phone.close().catch(() => {});
  server.close();
  profile.remove();
  await sleep(0);
}
