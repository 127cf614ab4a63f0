// What the browser tests share: the options, the local server (web/serve.py),
// the distribution's Chromium driven by puppeteer-core, a program's page, and
// typing keys into it as a person would, one key at a time.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');

const root = path.resolve(__dirname, '..', '..');

// --site DIR --bin DIR --node-modules DIR [--shots DIR]
function options() {
  const argv = process.argv.slice(2);
  const opts = {};
  for (let i = 0; i < argv.length; i += 2) opts[argv[i].replace(/^--/, '')] = argv[i + 1];
  for (const name of ['site', 'bin', 'node-modules']) {
    if (!opts[name]) throw new Error(`missing --${name}`);
  }
  if (!fs.existsSync(path.join(opts.site, 'index.html'))) {
    throw new Error(`no site in ${opts.site}: ./nt web builds it`);
  }
  opts.shots = opts.shots || path.join(opts.site, '..', 'web-screens');
  return opts;
}

// Starts web/serve.py on a free port (or on the port given); resolves to
// { url, port, stop }, stop resolving once the server has gone.
function serve(site, port = 0) {
  const server = childProcess.spawn('python3', [path.join(root, 'web', 'serve.py'), '--dir', site, '--port', String(port), '--quiet'],
    { stdio: ['ignore', 'pipe', 'inherit'] });
  const gone = new Promise((resolve) => server.once('exit', resolve));
  return new Promise((resolve, reject) => {
    server.on('error', reject);
    server.once('exit', (code) => reject(new Error(`serve.py ended with ${code}`)));
    server.stdout.once('data', (data) => {
      const match = String(data).match(/http:\/\/127\.0\.0\.1:\d+\//);
      if (!match) reject(new Error(`serve.py said: ${data}`));
      else {
        resolve({
          url: match[0],
          port: Number(match[0].match(/:(\d+)\/$/)[1]),
          stop: () => {
            server.kill();
            return gone;
          },
        });
      }
    });
  });
}

// The distribution's Chromium, headless, with a profile of its own.
async function launch(nodeModules) {
  const puppeteer = require(path.join(path.resolve(nodeModules), 'puppeteer-core'));
  const profile = fs.mkdtempSync(path.join(os.tmpdir(), 'nt-web-chromium-'));
  const browser = await puppeteer.launch({
    executablePath: '/usr/bin/chromium',
    headless: true,
    userDataDir: profile,
    args: ['--no-sandbox', '--disable-gpu', '--disable-quic', '--no-first-run', '--disable-background-networking',
      '--disable-component-update', '--disable-sync'],
  });
  const close = browser.close.bind(browser);
  browser.close = async () => {
    await close();
    fs.rmSync(profile, { recursive: true, force: true });
  };
  return browser;
}

// A new page; problems is where the page's own errors (scripts, CSP) collect.
async function newPage(browser) {
  const page = await browser.newPage();
  await page.setViewport({ width: 1100, height: 1100 });
  page.problems = [];
  page.on('pageerror', (error) => page.problems.push(`page error: ${error.message}`));
  page.on('console', (message) => {
    if (message.type() === 'error') page.problems.push(`console: ${message.text()}`);
  });
  page.on('requestfailed', (request) => page.problems.push(`request failed: ${request.url()}`));
  return page;
}

function programAddress(base, program, args) {
  const query = args && args.length ? `?args=${args.map(encodeURIComponent).join('+')}` : '';
  return `${base}${program}.html${query}`;
}

// Opens a program's page and waits until the program has started.
async function openProgram(browser, base, program, args) {
  const page = await newPage(browser);
  await page.goto(programAddress(base, program, args));
  await page.waitForFunction(() => window.ntPage && window.ntPage.status !== 'loading', { timeout: 20000 });
  return page;
}

// Until the program waits for a key with every key sent taken, or has ended.
function idle(page, timeout = 30000) {
  return page.waitForFunction(
    () => ntPage.status !== 'running' || ntPage.waitingAfter === ntPage.keysSent, { polling: 5, timeout });
}

function ended(page, timeout = 30000) {
  return page.waitForFunction(() => ntPage.status !== 'running', { polling: 10, timeout });
}

// The keys of a byte string, as keys of the keyboard: [{ press }, { text }].
const SEQUENCES = {
  '\x1b[A': 'ArrowUp', '\x1b[B': 'ArrowDown', '\x1b[C': 'ArrowRight', '\x1b[D': 'ArrowLeft',
  '\x1bOA': 'ArrowUp', '\x1bOB': 'ArrowDown', '\x1bOC': 'ArrowRight', '\x1bOD': 'ArrowLeft',
  '\x1b[5~': 'PageUp', '\x1b[6~': 'PageDown', '\x1b[H': 'Home', '\x1b[F': 'End', '\x1b[1~': 'Home',
  '\x1b[4~': 'End', '\x1b[2~': 'Insert', '\x1b[3~': 'Delete',
  '\x1bOP': 'F1', '\x1bOQ': 'F2', '\x1bOR': 'F3', '\x1bOS': 'F4',
};
function keysOf(bytes) {
  const text = Buffer.from(bytes).toString('utf8');
  const keys = [];
  let i = 0;
  while (i < text.length) {
    const sequence = Object.keys(SEQUENCES).find((s) => text.startsWith(s, i));
    if (sequence) {
      keys.push({ press: SEQUENCES[sequence] });
      i += sequence.length;
      continue;
    }
    const c = text[i];
    if (c === '\r' || c === '\n') {
      keys.push({ press: 'Enter' });
      i += c === '\r' && text[i + 1] === '\n' ? 2 : 1;
    } else if (c === '\x1b') {
      keys.push({ press: 'Escape' });
      i += 1;
    } else if (c === '\x7f' || c === '\x08') {
      keys.push({ press: 'Backspace' });
      i += 1;
    } else if (c >= ' ') {
      const point = String.fromCodePoint(text.codePointAt(i));
      keys.push({ text: point });
      i += point.length;
    } else {
      throw new Error(`no key types the byte ${c.charCodeAt(0)}`);
    }
  }
  return keys;
}

// Types the keys one by one, each once the program waits for it, as a person
// does. Returns the number of keys typed (fewer when the program ended first).
async function typeKeys(page, bytes) {
  const keys = keysOf(bytes);
  let typed = 0;
  for (const key of keys) {
    await idle(page);
    if (await page.evaluate(() => ntPage.status !== 'running')) break;
    if (key.press) await page.keyboard.press(key.press);
    else if (/^[\x20-\x7e]$/.test(key.text)) await page.keyboard.type(key.text);
    else await page.keyboard.sendCharacter(key.text);
    typed += 1;
  }
  return typed;
}

// Rows 1-25 of the page's screen without trailing blanks.
async function screenRows(page) {
  await page.evaluate(() => ntPage.settled());
  const rows = await page.evaluate(() => ntPage.screenRows());
  return rows.map((row) => row.replace(/ +$/, ''));
}

// A small test runner: checks collect failures; the process exits non-zero on any.
function runner(name) {
  let failures = 0;
  let passes = 0;
  return {
    check(ok, message, detail) {
      if (ok) {
        passes += 1;
        return true;
      }
      failures += 1;
      console.log(`FAIL ${message}${detail ? `\n${detail}` : ''}`);
      return false;
    },
    done() {
      console.log(`${name}: ${passes} passed, ${failures} failed`);
      process.exit(failures ? 1 : 0);
    },
  };
}

// Runs main(ctx) with a server and a browser, closing both however it ends.
async function withSite(name, main) {
  const opts = options();
  const t = runner(name);
  const server = await serve(opts.site);
  const browser = await launch(opts['node-modules']);
  try {
    await main({ opts, t, base: server.url, browser });
  } catch (error) {
    t.check(false, `${name} stopped: ${error.stack || error}`);
  } finally {
    await browser.close();
    server.stop();
  }
  t.done();
}

module.exports = {
  root, options, serve, launch, newPage, openProgram, programAddress, idle, ended, keysOf, typeKeys,
  screenRows, runner, withSite,
};
