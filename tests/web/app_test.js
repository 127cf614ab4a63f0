// The site as an app: the service worker keeps it for use without a network
// (a program page and the catalogue open and run offline, a rebuilt site is
// taken on the next visit online), the manifest and its icons make it
// installable, and the server's Content-Security-Policy header keeps a
// program's worker from reaching other hosts.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const http = require('http');
const os = require('os');
const path = require('path');
const support = require('./support');

// Until the page is controlled by the service worker, which has the site.
function controlled(page) {
  return page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 30000 });
}

async function powerModRuns(page) {
  await page.waitForFunction(() => window.ntPage && ntPage.status === 'running' && ntPage.waitingAfter === 0,
    { timeout: 20000 });
  await support.typeKeys(page, Buffer.from(' '.repeat(9)));
  await support.ended(page);
  const rows = (await support.screenRows(page)).filter((row) => row !== '');
  const code = await page.evaluate(() => ntPage.code);
  return code === 0 && rows.slice(-2).join('\n') === ' 5\n3  ≡ 5 (mod 7)';
}

// The site built again from a copy of web/site with one file changed: a new
// build, as ./nt web makes it after an edit.
function rebuild(opts, out) {
  const root = fs.mkdtempSync(path.join(os.tmpdir(), 'nt-web-root-'));
  try {
    fs.mkdirSync(path.join(root, 'web'));
    fs.cpSync(path.join(support.root, 'web', 'site'), path.join(root, 'web', 'site'), { recursive: true });
    fs.symlinkSync(path.join(support.root, 'programs'), path.join(root, 'programs'));
    fs.appendFileSync(path.join(root, 'web', 'site', 'site.css'), '\nbody { outline-color: rgb(1, 2, 3); }\n');
    childProcess.execFileSync('python3', [path.join(support.root, 'web', 'make_site.py'), '--root', root,
      '--module', opts.site, '--xterm', path.join(opts['node-modules'], '@xterm', 'xterm'), '--out', out],
    { stdio: ['ignore', 'ignore', 'inherit'] });
  } finally {
    fs.rmSync(root, { recursive: true, force: true });
  }
}

const buildOf = (site) => fs.readFileSync(path.join(site, 'index.html'), 'utf8').match(/site\.js\?v=([0-9a-f]+)/)[1];

async function offline({ t, browser, opts }) {
  // A copy of the site on a server of its own, which the test stops and starts.
  const work = fs.mkdtempSync(path.join(os.tmpdir(), 'nt-web-offline-'));
  const site = path.join(work, 'site');
  fs.cpSync(opts.site, site, { recursive: true });
  let server = await support.serve(site);
  const { port } = server;
  const context = await browser.createBrowserContext();
  try {
    const page = await context.newPage();
    await page.setViewport({ width: 1100, height: 900 });
    const address = support.programAddress(server.url, 'power-mod', ['3', '5', '7']);
    await page.goto(address);
    await controlled(page);
    t.check(await powerModRuns(page), 'online: power-mod 3 5 7 runs');

    // No network: the server gone and the browser offline.
    await server.stop();
    await page.setOfflineMode(true);
    await page.reload();
    t.check(await powerModRuns(page), 'offline: the page reloads and power-mod runs');
    await page.goto(`${server.url}factorial-table.html`);
    await page.waitForFunction(() => window.ntPage && ntPage.waitingAfter === 0, { timeout: 20000 });
    await support.typeKeys(page, Buffer.from('7\r'));
    await support.idle(page);
    const rows = await support.screenRows(page);
    t.check(rows[0].trim() === 'FACTORIALS (MOD 7)', 'offline: a page not visited before opens and runs', rows[0]);
    await page.goto(server.url);
    const names = await page.evaluate(() => document.querySelectorAll('a.name').length);
    t.check(names === 36, `offline: the catalogue opens with 36 programs, not ${names}`);

    // A new build on the server, back online: the next visit takes it, all of
    // it (its page, its style, its module), and the program runs.
    const newSite = path.join(work, 'new');
    rebuild(opts, newSite);
    const oldBuild = buildOf(site);
    const newBuild = buildOf(newSite);
    server = await support.serve(newSite, port);
    await page.setOfflineMode(false);
    await page.goto(address);
    const seen = await page.evaluate(() => ({
      build: document.body.dataset.build,
      outline: getComputedStyle(document.body).outlineColor,
      scripts: performance.getEntriesByType('resource').map((entry) => entry.name).filter((name) => name.includes('?v=')),
    }));
    t.check(oldBuild !== newBuild && seen.build === newBuild && seen.outline === 'rgb(1, 2, 3)',
      'online again: the next visit takes the new build', JSON.stringify({ oldBuild, newBuild, ...seen }));
    t.check(seen.scripts.length > 0 && seen.scripts.every((name) => name.endsWith(`?v=${newBuild}`)),
      'the page asks for files of its own build only', seen.scripts.join('\n'));
    t.check(await powerModRuns(page), 'the new build runs power-mod');
    t.check(page.problems === undefined || page.problems.length === 0, 'no problems');
  } finally {
    await context.close();
    await server.stop();
    fs.rmSync(work, { recursive: true, force: true });
  }
}

