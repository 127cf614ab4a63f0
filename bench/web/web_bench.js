// The web version against the native build, side by side in one run
// (./nt bench web):
//  - the site's size, total and compressed (gzip and brotli, as a web host sends it);
//  - opening a program's page to its first screen, in the distribution's
//    headless Chromium, cold (empty cache, no service worker) and warm (the
//    service worker keeps the site), on the local server as it is and at
//    250 KB/s;
//  - a whole power-mod walk driven through the page, key by key, each step timed
//    from its key to the program's next wait with the screen in the terminal,
//    against the same run of the native program in script mode;
//  - Mult, PowerMod and Canonic's wheel (library_timing.cpp) as WebAssembly in
//    Chromium against the native build.
// Usage: web_bench.js --site DIR --bin DIR --node-modules DIR --native-timing FILE --wasm-timing DIR
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const path = require('path');
const zlib = require('zlib');
const support = require('../../tests/web/support');

const argv = process.argv.slice(2);
const opts = {};
for (let i = 0; i < argv.length; i += 2) opts[argv[i].replace(/^--/, '')] = argv[i + 1];

const median = (values) => {
  const sorted = [...values].sort((a, b) => a - b);
  return sorted.length % 2 ? sorted[(sorted.length - 1) / 2] : (sorted[sorted.length / 2 - 1] + sorted[sorted.length / 2]) / 2;
};
const ms = (value) => `${value.toFixed(1)} ms`;
const kib = (bytes) => `${(bytes / 1024).toFixed(0)} KiB`;

function siteSize(site) {
  const files = [];
  const walk = (dir) => {
    for (const entry of fs.readdirSync(dir, { withFileTypes: true })) {
      const full = path.join(dir, entry.name);
      if (entry.isDirectory()) walk(full);
      else files.push(full);
    }
  };
  walk(site);
  const sizes = { total: 0, gzip: 0, brotli: 0, wasm: 0, wasmGzip: 0, wasmBrotli: 0, files: files.length };
  for (const file of files) {
    const data = fs.readFileSync(file);
    const gz = zlib.gzipSync(data, { level: 9 }).length;
    const br = zlib.brotliCompressSync(data, { params: { [zlib.constants.BROTLI_PARAM_QUALITY]: 11 } }).length;
    sizes.total += data.length;
    sizes.gzip += gz;
    sizes.brotli += br;
    if (file.endsWith('.wasm')) Object.assign(sizes, { wasm: data.length, wasmGzip: gz, wasmBrotli: br });
  }
  return sizes;
}

// Navigation start to the first screen of the program on the page: cold (a
// browser context of its own, so an empty cache and no service worker) and
// warm (the same context again, once the service worker controls the page,
// which keeps the site's files), with the network as given (null: as it is).
async function firstScreen(browser, base, program, args, runs, network) {
  const cold = [];
  const warm = [];
  let fromWorker = 0;
  let requests = 0;
  for (let i = 0; i < runs; i += 1) {
    const context = await browser.createBrowserContext();
    const page = await context.newPage();
    if (network) await page.emulateNetworkConditions(network);
    for (const list of [cold, warm]) {
      const responses = [];
      const seen = (response) => responses.push(response);
      page.on('response', seen);
      await page.goto(support.programAddress(base, program, args));
      await page.waitForFunction(() => window.ntPage && ntPage.firstPaintAt !== null, { polling: 5, timeout: 120000 });
      // One more frame: the screen is drawn, not only taken by the terminal.
      list.push(await page.evaluate(() => new Promise((resolve) => {
        requestAnimationFrame(() => resolve(ntPage.firstPaintAt));
      })));
      page.off('response', seen);
      if (list === warm) {
        requests += responses.length;
        fromWorker += responses.filter((response) => response.fromServiceWorker()).length;
      } else {
        await page.waitForFunction(() => navigator.serviceWorker.controller !== null, { timeout: 120000 });
      }
    }
    await context.close();
  }
  return {
    cold: median(cold), coldMax: Math.max(...cold), warm: median(warm), warmMax: Math.max(...warm), fromWorker, requests,
  };
}

async function powerModWalk(browser, base, args) {
  const page = await support.openProgram(browser, base, 'power-mod', args);
  const start = Date.now();
  let keys = 0;
  for (;;) {
    await support.idle(page);
    if (await page.evaluate(() => ntPage.status !== 'running')) break;
    await page.keyboard.press('Enter');
    keys += 1;
  }
  const wall = Date.now() - start;
  const rows = await support.screenRows(page);
  const steps = await page.evaluate(() => ntPage.stepTimes);
  await page.close();
  return { keys, wall, steps, last: rows.filter((row) => row !== '').slice(-2) };
}

