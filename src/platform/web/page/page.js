// Korva Nest's page: checks the browser, takes the game's lock, loads the save and the game, keeps the canvas at the
// screen's size and pixel ratio, and stands in for what a canvas can't do: the phone's keyboard, and messages.
"use strict";

const korvaPage = (() => {
  const $ = (id) => document.getElementById(id);
  const canvas = $("canvas"), field = $("field");
  const tellingTime = 3000, noticeLeavingTime = 300, patienceForPicture = 3000;
  // How long the page's field waits for the game's to take the focus after a touch raised it.
  const fieldWait = 500;
  let isFieldShown = false, isStarted = false, isPictureLost = false, isSideways = false, noticeLeaves = 0;
  let barShare = 0;

  // Once the picture is lost, the page is about to start the game again: nothing else is told meanwhile.
  function say(reason, canRetry) {
    if (isPictureLost) return;
    $("loading").hidden = true;
    $("reason").textContent = reason;
    $("retry").hidden = !canRetry;
    $("message").classList.toggle("over-game", isStarted);
    $("message").hidden = false;
  }

  // The canvas has as many pixels as the screen shows of it, so that text and art are as sharp as on the desktop. Its
  // page size times the ratio may fall between two pixels (1081.5 at 412 x 915 and 2.625), which the browser rounds its
  // own way as it lays the canvas: where it tells how many device pixels it covers, that is the size. An emulated
  // ratio is not in what it tells, which is then far from the page size times the ratio, and the rounding stands.
  let covered = null;
  function fit() {
    turn();
    if (isSideways) return;  // The picture waits as it was, under the sign.
    const box = canvas.getBoundingClientRect(), ratio = window.devicePixelRatio || 1;
    const near = [box.width * ratio, box.height * ratio];
    const isTold = covered && covered.every((pixels, axis) => Math.abs(pixels - near[axis]) < 1);
    const [width, height] = (isTold ? covered : near.map(Math.round)).map((pixels) => Math.max(1, pixels));
    if (canvas.width !== width) canvas.width = width;
    if (canvas.height !== height) canvas.height = height;
  }
  function observe() {
    const sized = new ResizeObserver(([seen]) => {
      const [pixels] = seen.devicePixelContentBoxSize || [];
      covered = pixels ? [pixels.inlineSize, pixels.blockSize] : null;
      fit();
    });
    try {
      sized.observe(canvas, {box: "device-pixel-content-box"});
    } catch {
      sized.observe(canvas);
    }
    // A new ratio at the same page size (a zoom, another screen) resizes nothing on the page.
    const ratioChanges = () => {
      const ratio = matchMedia(`(resolution: ${window.devicePixelRatio || 1}dppx)`);
      ratio.addEventListener("change", () => {
        fit();
        ratioChanges();
      }, {once: true});
    };
    ratioChanges();
  }

  // The game plays upright. A phone held sideways shows a sign that says so over the picture as it was, and the game
  // waits under it as in the background; a desktop's window of any shape shows the picture as the game lays it.
  const handheld = matchMedia("(hover: none) and (pointer: coarse)");
  function turn() {
    const sideways = handheld.matches && window.innerWidth > window.innerHeight;
    if (sideways === isSideways) return;
    isSideways = sideways;
    const still = $("still");
    if (sideways) {
      // Before the canvas takes the new shape, which clears it.
      still.width = canvas.width;
      still.height = canvas.height;
      still.getContext("2d").drawImage(canvas, 0, 0);
    } else {
      still.width = still.height = 0;
    }
    document.body.classList.toggle("sideways", sideways);
    $("sideways").hidden = !sideways;
    if (isStarted) Module._korva_hold(sideways ? 1 : 0);
  }

  // Resolves once the page is in sight, where a game that starts gets its frames.
  function shown() {
    return new Promise((done) => {
      const look = () => {
        if (document.hidden) return;
        document.removeEventListener("visibilitychange", look);
        done();
      };
      document.addEventListener("visibilitychange", look);
      look();
    });
  }

  // Canvas pixels to the page's own, for the field kept over the game's: the game's field stays in sight, and the
  // page's stands where its text goes, in its size and colours, with nothing of its own around it. Where the keyboard
  // covers the game's field, the page's rides on top of the keyboard, in the shape of the game's field.
  function place(around, text, size) {
    const box = canvas.getBoundingClientRect(), scale = box.width / canvas.width, viewport = window.visualViewport;
    const [x, y, width, height] = text.map((pixels) => pixels * scale);
    const top = box.top + y, bottom = viewport ? viewport.offsetTop + viewport.height : Infinity;
    const lift = box.top + (around[1] + around[3]) * scale - bottom, isLifted = lift > 0;
    const inset = (around[3] * scale) / 2;  // The round end's, with no avatar beside the text.
    field.classList.toggle("lifted", isLifted);
    Object.assign(field.style, isLifted ? {
      left: `${box.left + around[0] * scale}px`, top: `${box.top + around[1] * scale - lift}px`,
      width: `${around[2] * scale}px`, height: `${around[3] * scale}px`, paddingLeft: `${inset}px`,
    } : {left: `${box.left + x}px`, top: `${top}px`, width: `${width}px`, height: `${height}px`, paddingLeft: "0"});
    field.style.fontSize = `${size * scale}px`;
  }

  function hand(isSent) {
    const line = field.value;
    field.value = "";
    Module.ccall("korva_text_entered", null, ["string", "number"], [line, isSent ? 1 : 0]);
  }

  // Some phones' browsers raise the keyboard only for a focus given while a touch is being handled, never for one
  // given in a frame: as a touch that began on one of the game's fields ends, the page's field takes the focus there.
  let touchBegun = null;
  canvas.addEventListener("touchstart", (event) => {
    const touch = event.changedTouches[0], box = canvas.getBoundingClientRect(), scale = canvas.width / box.width;
    if (event.touches.length !== 1 || !touch) return;
    touchBegun = [(touch.clientX - box.left) * scale, (touch.clientY - box.top) * scale];
  });
  canvas.addEventListener("touchend", () => {
    if (isStarted && touchBegun) Module._korva_touch_ended(...touchBegun);
    touchBegun = null;
  });

  field.addEventListener("keydown", (event) => {
    if (event.key !== "Enter") return;
    event.preventDefault();
    hand(true);
  });
  // The keyboard was put away: what was typed stays in the game's field.
  field.addEventListener("blur", () => {
    if (isFieldShown) hand(false);
  });

  // The game's window sizes the canvas too as the page is resized, from the page size: the page has the last word.
  const refit = () => setTimeout(fit);
  // Whatever tells of a new shape first turns the sign on or off, before the canvas takes the shape.
  for (const kind of ["resize", "orientationchange"]) window.addEventListener(kind, fit);
  handheld.addEventListener("change", fit);
  for (const kind of ["resize", "orientationchange"]) window.addEventListener(kind, refit);
  if (window.visualViewport) window.visualViewport.addEventListener("resize", refit);
  observe();
  // A hidden page gets no frames: the game hears of it at once, goes to the background and keeps what it has.
  document.addEventListener("visibilitychange", () => {
    if (document.hidden && isStarted) setTimeout(() => Module._korva_take_events());
  });
  // A phone's browser may take the WebGL context away at any moment (its GPU process reset, a tab in the background
  // under memory pressure). No frame runs meanwhile, and the game goes to the background as when the page is hidden,
  // which flushes its store. Once the browser gives the context back, or has not within a few seconds, and the
  // flush has reached the disk, the game starts again from its save: a reload, which the cache makes quick.
  canvas.addEventListener("webglcontextlost", (event) => {
    event.preventDefault();  // Or the browser never gives it back.
    if (isPictureLost) return;
    say("Getting the picture back…", false);
    $("message").classList.remove("over-game");  // There is no picture to stand over.
    isPictureLost = true;
    if (isStarted) Module._korva_picture_lost();
    const back = new Promise((done) => {
      canvas.addEventListener("webglcontextrestored", () => done("came back"), {once: true});
      setTimeout(() => done("did not come back in time"), patienceForPicture);
    });
    setTimeout(async () => {
      if (isStarted) Module._korva_take_events();
      const [how] = await Promise.all([back, korvaSave.settled()]);
      console.log(`The picture ${how}: the game starts again from its save once the page is in sight.`);
      await shown();
      location.reload();
    });
  });
  document.addEventListener("contextmenu", (event) => event.preventDefault());
  document.addEventListener("touchmove", (event) => event.target !== field && event.preventDefault(), {passive: false});
  document.addEventListener("dblclick", (event) => event.preventDefault());
  $("retry").addEventListener("click", () => location.reload());

  // Browsers start sound only after a touch.
  const sounds = [], Audio = window.AudioContext || window.webkitAudioContext;
  if (Audio) {
    window.AudioContext = window.webkitAudioContext = function (...options) {
      const context = new Audio(...options);
      sounds.push(context);
      return context;
    };
    window.AudioContext.prototype = Audio.prototype;
  }
  let isSoundPaused = false;
  const wake = () => isSoundPaused || sounds.forEach((context) => context.state === "suspended" && context.resume());
  for (const kind of ["touchend", "pointerup", "keydown"]) document.addEventListener(kind, wake, true);

  return {
    canvas, say, fit,
    // The page's bar goes on to the splash's, and never back.
    progress(share) {
      barShare = Math.max(barShare, Math.min(1, share));
      $("fill").style.width = `${Math.round(100 * barShare)}%`;
    },
    share: () => barShare,
    started() {
      isStarted = true;
      performance.mark("korva-game-picture");
      canvas.removeAttribute("style");  // The page, not the game, sizes the canvas.
      fit();
      if (isSideways) Module._korva_hold(1);
      $("loading").hidden = true;
      korvaDownloads.started();
    },
    // The game's sound device pauses by suspending the contexts that it mixes in.
    pauseSound(isPaused) {
      isSoundPaused = isPaused;
      for (const context of sounds) isPaused ? context.suspend() : context.resume();
    },
    fail(reason) { say(`Something went wrong, and the game stopped: ${reason}`, true); },
    // Once the game runs, what it downloads later is no longer the page's to tell of.
    couldNotLoad() {
      if (!isStarted) say("The game could not be loaded. Check the connection and try again.", true);
    },
    // The game's field has the focus: the page's takes its text, and stands over it.
    fieldText(text) { field.value = text; },
    showField(around, text, size) {
      place(around, text, size);
      if (isFieldShown) return;
      isFieldShown = true;
      field.hidden = false;
      field.focus();
    },
    // Where a touch ended on a field of the game's: the game's takes the focus in its next frame, or the page's is put
    // away again.
    raiseField(around, text, size) {
      place(around, text, size);
      field.hidden = false;
      if (document.activeElement !== field) field.focus();
      setTimeout(() => {
        if (isFieldShown) return;
        field.blur();
        field.hidden = true;
      }, fieldWait);
    },
    hideField() {
      isFieldShown = false;
      field.blur();
      field.hidden = true;
    },
    // As the game's own toasts: it pops up in the middle, a little longer than theirs since it says more, and shrinks
    // away. A second one takes its place and its time.
    notice(text) {
      const notice = $("notice");
      clearTimeout(noticeLeaves);
      notice.textContent = text;
      notice.classList.remove("leaving");
      notice.hidden = false;
      noticeLeaves = setTimeout(() => {
        notice.classList.add("leaving");
        noticeLeaves = setTimeout(() => (notice.hidden = true), noticeLeavingTime);
      }, tellingTime);
    },
  };
})();

