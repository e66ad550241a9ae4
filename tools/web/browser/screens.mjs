// Which screen the game shows, as the benchmark and its measuring aids book a frame: to the first of these that the
// last look showed, as in the desktop's frame meter.
const screens = [
  ["video ad", "VideoAd"], ["poster ad", "PosterAd"], ["splash", "Splash"], ["new item", "NewItem"],
  ["new day", "NewDay"], ["login bonus", "LoginBonus"], ["missions", "MissionsPopup"], ["live, complete", "Live/Complete"],
  ["live", "Screens/Live"], ["finished plate", "FinishedPlate"], ["sushi game", "SushiRoll"], ["home", "Screens/Home"],
];

// Into the page before its own scripts: each look of the test's, when it began and ended and the screen that it saw,
// in `korvaScreens.looks`, and the screen of the last in `korvaScreens.now`.
function watchScreens(screenList) {
  const record = (window.korvaScreens = {looks: [], now: "splash"});
  let look;
  Object.defineProperty(window, "korvaLook", {
    configurable: true,
    get: () => look,
    set: (lookNow) => {
      look = () => {
        const start = performance.now(), seen = lookNow();
        const names = seen.objects.map((object) => object.path);
        const shown = screenList.find(([, end]) => names.some((path) => path === end || path.endsWith(`/${end}`)));
        record.now = shown ? shown[0] : "other";
        record.looks.push([start, performance.now(), record.now]);
        return seen;
      };
    },
  });
}

export const watchScreensOf = (page) => page.evaluateOnNewDocument(watchScreens, screens);
