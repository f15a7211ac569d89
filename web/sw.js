// Keeps every file of the game, so that it starts and plays offline after the first visit.
// scripts/web writes the version (a hash of the files) and the list.
"use strict";
const VERSION = "@VERSION@";
const FILES = @FILES@;
const CACHE = "sixdice-" + VERSION;

self.addEventListener("install", event => {
  event.waitUntil(caches.open(CACHE).then(cache => cache.addAll(FILES)).then(() => self.skipWaiting()));
});

self.addEventListener("activate", event => {
  event.waitUntil(
    caches.keys()
      .then(names => Promise.all(names.filter(n => n.startsWith("sixdice-") && n !== CACHE).map(n => caches.delete(n))))
      .then(() => self.clients.claim()));
});

// The kept copy first; the game's options in the address (?seed=5) name the same page.
self.addEventListener("fetch", event => {
  if (event.request.method !== "GET") return;
  event.respondWith(
    caches.open(CACHE)
      .then(cache => cache.match(event.request, {ignoreSearch: true}))
      .then(kept => kept || fetch(event.request)));
});
