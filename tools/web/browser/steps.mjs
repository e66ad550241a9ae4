// What the browser test's steps share: the step under way, its checks, and waiting for the game to run.
import {waitFor} from "./phone.mjs";
import {Glance, Player} from "./player.mjs";

// Bounds of the waits that are not a player's: each is far beyond what the step takes.
// What must happen at once is given a few frames.
export const longestStart = 90, longestSettle = 10, atOnce = 2;

export class Failure extends Error {}
export const check = (isTrue, why) => {
  if (!isTrue) throw new Failure(why);
};

let step = "starting";
const began = Date.now();
export const currentStep = () => step;
export function begin(name) {
  step = name;
  console.log(`${((Date.now() - began) / 1000).toFixed(1).padStart(6)} s  ${name}`);
}

export async function glance(phone) {
  const seen = await phone.look();
  check(seen, "the game stopped answering");
  return new Glance(seen);
}

// Fails on what the game logged, less what `isExpected` lets pass.
export function shouldBeClean(phone, isExpected = () => false) {
  const errors = phone.errors.filter((error) => !isExpected(error));
  check(!errors.length, errors.join("\n"));
}

// A player who stops at the first error that the game logs, but for those that `isExpected`.
export function playerOn(phone, onLook = async () => false, isExpected = () => false) {
  return new Player(phone, {
    onLook: (screen) => {
      shouldBeClean(phone, isExpected);
      return onLook(screen);
    },
  });
}

// Until the game runs and its look answers, failing at once on a message of the page's own.
export async function waitForGame(phone) {
  return waitFor("the game to start", longestStart, async () => {
    const message = await phone.message();
    if (message) throw new Failure(`the page says: ${message}`);
    return phone.look();
  }, 0.25);
}
