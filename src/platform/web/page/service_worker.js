// Keeps this build's files as the page loads them, so that the game plays with no network once it has loaded. A new
// build has a new version, whose files replace the old ones.
"use strict";
const version = "korvanest-@VERSION@";
const files = [@FILES@];

// The page's own downloads fill the cache, so that nothing is fetched twice on the first visit.
self.addEventListener("install", () => self.skipWaiting());

// The page waits for this before it fetches the game, which then fills the cache as it comes. What the page fetched
// before, it is small, is fetched once more.
const game = /^(korvanest|later_fonts)\./;
self.addEventListener("activate", (event) => {
  const old = (names) => names.filter((name) => name.startsWith("korvanest-") && name !== version);
  event.waitUntil(caches.keys().then((names) => Promise.all(old(names).map((name) => caches.delete(name))))
    .then(() => self.clients.claim())
    .then(() => caches.open(version))
    .then((cache) => cache.addAll(files.filter((file) => !game.test(file)))));
});

// The page's options are in its query, and every query gets the same files.
self.addEventListener("fetch", (event) => {
  const request = event.request;
  if (request.method !== "GET" || !files.includes(new URL(request.url).pathname.split("/").pop() || "./")) return;
  event.respondWith(caches.open(version).then(async (cache) => {
    const kept = await cache.match(request, {ignoreSearch: true});
    if (kept) return kept;
    const fetched = await fetch(request);
    // The page reads the response as it comes while the cache keeps its copy, rather than after the whole file is kept.
    if (fetched.ok) event.waitUntil(cache.put(request.url.split("?")[0], fetched.clone()));
    return fetched;
  }));
});
