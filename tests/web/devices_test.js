// The page on phones, tablets and laptops: the screen fits the window, touch
// screens get keys of their own, the key bar of a table and the pauses answer
// the pointer, one program runs at a time, and what a program writes besides
// the screen is in view. Also the screenshots of a table for the README.
'use strict';

const fs = require('fs');
const path = require('path');
const support = require('./support');

const pad = (value, width) => String(value).padStart(width);
// A row of factorial-table: the label in 6 columns, two blanks, the entries in 7.
const gridRow = (label, values) => pad(label, 6) + '  ' + values.map((v) => pad(v, 7)).join('');

const PHONE = { width: 390, height: 844, touch: true };
const PHONE_SIDEWAYS = { width: 844, height: 390, touch: true };
const LAPTOP = { width: 1366, height: 657, touch: false };
const DESKTOP = { width: 1920, height: 1080, touch: false };
const SMALL_PHONE = { width: 360, height: 740, touch: true };

const sizeName = ({ width, height, touch }) => `${width} x ${height}${touch ? ' (touch)' : ''}`;

// A page in a window of that size; phones with touch, at twice the pixels.
async function openIn(browser, window, address) {
  const page = await support.newPage(browser);
  await page.setViewport({
    width: window.width, height: window.height, isMobile: window.touch, hasTouch: window.touch,
    deviceScaleFactor: window.touch ? 2 : 1,
  });
  await page.goto(address);
  await page.waitForFunction(() => window.ntPage && ntPage.status !== 'loading', { timeout: 20000 });
  return page;
}

// Where things stand in the window, in CSS pixels of the viewport.
function geometry(page) {
  return page.evaluate(() => {
    const rect = (element) => {
      if (!element) return null;
      const r = element.getBoundingClientRect();
      return { left: r.left, top: r.top, right: r.right, bottom: r.bottom, width: r.width, height: r.height };
    };
    const keys = document.getElementById('touch-keys');
    return {
      innerWidth: window.innerWidth,
      innerHeight: window.innerHeight,
      documentWidth: document.documentElement.scrollWidth,
      box: rect(document.getElementById('terminal')),
      screen: rect(document.querySelector('#terminal .xterm-screen')),
      scrollbar: rect(document.querySelector('#terminal .scrollbar.vertical')),
      keys: getComputedStyle(keys).display === 'none' ? null : rect(keys),
      keyNames: [...keys.querySelectorAll('button')].map((b) => b.dataset.key),
      focusInTerminal: document.getElementById('terminal').contains(document.activeElement),
    };
  });
}