// The save, in the browser's storage. A change reaches it in one transaction, whole or not at all, and counts as
// stored only once the browser has written it to disk.
const korvaSave = (() => {
  const base = "korvanest", table = "files", retryTime = 2000;
  let db = null, saved = new Map(), pending = new Map(), isWriting = false, isRefused = false;
  let stored = 0, isOpening = false, hasOpened = false, isSaveUnread = false, waiting = [];

  // Nothing is on its way to the disk: all was written, or the browser refuses it for now.
  function settle() {
    if (isWriting || (pending.size && db && !isRefused)) return;
    for (const done of waiting.splice(0)) done();
  }

  // The game tells the player itself, on every screen, for as long as its saves are refused.
  function tell() {
    isRefused = true;
  }

  // Resolves with the database, or null when the browser refuses storage.
  function open() {
    return new Promise((resolve) => {
      let request;
      try {
        request = indexedDB.open(base, 1);
      } catch (refusal) {
        return resolve(null);
      }
      request.onupgradeneeded = () => request.result.createObjectStore(table);
      request.onsuccess = () => resolve(request.result);
      request.onerror = () => resolve(null);
      request.onblocked = () => resolve(null);
    });
  }

  function readAll(database) {
    return new Promise((resolve) => {
      const files = new Map(), cursor = database.transaction(table).objectStore(table).openCursor();
      cursor.onsuccess = () => {
        const at = cursor.result;
        if (!at) return resolve(files);
        files.set(at.key, new Uint8Array(at.value));
        at.continue();
      };
      cursor.onerror = () => resolve(files);
    });
  }

  function write() {
    const batch = pending;
    pending = new Map();
    isWriting = true;
    const retry = () => {
      isWriting = false;
      for (const [file, bytes] of batch) if (!pending.has(file)) pending.set(file, bytes);
      tell();
      setTimeout(attempt, retryTime);  // Not only at the game's next change, which may be long in coming.
      settle();
    };
    let transaction;
    try {
      transaction = db.transaction(table, "readwrite", {durability: "strict"});
    } catch (refusal) {
      db = null;  // A connection that the browser has let go of takes nothing more: the next flush opens another.
      return retry();
    }
    const files = transaction.objectStore(table);
    for (const [file, bytes] of batch) bytes ? files.put(bytes, file) : files.delete(file);
    transaction.oncomplete = () => {
      isWriting = false;
      isRefused = false;
      ++stored;
      if (pending.size) write();
      settle();
    };
    transaction.onabort = retry;
  }

  // The storage works again. Where it refused the start of the game, what it already holds is a save that this game
  // never read: it stays as it is for the next visit, and nothing of this one is written over it.
  async function adopt(database) {
    isOpening = false;
    if (!database) return;
    if (!hasOpened && (await readAll(database)).size) {
      isSaveUnread = true;
      database.close();
      return;
    }
    db = database;
    hasOpened = true;
    if (pending.size && !isWriting) write();
  }

  // Writes what is pending, or asks for the storage again where the browser has none to give.
  function attempt() {
    if (db) {
      if (pending.size && !isWriting) write();
    } else if (!isOpening && !isSaveUnread) {
      isOpening = true;
      open().then(adopt);
    }
  }

  return {
    async load() {
      db = await open();
      if (!db) return;
      hasOpened = true;
      saved = await readAll(db);
      if (navigator.storage && navigator.storage.persist) navigator.storage.persist();  // Not to be evicted.
    },
    // Into the game's memory, before it starts.
    restore(files) {
      for (const [file, bytes] of saved) {
        files.mkdirTree(file.slice(0, file.lastIndexOf("/")));
        files.writeFile(file, bytes);
      }
      saved = null;
    },
    change(file, bytes) { pending.set(file, bytes); },
    // Returns 0 while the browser refuses what is saved.
    store() {
      attempt();
      if (!db) tell();
      return db && !isRefused ? 1 : 0;
    },
    // Resolves once what was handed over has reached the disk, or the browser has refused it.
    settled() {
      return new Promise((done) => {
        waiting.push(done);
        settle();
      });
    },
    // How many changes have reached the disk, for tests.
    stored: () => stored,
  };
})();

