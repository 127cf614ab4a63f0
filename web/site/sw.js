// The site's service worker: it keeps the files of one build of the site in a
// cache named after the build, so that every page opens and runs with no
// network once the site has been visited.
//
// Every file but the pages carries the build in its address (page.js?v=BUILD),
// so a page asks only for files of its own build: a page of a newer build finds
// its files in that build's cache or on the network, never an older file. The
// pages themselves come from the network while there is one, so that a new
// build is seen on the next visit, and from this build's cache without one.
// A new build's worker takes over once no page of the old build is open, and
// then drops the old build's cache.
'use strict';

const BUILD = '@BUILD@';
const CACHE = `nt-suite-${BUILD}`;
const FILES = @FILES@;
const NETWORK_TIMEOUT_MS = 4000;

// The files of a build have the build in their address, so any copy of them
// that the browser's own cache holds will do; a page is asked of the server.
self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES.map((file) =>
    new Request(file, { cache: file.includes('?v=') ? 'default' : 'no-cache' })))));
});

self.addEventListener('activate', (event) => {
  event.waitUntil((async () => {
    for (const name of await caches.keys()) {
      if (name.startsWith('nt-suite-') && name !== CACHE) await caches.delete(name);
    }
    // A page opened before this worker was there (the first visit) is its own.
    await self.clients.claim();
  })());
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  const url = new URL(request.url);
  if (request.method !== 'GET' || url.origin !== self.location.origin) return;
  if (request.mode === 'navigate') {
    event.respondWith(page(request, url));
  } else if (url.searchParams.has('v')) {
    // A file of some build: wherever it is kept, else from the network.
    event.respondWith(caches.match(request).then((kept) => kept || fetch(request)));
  } else {
    event.respondWith(caches.open(CACHE).then((cache) => cache.match(request)).then((kept) => kept || fetch(request)));
  }
});

// A page: from the network (given a few seconds), else as this build keeps it,
// its parameters (?args=...) aside.
async function page(request, url) {
  try {
    return await withTimeout(fetch(request), NETWORK_TIMEOUT_MS);
  } catch (error) {
    const cache = await caches.open(CACHE);
    const path = url.pathname.endsWith('/') ? `${url.pathname}index.html` : url.pathname;
    const kept = await cache.match(new URL(path, url).href, { ignoreSearch: true });
    if (kept) return kept;
    throw error;
  }
}

function withTimeout(promise, milliseconds) {
  return new Promise((resolve, reject) => {
    const timer = setTimeout(() => reject(new Error('the network takes too long')), milliseconds);
    promise.then((value) => {
      clearTimeout(timer);
      resolve(value);
    }, (error) => {
      clearTimeout(timer);
      reject(error);
    });
  });
}