async function sizes({ t, base, browser, opts }) {
  for (const window of [PHONE, PHONE_SIDEWAYS, LAPTOP, DESKTOP, SMALL_PHONE]) {
    const name = sizeName(window);
    const page = await openIn(browser, window, `${base}factorial-table.html`);
    await support.idle(page);
    const g = await geometry(page);
    const row = g.screen.height / 25;
    t.check(g.documentWidth <= g.innerWidth, `${name}: the page is no wider than the window`,
      `document ${g.documentWidth}, window ${g.innerWidth}`);
    t.check(g.box.left >= 0 && g.box.right <= g.innerWidth, `${name}: the screen's box lies within the window's width`,
      JSON.stringify(g.box));
    t.check(row >= (window.width >= 420 ? 9 : 8), `${name}: rows are ${row} px tall`);
    t.check(g.screen.width >= 0.9 * (g.innerWidth - (g.keys && window.width > window.height ? g.keys.width : 0)) - 48 ||
            g.screen.height >= 0.7 * g.innerHeight,
    `${name}: the screen takes the room there is`, JSON.stringify(g.screen));
    t.check(g.scrollbar && g.scrollbar.left >= g.screen.right - 0.5, `${name}: the scrollbar is off the 80 columns`,
      JSON.stringify({ scrollbar: g.scrollbar, screen: g.screen }));
    if (window.width > window.height) {
      t.check(g.screen.top >= 0 && g.screen.bottom <= g.innerHeight, `${name}: the whole screen is in view as the page opens`,
        JSON.stringify(g.screen));
    }
    if (window.touch) {
      t.check(g.keys && g.keys.top >= 0 && g.keys.bottom <= g.innerHeight && g.keys.left >= 0 && g.keys.right <= g.innerWidth,
        `${name}: the on-screen keys are in view`, JSON.stringify(g.keys));
      t.check(JSON.stringify([...g.keyNames].sort()) === JSON.stringify(['Backspace', 'Ctrl-C', 'Delete', 'Down', 'End', 'Enter',
        'Esc', 'Home', 'Left', 'PgDn', 'PgUp', 'Right', 'Up']), `${name}: the on-screen keys`, g.keyNames.join(' '));
    } else {
      t.check(g.keys === null, `${name}: no on-screen keys without touch`);
    }
    if (window !== DESKTOP && window !== SMALL_PHONE) {
      // The README's pictures: the table of j! (mod 997) as the window shows it.
      await support.typeKeys(page, Buffer.from('997\r'));
      await support.idle(page);
      await page.evaluate(() => ntPage.settled());
      fs.mkdirSync(opts.shots, { recursive: true });
      await page.screenshot({ path: path.join(opts.shots, `table-${window.width}x${window.height}.png`) });
    }
    t.check(page.problems.length === 0, `${name}: no problems on the page`, page.problems.join('\n'));
    await page.close();
  }
}

// The centre of column x, row y (from 1) of the screen, in the viewport.
async function cellCentre(page, x, y) {
  const box = await page.evaluate(() => {
    const r = document.querySelector('#terminal .xterm-screen').getBoundingClientRect();
    return { left: r.left, top: r.top, width: r.width, height: r.height };
  });
  return { x: box.left + ((x - 0.5) * box.width) / 80, y: box.top + ((y - 0.5) * box.height) / 25 };
}

// Clicks (or taps) the middle of a word of row 25, found in the row's text.
async function pointAtBar(page, word, how) {
  const rows = await support.screenRows(page);
  const column = rows[24].indexOf(word);
  if (column < 0) throw new Error(`no "${word}" on row 25: ${JSON.stringify(rows[24])}`);
  const { x, y } = await cellCentre(page, column + 1 + Math.floor(word.length / 2), 25);
  if (how === 'tap') await page.touchscreen.tap(x, y);
  else await page.mouse.click(x, y);
}

async function touchKeys({ t, base, browser }) {
  // factorial-table paged with the PgDn key and ended with Esc, the terminal
  // keeping the focus.
  let page = await openIn(browser, PHONE, `${base}factorial-table.html`);
  await support.typeKeys(page, Buffer.from('7\r'));
  await support.idle(page);
  await page.tap('#touch-keys [data-key="PgDn"]');
  await support.idle(page);
  let rows = await support.screenRows(page);
  t.check(rows[4] === gridRow(10, Array(10).fill(0)), 'the PgDn key pages the table', rows.slice(0, 6).join('\n'));
  t.check((await geometry(page)).focusInTerminal, 'the terminal keeps the focus when a key is tapped');
  await page.tap('#touch-keys [data-key="PgUp"]');
  await support.idle(page);
  rows = await support.screenRows(page);
  t.check(rows[4] === gridRow(0, [1, 1, 2, 6, 3, 1, 6, 0, 0, 0]), 'the PgUp key pages back', rows.slice(0, 6).join('\n'));
  await page.tap('#touch-keys [data-key="Esc"]');
  await support.ended(page);
  let end = await page.evaluate(() => ({ status: ntPage.status, code: ntPage.code }));
  t.check(end.status === 'ended' && end.code === 0, 'the Esc key ends the table', JSON.stringify(end));
  await page.close();

  // A walkthrough advanced by taps on the screen: each tap answers one pause
  // (power-mod 3 5 7 pauses nine times), and the walk ends with its result.
  page = await openIn(browser, PHONE_SIDEWAYS, support.programAddress(base, 'power-mod', ['3', '5', '7']));
  let taps = 0;
  for (;;) {
    await support.idle(page);
    if (await page.evaluate(() => ntPage.status !== 'running')) break;
    const { x, y } = await cellCentre(page, 40, 12);
    await page.touchscreen.tap(x, y);
    taps += 1;
    if (taps > 20) break;
  }
  rows = await support.screenRows(page);
  while (rows.length && rows[rows.length - 1] === '') rows.pop();
  end = await page.evaluate(() => ({ status: ntPage.status, code: ntPage.code }));
  t.check(taps === 9 && end.code === 0 && rows.slice(-2).join('\n') === ' 5\n3  ≡ 5 (mod 7)',
    'nine taps on the screen walk power-mod 3 5 7 to its end', JSON.stringify({ taps, end, last: rows.slice(-2) }));
  await page.close();

  // The Ctrl-C key ends a program.
  page = await openIn(browser, PHONE, `${base}gcd-steps.html`);
  await support.idle(page);
  await page.tap('#touch-keys [data-key="Ctrl-C"]');
  await support.ended(page, 5000);
  t.check(await page.evaluate(() => ntPage.code) === 130, 'the Ctrl-C key ends the program with exit code 130');
  await page.close();
}

