// Keeps the game's files as the page loads them, so that it plays with no network once it has loaded them. The page's
// own few files are kept by the build; every other file carries its content's hash in its name and is kept for as
// long as a build names it, so that a new build downloads only what it changed, and never mixes with an old one.
"use strict";
const version = "korvanest-@VERSION@", kept = "korvanest-files";
const own = @FILES@;
const hashed = new Set(@KEPT@);

// The page's own files come with the new build, whole, before it takes over.
self.addEventListener("install", (event) => {
  event.waitUntil(caches.open(version).then((cache) => cache.addAll(own)).then(() => self.skipWaiting()));
});

// Builds before this one are let go, and with them every hashed file that this one does not name.
self.addEventListener("activate", (event) => {
  const old = (names) => names.filter((name) => name.startsWith("korvanest-") && name !== version && name !== kept);
  event.waitUntil((async () => {
    await Promise.all(old(await caches.keys()).map((name) => caches.delete(name)));
    const cache = await caches.open(kept);
    for (const request of await cache.keys()) {
      if (!hashed.has(new URL(request.url).pathname.replace(/^.*\/(files\/)/, "$1"))) await cache.delete(request);
    }
    await self.clients.claim();
  })());
});

function nameOf(url) {
  const path = new URL(url).pathname, at = path.lastIndexOf("/files/");
  return at >= 0 ? path.slice(at + 1) : path.split("/").pop() || "./";
}

// The page's options are in its query, and every query gets the same files. The page checks a hashed file's content
// before it uses it, and asks for it afresh, past the cache, where it does not match.
self.addEventListener("fetch", (event) => {
  const request = event.request, name = nameOf(request.url);
  const isHashed = hashed.has(name);
  if (request.method !== "GET" || (!isHashed && !own.includes(name))) return;
  event.respondWith((async () => {
    const cache = await caches.open(isHashed ? kept : version);
    const fresh = request.cache === "reload";  // The page asks so for a file whose content did not match.
    const found = !fresh && (await cache.match(request, {ignoreSearch: true}));
    if (found) return found;
    const fetched = await fetch(request);
    // The cache takes its copy as the page reads the response; a download that is cut off is not kept.
    if (fetched.ok) event.waitUntil(cache.put(request.url.split("?")[0], fetched.clone()).catch(() => {}));
    return fetched;
  })());
});

// The page tells which hashed file did not match its name, so that the copy kept is not used again.
self.addEventListener("message", (event) => {
  if (event.data && event.data.drop) {
    event.waitUntil(caches.open(kept).then((cache) => cache.delete(new URL(event.data.drop, self.registration.scope).href)));
  }
});