// The game's code and files, fetched by the page itself, a few at a time: the code and what the splash needs before
// the game starts, on the loading bar; then what Home needs, while the splash runs, and the rest while she plays, each
// put into the game's memory and told to the game as it comes. The files of the group "asked" (the fonts of other
// scripts and of emoji) come only when the game asks for them, ahead of the rest. Every file's name carries its
// content's hash: one that does not match is fetched afresh and never used. A download that fails is tried again, at
// once where the network is there and when it comes back where it is not, and the player is told once that the rest
// waits for the network.
const korvaDownloads = (() => {
  const {files, groups, script, scriptSize, wasm, wasmSize} = korvaDelivery;
  const atOnce = 6, retryTime = 2000, assets = "/assets/", asked = groups.indexOf("asked");
  const keptFiles = "korvanest-files";  // The service worker's name for where it keeps them.
  let first = files.filter((file) => file.at(3) === 0);
  let later = files.filter((file) => file.at(3) !== 0 && file.at(3) !== asked);
  let total = 0;
  const arriving = new Map();  // Of each file asked for while the game runs, by its path: when it has arrived.
  const landed = new Set(), askedFor = [];
  // Until the game's memory is there, what comes is kept here.
  let loaded = 0, compiled = null, code = null, arrived = [], isStarted = false, hasToldOfNetwork = false;

  async function matches(url, bytes) {
    if (!crypto.subtle) return true;  // Only where the page is not served securely.
    const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
    const hex = Array.from(digest.slice(0, 8), (byte) => byte.toString(16).padStart(2, "0")).join("");
    return url.includes(`.${hex}.`);
  }

  async function fetchOnce(url, size, isFresh, onBytes) {
    const isKept = Boolean(navigator.serviceWorker?.controller);
    const response = await fetch(url, isFresh ? {cache: "reload"} : {});
    if (!response.ok) throw new Error(`${url}: ${response.status}`);
    const bytes = new Uint8Array(size), reader = response.body.getReader();
    let at = 0;
    for (;;) {
      const {done, value} = await reader.read();
      if (done) break;
      if (at + value.length > size) throw new Error(`${url} is longer than it should be`);
      bytes.set(value, at);
      at += value.length;
      onBytes(value.length);
    }
    if (at !== size) throw new Error(`${url} was cut off`);
    return {bytes, isKept};
  }

  // The page does not wait for the service worker to download: what came past it goes where the worker keeps the
  // game's files, once it has matched its name.
  function keep(url, bytes) {
    if (!window.caches) return;
    const headers = url.endsWith(".wasm") ? {"Content-Type": "application/wasm"} : {};
    caches.open(keptFiles).then((cache) => cache.put(new URL(url, location.href).href, new Response(bytes, {headers})))
      .catch(() => {});  // Kept at the next visit's download, then.
  }

  function waitForNetwork() {
    if (!navigator.onLine && !hasToldOfNetwork && isStarted) {
      hasToldOfNetwork = true;
      korvaPage.notice("The rest of the game is waiting for the network. Play on: it comes by itself.");
    }
    return new Promise((back) => {
      const timer = setTimeout(back, retryTime);
      window.addEventListener("online", () => (clearTimeout(timer), back()), {once: true});
    });
  }

  // Resolves with the file's bytes once they have come whole and match their name.
  // A file that the start needs and that fails so many times running is not coming: the page says so, and offers to
  // try again. Any other is tried until it comes, while the game plays on with what it has.
  const triesBeforeStart = 3;
  async function download(url, size, onBytes = () => {}, isNeeded = false) {
    for (let isFresh = false, failures = 0; ;) {
      let counted = 0;
      try {
        const {bytes, isKept} = await fetchOnce(url, size, isFresh, (count) => {
          counted += count;
          onBytes(count);
        });
        if (await matches(url, bytes)) {
          if (!isKept) keep(url, bytes);
          return bytes;
        }
        console.warn(`${url} does not match its name: it is fetched again`);
        navigator.serviceWorker?.controller?.postMessage({drop: url});
        isFresh = true;
      } catch (failure) {
        // Cut off or refused: fetched again whole, past whatever kept a part of it.
        if (isNeeded && ++failures >= triesBeforeStart) {
          korvaPage.couldNotLoad();
          throw failure;
        }
        console.warn(`${failure}: tried again`);
        isFresh = true;
        await waitForNetwork();
      }
      onBytes(-counted);  // The bar never goes back: a file fetched again counts from where it was.
    }
  }

  function put([path], bytes) {
    FS.mkdirTree(path.slice(0, path.lastIndexOf("/")));
    FS.writeFile(path, bytes);
  }

  function progress(count) {
    loaded = Math.max(loaded, loaded + count);
    korvaPage.progress(0.05 + (0.55 * loaded) / total);
  }

  async function inTurn(list, each) {
    let next = 0;
    const lane = async () => {
      while (next < list.length) await each(list[next++]);
    };
    await Promise.all(Array.from({length: atOnce}, lane));
  }

  function arrive(file, bytes) {
    landed.add(file[0]);
    if (file[3] === 1 && later.every(([path, , , group]) => group !== 1 || landed.has(path))) {
      performance.mark("korva-home-files");  // What Home needs has come, for the measure of the splash's length.
    }
    if (arrived) return arrived.push([file, bytes]);
    put(file, bytes);
    if (file[0].startsWith(assets)) Module.ccall("korva_file_arrived", null, ["string"], [file[0].slice(assets.length)]);
    else Module._korva_font_arrived();
  }

  // Once a file, whether it comes in its turn or is asked for first.
  function fetchLater(file) {
    if (!arriving.has(file[0])) arriving.set(file[0], download(file[1], file[2]).then((bytes) => arrive(file, bytes)));
    return arriving.get(file[0]);
  }

  // On a visit after the first, the game is kept: what is kept comes before the game starts, from the device, so
  // that no screen waits behind the sign for a picture that was there all along (Home's room may be one that a first
  // visit does not bring early). Each was checked against its name as it was kept.
  const keptCopies = new Map();
  async function takeKeptFirst() {
    if (!window.caches) return;
    const keptCopy = ([, url]) => caches.match(new URL(url, location.href).href);
    const kept = await Promise.all(later.map(keptCopy));
    later.forEach((file, i) => kept[i] && keptCopies.set(file[1], kept[i]));
    first = [...first, ...later.filter((file, i) => kept[i])];
    later = later.filter((file, i) => !kept[i]);
  }

  async function takeFirst(file) {
    const copy = keptCopies.get(file[1]);
    const bytes = copy && new Uint8Array(await copy.arrayBuffer());
    if (bytes?.length === file[2]) return progress(bytes.length), bytes;
    return download(file[1], file[2], progress, true);
  }

  return {
    async start() {
      await takeKeptFirst().catch(() => {});
      total = wasmSize + scriptSize + first.reduce((sum, file) => sum + file[2], 0);
      const binary = download(wasm, wasmSize, progress, true);
      compiled = binary.then((bytes) => WebAssembly.compile(bytes));
      const loader = download(script, scriptSize, progress, true).then((bytes) => (code = bytes));
      const splash = inTurn(first, async (file) => arrived.push([file, await takeFirst(file)]));
      // The network is free while the code compiles and the game starts: what Home needs comes then, alone, and the
      // rest once it is there.
      const [home, rest] = [later.filter((file) => file[3] === 1), later.filter((file) => file[3] !== 1)];
      Promise.all([splash, binary, loader]).then(() => inTurn(home, fetchLater)).then(() => inTurn(rest, fetchLater));
      return Promise.all([splash, compiled, loader]);
    },
    // The game's script, as it came with the rest, rather than asked for again.
    script: () => URL.createObjectURL(new Blob([code], {type: "text/javascript"})),
    // For the game's loader, before it runs: what has come, and the list of what is still on its way.
    restore() {
      for (const [file, bytes] of arrived) put(file, bytes);
      const there = new Set(arrived.map(([[path]]) => path));
      arrived = null;
      const coming = later.filter(([path]) => path.startsWith(assets) && !there.has(path));
      FS.writeFile(`${assets}arriving.txt`, coming.map(([path]) => path.slice(assets.length)).join("\n"));
    },
    // The game runs: the player may be told of the network from now on.
    started() { isStarted = true; },
    // For tests: how many of the files that follow the splash's are still on their way, and which the game asked for.
    left: () => later.filter(([path]) => !landed.has(path)).length,
    askedFor: () => [...askedFor],
    // The game needs a file of the group "asked" now: it comes ahead of the rest, and the game hears when it is there.
    want(path) {
      const file = files.find(([each]) => each === path);
      askedFor.push(path);
      if (file) fetchLater(file);
      else console.warn(`The game asked for ${path}, which this build does not have`);
    },
    instantiate(imports, receive) {
      compiled.then((module) => WebAssembly.instantiate(module, imports).then((instance) => receive(instance, module)))
        .catch((failure) => korvaPage.fail(`${failure}`));
      return {};
    },
  };
})();