async function keyBar({ t, base, browser }) {
  // With the mouse: factorial-table paged and ended by clicking PgDn and Esc on
  // its row 25; J (of Jump) asks for a row.
  let page = await openIn(browser, LAPTOP, `${base}factorial-table.html`);
  await support.typeKeys(page, Buffer.from('7\r'));
  await support.idle(page);
  await pointAtBar(page, 'PgDn', 'click');
  await support.idle(page);
  let rows = await support.screenRows(page);
  t.check(rows[4] === gridRow(10, Array(10).fill(0)), 'a click on "PgDn" pages the table', rows.slice(0, 6).join('\n'));
  await pointAtBar(page, 'Jump', 'click');
  await support.idle(page);
  rows = await support.screenRows(page);
  t.check(rows[23].startsWith('Jump to row j ='), 'a click on "Jump" asks for a row', rows.slice(22).join('\n'));
  await support.typeKeys(page, Buffer.from('3\r'));
  await support.idle(page);
  rows = await support.screenRows(page);
  t.check(rows[4] === gridRow(3, Array(10).fill(0)), 'the jump goes to row 3', rows.slice(0, 6).join('\n'));
  // Between the words, a click goes to the nearer one: just right of "PgUp".
  const bar = rows[24];
  const { x, y } = await cellCentre(page, bar.indexOf('PgUp') + 4 + 2, 25);
  await page.mouse.click(x, y);
  await support.idle(page);
  rows = await support.screenRows(page);
  t.check(rows[4] === gridRow(0, [1, 1, 2, 6, 3, 1, 6, 0, 0, 0]), 'a click next to "PgUp" pages back',
    rows.slice(0, 6).join('\n'));
  await pointAtBar(page, 'Esc', 'click');
  await support.ended(page);
  const end = await page.evaluate(() => ({ status: ntPage.status, code: ntPage.code }));
  t.check(end.status === 'ended' && end.code === 0, 'a click on "Esc" ends the table', JSON.stringify(end));
  await page.close();

  // binomial-table's bar has arrows; a tap on the down arrow moves 20 rows down,
  // and then the up arrow is offered too.
  page = await openIn(browser, PHONE, `${base}binomial-table.html`);
  await support.typeKeys(page, Buffer.from('2\r'));
  await support.idle(page);
  let labels = await page.evaluate(() => ntPage.barKeys().map((label) => label.text));
  t.check(JSON.stringify(labels) === JSON.stringify(['↓', '→', 'Modulus', 'Esc']), 'binomial-table at the top: its keys',
    JSON.stringify(labels));
  await pointAtBar(page, '↓', 'tap');
  await support.idle(page);
  rows = await support.screenRows(page);
  t.check(rows[4].startsWith('  20 '), 'a tap on the down arrow shows row 20 first', rows.slice(2, 6).join('\n'));
  labels = await page.evaluate(() => ntPage.barKeys().map((label) => label.text));
  t.check(JSON.stringify(labels) === JSON.stringify(['↑', '↓', '→', 'Top', 'Modulus', 'Esc']),
    'binomial-table further down: its keys', JSON.stringify(labels));
  await page.close();

  // A walkthrough's pause answers a click anywhere on the screen, a table's
  // screen only on its keys.
  page = await openIn(browser, LAPTOP, support.programAddress(base, 'sqrt-walk', ['10', '13']));
  await support.idle(page);
  const before = await page.evaluate(() => ntPage.keysSent);
  const centre = await cellCentre(page, 20, 5);
  await page.mouse.click(centre.x, centre.y);
  await support.idle(page);
  t.check(await page.evaluate(() => ntPage.keysSent) === before + 1, 'a click on the screen answers a pause');
  await page.close();
}

