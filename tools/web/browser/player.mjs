// Plays the game as a person would, by what the screen shows and the finger alone, the way the desktop's playtest
// player does: it takes the shortest way through each day, leaves every dialog, ad and place, claims what is free,
// buys nothing and watches no video. It plays any game that offers `look`, `tap`, `drag`, `down`, `move`, `up` and
// `wait` (seconds), with places in canvas pixels from the top left.

const reactionTime = 0.25, barTime = 0.4, biteTime = 1.2, strokeTime = 0.1;
// Both are far beyond what the game asks for.
const longestLive = 180, mostLivesADay = 20;
// A food rides above the finger, by about this much of the height of a mouth's area.
const foodLift = 0.55;

const goLive = "Buttons/GoLive", claimLive = "Meter/Claim";
// Of those that a press reaches, the first is taken.
const waysOut = ["AdDone", "AdClose", "AdCollapse", "MartExitPopup/Card/Confirm", "Claim", "Close", "Exit", "Shade"];
const waysOn = ["Done", "Start", "GoLive"];

export const endsWith = (path, end) => path === end || path.endsWith(`/${end}`);
const nameOf = (path) => path.slice(path.lastIndexOf("/") + 1);
const parentOf = (path) => path.slice(0, Math.max(0, path.lastIndexOf("/")));
export const at = ([x, y, width, height], u, v) => [x + u * width, y + v * height];

// One look at the screen.
export class Glance {
  // Behind the waiting sign, nothing is within reach.
  constructor({scene, objects, covered = false}) {
    this.scene = scene;
    this.objects = covered ? objects.map(({press, ...object}) => object) : objects;
    this.covered = covered;
  }
  // The first visible object whose path ends so.
  find(end) { return this.objects.find((object) => endsWith(object.path, end)); }
  // Where to press the first control whose path ends so and that a press reaches.
  reach(end) { return this.objects.find((object) => object.press && endsWith(object.path, end))?.press; }
  // Whether a visible object under this one is so named.
  shows(object, name) { return this.objects.some((each) => each.path.startsWith(`${object.path}/`) && nameOf(each.path) === name); }
  // The controls that a press reaches.
  controls() { return this.objects.filter((object) => object.press); }
  describe() {
    const controls = this.controls().map((object) => object.path);
    const texts = this.objects.filter((object) => object.text).map((object) => object.text);
    return `in ${this.scene}, with [${controls.join(", ")}] within reach and [${texts.join(" | ")}] to read`;
  }
}

export class Player {
  // `onLook` sees every glance before the player acts on it, and may act itself: it returns true when it has.
  constructor(game, {onLook = async () => false, clock = () => game.elapsed()} = {}) {
    this.game = game;
    this.onLook = onLook;
    this.clock = clock;
    this.day = "";  // As the top bar last gave it.
    this.daysFinished = 0;
    this.livesToday = 0;
    this.picks = 0;
    this.liveBegunAt = 0;
  }

  // Gets out of whatever is open, finishes so many days, and stops on Home with nothing open.
  async playDays(days) {
    const goal = this.daysFinished + days;
    await this.playUntil((screen) => this.daysFinished >= goal && screen.reach(goLive));
  }

  // The condition is asked of each glance, between moves. Throws, saying what is on the screen, when stuck.
  async playUntil(isReached) {
    await this.game.up();
    this.liveBegunAt = this.clock();
    for (;;) {
      const screen = new Glance(await this.game.look());
      this.readDay(screen);
      if (await isReached(screen)) return screen;
      if (this.clock() - this.liveBegunAt > longestLive) throw new Error(`the player is stuck ${screen.describe()}`);
      if (this.livesToday > mostLivesADay) throw new Error(`${this.day} does not end`);
      await this.move(screen);
    }
  }

  async move(screen) {
    if (screen.reach(claimLive)) {
      this.liveBegunAt = this.clock();
      ++this.livesToday;
    }
    if (!(await this.onLook(screen))) await this.act(screen);
    await this.game.wait(reactionTime);
  }

  async act(screen) {
    for (const control of [...waysOut, ...waysOn]) if (await this.tap(screen, control)) return true;
    if ((await this.tearBag(screen)) || (await this.cut(screen)) || (await this.pickIngredient(screen)) ||
        (await this.feed(screen))) {
      return true;
    }
    if (!screen.find("Coins/Face")) return this.tap(screen, "ToggleUI");  // The testers' button may have hidden them.
    // While Home has no live button, the bubble leads to what must be done first.
    return !screen.find(goLive) && !screen.find("Start/Face") && this.tap(screen, "TaskBubble");
  }

  readDay(screen) {
    const text = screen.find("Extras/Day/Number")?.text;
    if (!text || text === this.day) return;
    const number = (line) => Number(line.slice(line.lastIndexOf(" ")));
    if (this.day && number(text) === number(this.day) + 1) ++this.daysFinished;
    this.day = text;
    this.livesToday = 0;
  }

  async tap(screen, end) {
    const point = screen.reach(end);
    if (point) await this.game.tap(point);
    return Boolean(point);
  }

  async tearBag(screen) {
    const area = screen.find("TearArea");
    if (!area?.press) return false;
    await this.game.drag(area.press, at(area.rect, 1, 0.5), strokeTime);
    return true;
  }

  async cut(screen) {
    const guide = screen.find("CutGuide");
    if (!guide) return false;
    await this.game.drag(at(guide.rect, 0.5, 0), at(guide.rect, 0.5, 1), strokeTime);
    return true;
  }

  async pickIngredient(screen) {
    const list = screen.find("SushiRoll/Ingredients/List");
    // With the bar full, another pick would only replace one, and put off the Done button.
    if (!list || screen.find("SushiRoll/Progress/Fill")?.fill === 1) return false;
    const free = screen.controls().filter((row) => nameOf(row.path).startsWith("Ingredient ") && !screen.shows(row, "Lock"));
    if (free.length) {
      await this.game.tap(free[this.picks++ % free.length].press);
      await this.game.wait(barTime - reactionTime);
    } else {
      await this.game.drag(at(list.rect, 0.1, 0.4), at(list.rect, 0.9, 0.4), 0);  // What is owned comes first.
    }
    return true;
  }

  async feed(screen) {
    for (const food of screen.controls()) {
      const table = nameOf(parentOf(food.path)), isBought = table === "ServingTable";
      if (!isBought && table !== "Plate") continue;
      // Who eats a bought food is found out by offering it to both.
      const mouths = [screen.find("Mouth").rect];
      const pet = screen.find("PetMouth");
      if (pet && isBought) mouths.push(pet.rect);
      await this.game.down(food.press);
      for (const mouth of mouths) {
        await this.game.move(at(mouth, 0.5, 0.5 + foodLift));
        await this.game.wait(biteTime);
      }
      await this.game.up();
      return true;
    }
    return false;
  }
}