// The browser's first WebGL context starts its GPU side, which takes long on a software renderer. A worker asks for
// one as the page starts, so that the page goes on meanwhile; then the page asks for itself, which is quick by then.
const korvaWebGl2 = (async () => {
  if (typeof OffscreenCanvas !== "undefined" && typeof Worker !== "undefined") {
    const asking = "postMessage(!!new OffscreenCanvas(1, 1).getContext('webgl2'))";
    const hasIt = await new Promise((answered) => {
      const worker = new Worker(URL.createObjectURL(new Blob([asking], {type: "text/javascript"})));
      worker.onmessage = (event) => (worker.terminate(), answered(event.data));
      worker.onerror = () => (worker.terminate(), answered(true));  // The page asks for itself.
    });
    if (!hasIt) return null;
  }
  // The game's own context: opaque, with no depth, stencil or smoothing, as the game draws, and keeping its picture
  // from frame to frame, so that a frame draws again only what changed.
  return korvaPage.canvas.getContext("webgl2", {
    alpha: false, depth: false, stencil: false, antialias: false, preserveDrawingBuffer: true,
  });
})();

var Module = {
  canvas: korvaPage.canvas,
  instantiateWasm: (imports, receive) => korvaDownloads.instantiate(imports, receive),
  preRun: [() => {
    korvaSave.restore(FS);
    korvaDownloads.restore();
    // The game hears the keyboard on its canvas alone, so that the page's own field takes what is typed.
    ENV.SDL_EMSCRIPTEN_KEYBOARD_ELEMENT = "#canvas";
  }],
  print: (line) => console.log(line),
  printErr: (line) => console.warn(line),
  onAbort: () => korvaPage.couldNotLoad(),
};