// The page's workers once those ended have gone (a worker ended in the middle of
// a long computation takes a moment to go).
async function settledWorkers(page) {
  for (let i = 0; i < 50 && page.workers().length > 1; i += 1) await new Promise((r) => setTimeout(r, 100));
  await new Promise((r) => setTimeout(r, 500));
  return page.workers().length;
}

// Run pressed three times in one task, while the module is still loading and
// again while a program runs: one worker afterwards.
async function oneAtATime({ t, base, browser }) {
  const page = await support.newPage(browser);
  await page.setViewport({ width: 1366, height: 657 });
  // The module comes from the network (not from the service worker's cache),
  // and is held there until Run has been pressed.
  await page.setBypassServiceWorker(true);
  await page.setRequestInterception(true);
  let held = null;
  const hold = (request) => {
    if (request.url().includes('nt-suite.wasm') && !held) held = request;
    else request.continue();
  };
  page.on('request', hold);
  await page.goto(`${base}gcd-timing.html`, { waitUntil: 'domcontentloaded' });
  await page.waitForFunction(() => window.ntPage !== undefined);
  const loading = await page.evaluate(() => {
    const state = ntPage.status;
    for (let i = 0; i < 3; i += 1) document.getElementById('run').click();
    return state;
  });
  for (let i = 0; i < 100 && !held; i += 1) await new Promise((r) => setTimeout(r, 50));
  if (held) await held.continue();
  await page.waitForFunction(() => ntPage.status === 'running' && ntPage.waitingAfter === 0, { timeout: 20000 });
  let workers = await settledWorkers(page);
  t.check(loading === 'loading' && workers === 1, 'Run three times while the module loads: one worker',
    `${loading}, ${workers} workers`);

  // gcd-timing searches for seconds; Run three times meanwhile.
  await support.typeKeys(page, Buffer.from('2147483647\r2147483646\r'));
  await new Promise((r) => setTimeout(r, 300));
  await page.evaluate(() => {
    for (let i = 0; i < 3; i += 1) document.getElementById('run').click();
  });
  await page.waitForFunction(() => ntPage.status === 'running' && ntPage.waitingAfter === 0, { timeout: 20000 });
  workers = await settledWorkers(page);
  const rows = await support.screenRows(page);
  t.check(workers === 1, 'Run three times while a program runs: one worker', `${workers} workers`);
  t.check(rows[2] === 'Enter b =', 'the new run asks for b', rows.slice(0, 4).join('\n'));

  // Run again after the field was edited puts the new parameters in the address.
  await page.keyboard.down('Control');
  await page.keyboard.press('c');
  await page.keyboard.up('Control');
  await support.ended(page);
  page.off('request', hold);
  await page.setRequestInterception(false);
  await page.click('#args', { clickCount: 3 });
  await page.type('#args', '1 2');
  await page.click('#again');
  await page.waitForFunction(() => ntPage.status !== 'loading', { timeout: 20000 });
  t.check(page.url().endsWith('gcd-timing.html?args=1+2'), 'Run again puts the field in the address', page.url());
  await page.close();
}

