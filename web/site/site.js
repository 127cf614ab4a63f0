// Every page of the site: registers the service worker (sw.js), which keeps the
// site's files so that the pages open and run without a network after one
// visit, and lets the site be installed as an app.
'use strict';

if ('serviceWorker' in navigator) {
  window.addEventListener('load', () => {
    navigator.serviceWorker.register('sw.js').catch(() => {
      // Without it the site works as before, online.
    });
  });
}
