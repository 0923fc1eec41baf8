// The game's offline copy: the page, its script, its code and its icons, kept by the
// browser once the game has been on screen. Each request goes to the network first (so a
// new build's script and code always arrive together) and the copy is refreshed from each
// answer; without a network the copy answers, and the game starts as an installed app.
'use strict';
const cacheName = 'nitrorider';
const files = ['./', 'nitrorider.js', 'nitrorider.wasm', 'nitrorider.webmanifest', 'icon-192.png', 'icon-512.png'];

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(cacheName).then((cache) => cache.addAll(files)).then(() => self.skipWaiting()));
});

self.addEventListener('activate', (event) => event.waitUntil(self.clients.claim()));

/// The copy's key of a request: the page's address without its options (?scene=7 and the
/// rest start the same page).
function keyOf(request) {
  const url = new URL(request.url);
  url.search = '';
  url.hash = '';
  return url.pathname.endsWith('/index.html') ? new URL('./', url).href : url.href;
}

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(fetch(request).then((response) => {
    if (response.ok && files.some((f) => keyOf(request) === new URL(f, self.registration.scope).href)) {
      const copy = response.clone();
      event.waitUntil(caches.open(cacheName).then((cache) => cache.put(keyOf(request), copy)));
    }
    return response;
  }, () => caches.open(cacheName).then((cache) => cache.match(keyOf(request))).then((kept) => kept || Response.error())));
});
