// The page's service worker: it keeps every file of the site in a cache
// named after this build's content and answers from it first, so that the
// page opens and works with no network once it has been visited. A new
// build's worker fills its own cache, takes over once no page of the old
// one is open (so that no page mixes the files of two builds), and then
// deletes the caches of the builds before it. It fetches nothing but the
// site's own files. The build fills in the name and the files.

const CACHE = 'CACHE_NAME';
const FILES = 'CACHED_FILES';

self.addEventListener('install', (event) => {
  event.waitUntil(caches.open(CACHE).then((cache) => cache.addAll(FILES)));
});

self.addEventListener('activate', (event) => {
  event.waitUntil(caches.keys().then((names) => Promise.all(
      names.filter((name) => name.startsWith('tavirn-') && name !== CACHE)
          .map((name) => caches.delete(name)))));
});

self.addEventListener('fetch', (event) => {
  const request = event.request;
  if (request.method !== 'GET' || new URL(request.url).origin !== self.location.origin) return;
  event.respondWith(caches.open(CACHE)
      .then((cache) => cache.match(request, {ignoreSearch: true}))
      .then((cached) => cached ?? fetch(request)));
});