(() => {
  // The service worker keeps the game's files for playing offline. The page downloads without waiting for it: what
  // comes before it controls the page, the page keeps where the worker would.
  navigator.serviceWorker?.register("service_worker.js").catch(() => {});
  korvaPage.fit();
  korvaPage.progress(0.05);
  // A download that fails throws where nothing catches it, or, for the wasm, rejects a promise that nothing awaits.
  for (const kind of ["error", "unhandledrejection"]) window.addEventListener(kind, korvaPage.couldNotLoad);
  // For the browser test: what the playtest tool's look tells, in canvas pixels.
  if (new URLSearchParams(location.search).has("testing")) {
    window.korvaLook = () => JSON.parse(Module.ccall("korva_look", "string", [], []));
  }

  // Nothing but the page is downloaded before the browser has shown that it can draw the game.
  async function start() {
    const saved = korvaSave.load();
    Module.preinitializedWebGLContext = await korvaWebGl2;
    if (!Module.preinitializedWebGLContext) {
      return korvaPage.say("Sorry, this browser can't run Korva Nest: it has no WebGL\u00a02.", false);
    }
    // This page holds the lock: the worker of its build, whenever it takes over, may let go of the files of others.
    const list = document.querySelector('script[src^="files/delivery."]')?.getAttribute("src");
    const tellWorker = () => navigator.serviceWorker.controller?.postMessage({running: list});
    if (navigator.serviceWorker) {
      tellWorker();
      navigator.serviceWorker.addEventListener("controllerchange", tellWorker);
    }
    await Promise.all([saved, korvaDownloads.start()]);
    const script = document.createElement("script");
    script.src = korvaDownloads.script();
    script.onerror = korvaPage.couldNotLoad;
    document.body.appendChild(script);
  }

  // One tab plays; a second one would play over its save. A page that reloads waits a moment for its former self to
  // let go; one that still waits after that says why, and starts once the other tab is closed.
  if (!navigator.locks) return start();
  const patience = 1500;
  let isHeld = false;
  const waiting = setTimeout(() => {
    if (!isHeld) korvaPage.say("Korva Nest is already open in another tab or window. Play it there, or close it here.");
  }, patience);
  navigator.locks.request("korvanest", () => {
    isHeld = true;
    clearTimeout(waiting);
    document.getElementById("message").hidden = true;
    document.getElementById("loading").hidden = false;
    start();
    return new Promise(() => {});  // Held for as long as the page lives.
  });
})();