async function installable({ t, base, browser }) {
  const page = await support.newPage(browser);
  await page.goto(`${base}index.html`);
  await controlled(page);
  const session = await page.createCDPSession();
  const manifest = await session.send('Page.getAppManifest');
  t.check(manifest.errors.length === 0, 'the manifest has no errors', JSON.stringify(manifest.errors));
  const data = JSON.parse(manifest.data);
  t.check(data.name === 'NT Suite' && data.display === 'standalone' && data.start_url === 'index.html',
    'the manifest: NT Suite, standalone, the catalogue as start page',
    JSON.stringify({ name: data.name, display: data.display, start_url: data.start_url }));
  const { installabilityErrors } = await session.send('Page.getInstallabilityErrors');
  t.check(installabilityErrors.length === 0, 'Chromium finds the site installable', JSON.stringify(installabilityErrors));
  const loaded = await page.evaluate(async (list, manifestUrl) => Promise.all(list.map(async (icon) => {
    const src = new URL(icon.src, manifestUrl).href;
    const response = await fetch(src);
    const image = new Image();
    image.src = src;
    await image.decode();
    return { src, sizes: icon.sizes, type: response.headers.get('content-type'), width: image.naturalWidth, height: image.naturalHeight };
  })), data.icons, manifest.url);
  for (const size of [192, 512]) {
    t.check(loaded.some((icon) => icon.sizes === `${size}x${size}` && icon.type === 'image/png' &&
      icon.width === size && icon.height === size), `a ${size} px PNG icon loads`, JSON.stringify(loaded));
  }
  t.check(loaded.some((icon) => icon.type === 'image/svg+xml' && icon.width > 0), 'an SVG icon loads', JSON.stringify(loaded));
  t.check(page.problems.length === 0, 'no problems on the catalogue', page.problems.join('\n'));
  await page.close();
}

// serve.py sends the policy on every file, and the worker that runs a program
// keeps to it: a fetch from there to another origin does not go out.
async function headers({ t, base, browser }) {
  for (const file of ['index.html', 'power-mod.html', 'worker.js', 'nt-suite.js', 'sw.js']) {
    const got = await new Promise((resolve, reject) => {
      http.get(`${base}${file}`, (response) => {
        response.resume();
        resolve(response.headers);
      }).on('error', reject);
    });
    const policy = got['content-security-policy'] || '';
    t.check(/default-src 'self'/.test(policy) && /worker-src 'self'/.test(policy) && /connect-src 'self'/.test(policy) &&
      !/frame-ancestors/.test(policy) && got['x-content-type-options'] === 'nosniff',
    `${file}: the Content-Security-Policy and nosniff headers`, JSON.stringify(got));
  }

  let requests = 0;
  const other = http.createServer((request, response) => {
    requests += 1;
    response.setHeader('Access-Control-Allow-Origin', '*');
    response.end('reached');
  });
  await new Promise((resolve) => other.listen(0, '127.0.0.1', resolve));
  const otherUrl = `http://127.0.0.1:${other.address().port}/`;
  try {
    const page = await support.openProgram(browser, base, 'power-mod', []);
    await support.idle(page);
    const workers = page.workers();
    if (t.check(workers.length === 1, `one worker runs the program, not ${workers.length}`)) {
      const outcome = await workers[0].evaluate((url) =>
        fetch(url).then((response) => response.text(), (error) => `refused: ${error.message}`), otherUrl);
      t.check(/^refused/.test(outcome) && requests === 0, 'a fetch to another origin from the worker is refused',
        JSON.stringify({ outcome, requests }));
      const own = await workers[0].evaluate(() => fetch('index.html').then((response) => response.status, String));
      t.check(own === 200, 'the worker may still fetch from its own site', String(own));
    }
    await page.close();
  } finally {
    other.close();
  }
}

support.withSite('web app', async (ctx) => {
  for (const part of [offline, installable, headers]) {
    try {
      await part(ctx);
    } catch (error) {
      ctx.t.check(false, `${part.name}: ${error.stack || error}`);
    }
  }
});