function nativeWalk(bin, args, runs) {
  const times = [];
  let transcript = '';
  for (let i = 0; i < runs; i += 1) {
    const start = process.hrtime.bigint();
    transcript = childProcess.execFileSync(path.join(bin, 'power-mod'), args, {
      env: { ...process.env, NT_CONSOLE: 'script' }, input: '',
    }).toString();
    times.push(Number(process.hrtime.bigint() - start) / 1e6);
  }
  return { median: median(times), last: transcript.trimEnd().split('\n').slice(-2) };
}

function parseTiming(text) {
  return text.split('\n').filter((line) => line.startsWith('{')).map((line) => JSON.parse(line))
    .filter((entry) => entry.name);
}

async function wasmTiming(browser, dir) {
  fs.writeFileSync(path.join(dir, 'index.html'),
    '<!DOCTYPE html><meta charset="utf-8"><title>library timing</title><script src="nt-library-timing.js"></script>\n');
  const server = await support.serve(dir);
  const page = await browser.newPage();
  const lines = [];
  try {
    const done = new Promise((resolve) => {
      page.on('console', (message) => {
        lines.push(message.text());
        if (message.text().includes('"done"')) resolve();
      });
    });
    await page.goto(`${server.url}index.html`);
    await Promise.race([done, new Promise((_, reject) => setTimeout(() => reject(new Error('timing timed out')), 600000))]);
  } finally {
    await page.close();
    server.stop();
  }
  return parseTiming(lines.join('\n'));
}

async function main() {
  for (const name of ['site', 'bin', 'node-modules', 'native-timing', 'wasm-timing']) {
    if (!opts[name]) throw new Error(`missing --${name}`);
  }
  const size = siteSize(opts.site);
  console.log('== The site (build/web)');
  console.log(`  ${size.files} files, ${kib(size.total)} in all; ${kib(size.gzip)} gzip, ${kib(size.brotli)} brotli`);
  console.log(`  nt-suite.wasm ${kib(size.wasm)}; ${kib(size.wasmGzip)} gzip, ${kib(size.wasmBrotli)} brotli`);

  const server = await support.serve(opts.site);
  const browser = await support.launch(opts['node-modules']);
  try {
    const pages = [['power-mod', ['3', '5', '7']], ['factorial-table', []], ['det-menu', []]];
    const slow = { offline: false, download: 250 * 1024, upload: 250 * 1024, latency: 40 };
    for (const [title, network, runs] of [['the local server', null, 10], ['250 KB/s with 40 ms latency', slow, 3]]) {
      console.log(`== Opening a page to its first screen, ${title} (median of ${runs} and the slowest; aim: within 1 s)`);
      console.log('   cold: empty cache, no service worker; warm: the service worker keeps the site');
      for (const [program, args] of pages) {
        const t = await firstScreen(browser, server.url, program, args, runs, network);
        console.log(`  ${program.padEnd(16)} cold ${ms(t.cold)} (slowest ${ms(t.coldMax)}), ` +
          `warm ${ms(t.warm)} (slowest ${ms(t.warmMax)}); ` +
          `warm: ${t.fromWorker} of ${t.requests} responses from the service worker`);
      }
    }

    const args = ['123456789', '1000', '999999937'];
    console.log(`== A whole walk: power-mod ${args.join(' ')}, a key for each of its pauses`);
    const walk = await powerModWalk(browser, server.url, args);
    const native = nativeWalk(opts.bin, args, 20);
    console.log(`  page: ${walk.keys} keys; each step from its key to the next pause on the screen: ` +
      `median ${ms(median(walk.steps))}, slowest ${ms(Math.max(...walk.steps))} (aim: within 50 ms); ` +
      `the steps together ${ms(walk.steps.reduce((a, b) => a + b, 0))}; ` +
      `the whole drive with the harness's typing ${walk.wall} ms`);
    console.log(`  native, script mode, the same run without pauses: ${ms(native.median)} (median of 20)`);
    const same = JSON.stringify(walk.last) === JSON.stringify(native.last);
    console.log(`  the last lines ${same ? 'agree' : 'DIFFER'}: ${JSON.stringify(walk.last)}`);

    console.log('== The library: WebAssembly in Chromium against native (ns per call)');
    const nativeTimes = parseTiming(childProcess.execFileSync(opts['native-timing']).toString());
    const wasmTimes = await wasmTiming(browser, opts['wasm-timing']);
    for (const n of nativeTimes) {
      const w = wasmTimes.find((entry) => entry.name === n.name);
      const wasmText = w ? w.ns.toFixed(1).padStart(14) : '(missing)'.padStart(14);
      const ratio = w ? `${(w.ns / n.ns).toFixed(2)}x` : '';
      console.log(`  ${n.name.padEnd(52)} native ${n.ns.toFixed(1).padStart(14)}  wasm ${wasmText}  ${ratio}`);
    }
  } finally {
    await browser.close();
    server.stop();
  }
}

main().catch((error) => {
  console.error(error.stack || error);
  process.exit(1);
});
