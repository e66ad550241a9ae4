// Keeps the game's files as the page loads them, so that it plays with no network once it has loaded them. The page's
// own few files are kept by the build; every other file carries its content's hash in its name and is kept for as
// long as a build names it, so that a new build downloads only what it changed, and never mixes with an old one.
"use strict";
const version = "korvanest-@VERSION@", kept = "korvanest-files";
const own = @FILES@;
const hashed = new Set(@KEPT@);
// The build's list of files and the page's script, which the page loads before the worker controls it.
const starting = @STARTING@;

// The page's own files come with the new build, whole, before it takes over, and so do the two that the page loads
// first, so that a later visit never finds a page of this build without them.
self.addEventListener("install", (event) => {
  event.waitUntil((async () => {
    await (await caches.open(version)).addAll(own);
    await (await caches.open(kept)).addAll(starting);
    await self.skipWaiting();
  })());
});

// The page's own files of builds before this one are let go. Hashed files stay until a page of this build runs, which
// holds the game's lock: no page of another build is left to need them then.
self.addEventListener("activate", (event) => {
  const old = (names) => names.filter((name) => name.startsWith("korvanest-") && name !== version && name !== kept);
  event.waitUntil((async () => {
    await Promise.all(old(await caches.keys()).map((name) => caches.delete(name)));
    await self.clients.claim();
  })());
});

async function dropOthers() {
  const cache = await caches.open(kept);
  for (const request of await cache.keys()) {
    if (!hashed.has(nameOf(request.url))) await cache.delete(request);
  }
}

// Whether the bytes are those that the file's name carries the hash of.
async function matches(name, bytes) {
  const digest = new Uint8Array(await crypto.subtle.digest("SHA-256", bytes));
  return name.includes(`.${Array.from(digest.slice(0, 8), (byte) => byte.toString(16).padStart(2, "0")).join("")}.`);
}

// A hashed file is kept only whole and as its name says, so that a bad copy is never given again.
async function keep(cache, url, response, name) {
  if (!name) return cache.put(url, response);
  const bytes = await response.arrayBuffer();
  if (!(await matches(name, bytes))) return;
  const type = response.headers.get("Content-Type");
  await cache.put(url, new Response(bytes, {headers: type ? {"Content-Type": type} : {}}));
}

function nameOf(url) {
  const path = new URL(url).pathname, at = path.lastIndexOf("/files/");
  return at >= 0 ? path.slice(at + 1) : path.split("/").pop() || "./";
}

// The page's options are in its query, and every query gets the same files. The page checks a hashed file's content
// before it uses it, and asks for it afresh, past the cache, where it does not match.
self.addEventListener("fetch", (event) => {
  const request = event.request, name = nameOf(request.url);
  // A page of the build before, still open as this one takes over, finds its own files where they are kept.
  const isHashed = hashed.has(name) || /^files\/.*\.[0-9a-f]{16}\.[^/]+$/.test(name);
  if (request.method !== "GET" || (!isHashed && !own.includes(name))) return;
  event.respondWith((async () => {
    const cache = await caches.open(isHashed ? kept : version);
    const fresh = request.cache === "reload";  // The page asks so for a file whose content did not match.
    const found = !fresh && (await cache.match(request, {ignoreSearch: true}));
    if (found) return found;
    const fetched = await fetch(request);
    // The cache takes its copy as the page reads the response; a download that is cut off is not kept.
    if (fetched.ok) {
      event.waitUntil(keep(cache, request.url.split("?")[0], fetched.clone(), isHashed && name).catch(() => {}));
    }
    return fetched;
  })());
});

// The page tells which hashed file did not match its name, so that the copy kept is not used again; and, once it runs
// with the game's lock, which build it is, so that the files that this build does not name are let go.
self.addEventListener("message", (event) => {
  if (event.data && event.data.drop) {
    event.waitUntil(caches.open(kept).then((cache) => cache.delete(new URL(event.data.drop, self.registration.scope).href)));
  }
  if (event.data && event.data.running && hashed.has(event.data.running)) event.waitUntil(dropOthers());
});