// A usage error and the help stand above the screen, in view; the help is not
// an error. The status says when the program computes and when it waits.
async function messages({ t, base, browser }) {
  let page = await openIn(browser, LAPTOP, support.programAddress(base, 'power-mod', ['3', '5', '0']));
  await support.ended(page);
  let shown = await page.evaluate(() => {
    const output = document.getElementById('output');
    const r = output.getBoundingClientRect();
    return {
      top: r.top, bottom: r.bottom, height: window.innerHeight, error: output.classList.contains('error'),
      text: document.getElementById('output-text').textContent,
      above: r.bottom <= document.getElementById('terminal').getBoundingClientRect().top,
      border: getComputedStyle(document.getElementById('output-text')).borderLeftColor,
    };
  });
  t.check(shown.top >= 0 && shown.bottom <= shown.height && shown.above,
    'the usage error is in view above the screen at 1366 x 657', JSON.stringify(shown));
  t.check(shown.error && shown.text.startsWith('power-mod: m must be an integer'), 'the usage error is an error',
    JSON.stringify(shown));
  const errorBorder = shown.border;
  await page.close();

  page = await openIn(browser, LAPTOP, support.programAddress(base, 'power-mod', ['--help']));
  await support.ended(page);
  shown = await page.evaluate(() => {
    const output = document.getElementById('output');
    const r = output.getBoundingClientRect();
    return {
      top: r.top, error: output.classList.contains('error'), text: document.getElementById('output-text').textContent,
      above: r.bottom <= document.getElementById('terminal').getBoundingClientRect().top,
      border: getComputedStyle(document.getElementById('output-text')).borderLeftColor,
    };
  });
  const help = fs.readFileSync(path.join(support.root, 'programs', 'power-mod', 'help'), 'utf8');
  t.check(!shown.error && shown.border !== errorBorder && shown.text === help,
    '--help: the help as plain text, not as an error', JSON.stringify(shown));
  t.check(shown.top >= 0 && shown.top < 657 && shown.above, '--help: the help starts in view above the screen',
    JSON.stringify(shown));
  await page.close();
}

// Ctrl-] leaves the terminal (Tab stays with it); the screen reader box turns
// on xterm.js's screen reader mode.
async function keyboardWayOut({ t, base, browser }) {
  const page = await openIn(browser, LAPTOP, `${base}gcd-steps.html`);
  await support.idle(page);
  const inTerminal = () => page.evaluate(() => document.getElementById('terminal').contains(document.activeElement));
  await page.keyboard.press('Tab');
  t.check(await inTerminal(), 'Tab stays in the terminal');
  await page.keyboard.down('Control');
  await page.keyboard.press(']');
  await page.keyboard.up('Control');
  const focused = await page.evaluate(() => ({
    tag: document.activeElement.tagName, id: document.activeElement.id,
    inTerminal: document.getElementById('terminal').contains(document.activeElement),
  }));
  t.check(!focused.inTerminal && focused.tag !== 'BODY', 'Ctrl-] moves the focus out of the terminal', JSON.stringify(focused));
  const says = await page.evaluate(() => document.getElementById('status').textContent);
  t.check(/Ctrl-\]/.test(says), 'the status line names Ctrl-]', says);
  await page.click('#screen-reader');
  const reader = await page.evaluate(() => ({
    mode: ntPage.term.options.screenReaderMode,
    tree: document.querySelector('#terminal .xterm-accessibility') !== null,
  }));
  t.check(reader.mode && reader.tree, 'the screen reader box turns on the screen reader mode', JSON.stringify(reader));
  await page.close();
}

support.withSite('web devices', async (ctx) => {
  for (const part of [sizes, touchKeys, keyBar, oneAtATime, messages, keyboardWayOut]) {
    try {
      await part(ctx);
    } catch (error) {
      ctx.t.check(false, `${part.name}: ${error.stack || error}`);
    }
  }
});
