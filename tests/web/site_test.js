// The site in the browser: the catalogue, a table paged and ended, a print-out
// offered for download, the key bar's colours, parameters from the address and
// from the field, the end of a run and a fresh one, Ctrl-C, the
// Content-Security-Policy; and the screenshots of the README.
'use strict';

const fs = require('fs');
const os = require('os');
const path = require('path');
const support = require('./support');

const HEADING = '    j       10j  10j+1  10j+2  10j+3  10j+4  10j+5  10j+6  10j+7  10j+8  10j+9';
const pad = (value, width) => String(value).padStart(width);
// A row of factorial-table: the label in 6 columns, two blanks, the entries in 7.
const gridRow = (label, values) => pad(label, 6) + '  ' + values.map((v) => pad(v, 7)).join('');

function programsOfCatalogue() {
  const groups = [];
  for (const raw of fs.readFileSync(path.join(support.root, 'programs', 'catalogue'), 'utf8').split('\n')) {
    const line = raw.trim();
    if (!line || line.startsWith('#')) continue;
    if (line.startsWith('[')) groups.push({ kind: line.slice(1, -1), names: [] });
    else groups[groups.length - 1].names.push(line);
  }
  return groups;
}

async function catalogue({ t, base, browser }) {
  const page = await support.newPage(browser);
  const requests = [];
  page.on('request', (request) => requests.push(request.url()));
  await page.goto(`${base}index.html`);
  const shown = await page.evaluate(() => [...document.querySelectorAll('main section')].map((section) => ({
    kind: section.querySelector('h2').textContent,
    names: [...section.querySelectorAll('a.name')].map((a) => a.textContent),
    abouts: [...section.querySelectorAll('li .about')].map((about) => about.textContent),
    helps: [...section.querySelectorAll('li details pre')].map((pre) => pre.textContent),
  })));
  const names = shown.flatMap((group) => group.names);
  t.check(names.length === 36 && new Set(names).size === 36, `the catalogue lists 36 programs, not ${names.length}`);
  t.check(JSON.stringify(shown.map(({ kind, names: n }) => ({ kind, names: n }))) === JSON.stringify(programsOfCatalogue()),
    'the catalogue shows the groups and order of programs/catalogue');
  for (const group of shown) {
    group.names.forEach((name, i) => {
      const about = fs.readFileSync(path.join(support.root, 'programs', name, 'about'), 'utf8').split('\n')[0].trim();
      const help = fs.readFileSync(path.join(support.root, 'programs', name, 'help'), 'utf8').replace(/\n+$/, '');
      t.check(group.abouts[i] === about, `${name}: the catalogue shows its about line`);
      t.check(group.helps[i] === help, `${name}: the catalogue shows its help text`);
    });
  }
  // Each example with parameters links to the program's page with them; one
  // without (a pipe into det-walk) is no link.
  const links = await page.evaluate(() => Object.fromEntries([...document.querySelectorAll('main li')].map((li) => [
    li.querySelector('a.name').textContent,
    [...li.querySelectorAll('details pre a')].map((a) => `${a.getAttribute('href')} ${a.textContent}`)])));
  t.check(JSON.stringify(links.certify) === JSON.stringify(['certify.html?args=32609 nt certify 32609']) &&
          JSON.stringify(links['least-root']) ===
            JSON.stringify(['least-root.html?args=7 nt least-root 7', 'least-root.html?args=7+3 nt least-root 7 3']) &&
          links['lucas-doubling'][0] === 'lucas-doubling.html?args=100+3+-2+1000 nt lucas-doubling 100 3 -2 1000' &&
          links['det-walk'].length === 0,
  'the examples with parameters link to their pages', JSON.stringify(links));
  // Opening one: its page starts the program, which asks for its numbers.
  await Promise.all([page.waitForNavigation(), page.click('a.name[href="power-mod.html"]')]);
  await page.waitForFunction(() => window.ntPage && ntPage.waitingAfter === 0, { timeout: 20000 });
  const rows = await support.screenRows(page);
  t.check(page.url() === `${base}power-mod.html` && rows[0] === 'Will find a^k (mod m) where' && rows[1] === '    a =',
    'the catalogue opens power-mod, which asks for a', rows.slice(0, 3).join('\n'));
  t.check(requests.every((url) => url.startsWith(base) || url.startsWith('data:')),
    'everything the pages load comes from the site itself', requests.join('\n'));
  t.check(page.problems.length === 0, 'no problems on the catalogue and power-mod pages', page.problems.join('\n'));
  await page.close();
}

// The colour of every cell of a row: [fg, bg] as the terminal's palette indices.
function rowColours(page, y) {
  return page.evaluate((row) => {
    const buffer = ntPage.term.buffer.active;
    const line = buffer.getLine(buffer.baseY + row - 1);
    const cells = [];
    for (let x = 0; x < 80; x += 1) {
      const cell = line.getCell(x);
      cells.push([cell.isFgPalette() ? cell.getFgColor() : -1, cell.isBgPalette() ? cell.getBgColor() : -1]);
    }
    return cells;
  }, y);
}

async function factorialTable({ t, base, browser, opts }) {
  const page = await support.openProgram(browser, base, 'factorial-table', []);
  await support.typeKeys(page, Buffer.from('7\r'));
  await support.idle(page);
  let rows = await support.screenRows(page);
  t.check(rows[0] === `${' '.repeat(30)}FACTORIALS (MOD 7)` && rows[2] === HEADING &&
          rows[4] === gridRow(0, [1, 1, 2, 6, 3, 1, 6, 0, 0, 0]) && rows[6] === gridRow(1, Array(10).fill(0)),
  'factorial-table m = 7: the first page', rows.join('\n'));
  t.check(rows[24] === '    PgUp         PgDn         Jump         Modulus         Print         Esc',
    'the key bar on row 25', rows[24]);

  // The colours: yellow on blue, a white heading, the key bar black on light
  // grey with its key names in red (palette indices of the terminal: red 1,
  // brown/yellow 3/11, blue 4, light grey 7, white 15).
  const bar = await rowColours(page, 25);
  const red = [...'    PgUp         PgDn         J'].map((c, i) => (c === ' ' ? -1 : i)).filter((i) => i >= 0);
  const keyCells = [...red, 43, 59, 73, 74, 75];  // J, M, P, Esc (columns 32, 44, 60, 74-76)
  t.check(bar.every(([, bg]) => bg === 7), 'the key bar has a light grey background');
  t.check(keyCells.every((x) => bar[x][0] === 1), 'the key names are red', JSON.stringify(keyCells.map((x) => bar[x])));
  t.check([32, 33, 34, 44, 45, 60, 61].every((x) => bar[x][0] === 0), 'the words around them are black');
  const title = await rowColours(page, 1);
  t.check(title[30][0] === 11 && title[30][1] === 4, 'the title is yellow on blue', JSON.stringify(title[30]));
  const heading = await rowColours(page, 3);
  t.check(heading[4][0] === 15 && heading[4][1] === 4, 'the heading is white on blue', JSON.stringify(heading[4]));
  // And the browser draws them so: the computed colours of the cells shown, once
  // the terminal has drawn its next frame.
  await page.evaluate(() => new Promise((resolve) => requestAnimationFrame(() => requestAnimationFrame(resolve))));
  const drawn = await page.evaluate(() => {
    const rowsShown = document.querySelectorAll('.xterm-rows > div');
    const colourOf = (row, text) => {
      const span = [...rowsShown[row].querySelectorAll('span')].find((s) => s.textContent.includes(text));
      if (!span) return null;
      const style = getComputedStyle(span);
      return { color: style.color, background: style.backgroundColor };
    };
    return { esc: colourOf(24, 'Esc'), ump: colourOf(24, 'ump'), title: colourOf(0, 'FACTORIALS') };
  });
  t.check(drawn.esc && drawn.esc.color === 'rgb(170, 0, 0)' && drawn.esc.background === 'rgb(170, 170, 170)',
    'the page draws Esc red on light grey', JSON.stringify(drawn.esc));
  t.check(drawn.ump && drawn.ump.color === 'rgb(0, 0, 0)', 'the page draws "ump" black', JSON.stringify(drawn.ump));
  t.check(drawn.title && drawn.title.color === 'rgb(255, 255, 85)' && drawn.title.background === 'rgb(0, 0, 170)',
    'the page draws the title yellow on blue', JSON.stringify(drawn.title));
  fs.mkdirSync(opts.shots, { recursive: true });
  await shoot(page, path.join(opts.shots, 'factorial-table.png'));

  // PgDn pages by ten rows; PgUp comes back.
  await support.typeKeys(page, Buffer.from('\x1b[6~'));
  await support.idle(page);
  rows = await support.screenRows(page);
  t.check(rows[4] === gridRow(10, Array(10).fill(0)) && rows[22] === gridRow(19, Array(10).fill(0)),
    'PgDn shows rows 10 to 19', rows.join('\n'));

  // P prints the beginning of the table: the title one column further right
  // than on the screen, the heading, the single row 0 with j! for j = 0 to 7
  // (it ends with 0), and a last empty line.
  await support.typeKeys(page, Buffer.from('p'));
  await page.waitForFunction(() => !document.getElementById('printout').hidden, { timeout: 10000 });
  const expected = `${' '.repeat(31)}FACTORIALS (MOD 7)\n\n${HEADING}\n\n${gridRow(0, [1, 1, 2, 6, 3, 1, 6, 0])}\n\n`;
  await support.idle(page);
  const offered = await page.evaluate(() => ({
    text: ntPage.printedText('lpt1.txt'),
    name: document.getElementById('printout-link').download,
    says: document.getElementById('printout').textContent,
  }));
  t.check(offered.name === 'lpt1.txt' && /printer file/.test(offered.says), 'the page offers lpt1.txt', JSON.stringify(offered));
  t.check(offered.text === expected, 'the print-out holds the table', `${JSON.stringify(offered.text)}\nwant ${JSON.stringify(expected)}`);
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'nt-web-downloads-'));
  try {
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await page.click('#printout-link');
    const file = path.join(downloads, 'lpt1.txt');
    // Chromium may put an empty file under the name before the download is
    // written (to a .crdownload file, renamed over it at the end).
    const written = () => fs.existsSync(file) && fs.statSync(file).size > 0 &&
      !fs.readdirSync(downloads).some((name) => name.endsWith('.crdownload'));
    for (let i = 0; i < 100 && !written(); i += 1) await new Promise((r) => setTimeout(r, 100));
    const got = fs.existsSync(file) ? fs.readFileSync(file, 'utf8') : null;
    t.check(got === expected, 'the download is lpt1.txt with the print-out', JSON.stringify(got));
  } finally {
    fs.rmSync(downloads, { recursive: true, force: true });
  }

  // The page is drawn again after "done." and the wait; Esc ends the program,
  // which restores the screen. (The download took the keyboard's focus.)
  await page.click('#terminal');
  await support.idle(page);
  rows = await support.screenRows(page);
  t.check(rows[4] === gridRow(10, Array(10).fill(0)), 'after printing the same page again', rows.join('\n'));
  await support.typeKeys(page, Buffer.from('\x1b'));
  await support.ended(page);
  rows = await support.screenRows(page);
  const end = await page.evaluate(() => ({
    status: ntPage.status, code: ntPage.code, says: document.getElementById('status').textContent,
    after: !document.getElementById('after').hidden,
  }));
  t.check(end.status === 'ended' && end.code === 0 && end.says === 'factorial-table ended with exit code 0.' && end.after,
    'Esc ends the table with exit code 0, and the page offers to run it again', JSON.stringify(end));
  t.check(rows.every((row) => row === ''), 'the table restored the screen on Esc');
  t.check(page.problems.length === 0, 'no problems on the factorial-table page', page.problems.join('\n'));
  await page.close();
}

async function parametersAndEnd({ t, base, browser }) {
  // From the field: the address follows it.
  const page = await support.openProgram(browser, base, 'power-mod', []);
  await support.idle(page);
  await page.click('#args', { clickCount: 3 });
  await page.type('#args', '3 5 7');
  await page.click('#run-form button');
  await page.waitForFunction(() => ntPage.status === 'running' && ntPage.waitingAfter === 0, { timeout: 20000 });
  let rows = await support.screenRows(page);
  t.check(page.url().endsWith('power-mod.html?args=3+5+7'), 'the address takes the parameters of the field', page.url());
  t.check(rows[0] === '    5    2∙2+1' && rows[1] === '   3  = 3', 'power-mod 3 5 7 shows its first line', rows.slice(0, 2).join('\n'));

  // Ctrl-C with text selected copies it, and the program goes on.
  await browser.defaultBrowserContext().overridePermissions(base, ['clipboard-read', 'clipboard-write', 'clipboard-sanitized-write']);
  await page.evaluate(() => ntPage.term.select(0, 1, 6));
  await page.keyboard.down('Control');
  await page.keyboard.press('c');
  await page.keyboard.up('Control');
  const copied = await page.evaluate(() => navigator.clipboard.readText());
  const status = await page.evaluate(() => ntPage.status);
  t.check(copied === '   3  ' && status === 'running', 'Ctrl-C copies the selection and leaves the program running',
    JSON.stringify({ copied, status }));

  // Without a selection Ctrl-C ends it, as in a terminal.
  await page.evaluate(() => ntPage.term.clearSelection());
  await page.keyboard.down('Control');
  await page.keyboard.press('c');
  await page.keyboard.up('Control');
  await support.ended(page);
  const end = await page.evaluate(() => ({ code: ntPage.code, says: document.getElementById('status').textContent }));
  t.check(end.code === 130 && /Ctrl-C/.test(end.says), 'Ctrl-C ends the program with exit code 130', JSON.stringify(end));
  rows = await support.screenRows(page);
  t.check(rows[1] === '   3  = 3', 'the last screen stays readable');

  // Run again: a fresh instance from the start.
  await page.click('#again');
  await page.waitForFunction(() => ntPage.status === 'running' && ntPage.waitingAfter === 0, { timeout: 20000 });
  await support.typeKeys(page, Buffer.from(' '.repeat(9)));
  await support.ended(page);
  rows = await support.screenRows(page);
  while (rows.length && rows[rows.length - 1] === '') rows.pop();
  const code = await page.evaluate(() => ntPage.code);
  t.check(code === 0 && rows.slice(-2).join('\n') === ' 5\n3  ≡ 5 (mod 7)',
    'run again: the whole walk to 3^5 ≡ 5 (mod 7)', rows.slice(-3).join('\n'));
  t.check(page.problems.length === 0, 'no problems on the power-mod page', page.problems.join('\n'));
  await page.close();
}

// The command line as natively: a bad parameter is a usage error whose line (on
// standard error) the page shows, with exit code 2 and nothing on the screen;
// --help prints the program's help text on standard output.
async function commandLine({ t, base, browser }) {
  let page = await support.openProgram(browser, base, 'power-mod', ['3', '5', '0']);
  await support.ended(page);
  let end = await page.evaluate(() => ({
    code: ntPage.code,
    output: document.getElementById('output-text').textContent,
    shown: !document.getElementById('output').hidden,
  }));
  let rows = await support.screenRows(page);
  t.check(end.code === 2 && end.shown &&
    end.output.includes('power-mod: m must be an integer with 0 < m ≤ 10^18 (got "0"); ' +
      'run power-mod without parameters to type the numbers'),
    'a bad parameter: exit code 2 and the usage line on the page', JSON.stringify(end));
  t.check(rows.every((row) => row === ''), 'a usage error leaves the screen blank', rows.join('\n'));
  await page.close();

  page = await support.openProgram(browser, base, 'power-mod', ['--help']);
  await support.ended(page);
  end = await page.evaluate(() => ({ code: ntPage.code, output: document.getElementById('output-text').textContent }));
  const help = fs.readFileSync(path.join(__dirname, '..', '..', 'programs', 'power-mod', 'help'), 'utf8');
  t.check(end.code === 0 && end.output.includes(help.split('\n')[0]) && end.output.includes('power-mod 3 5 7'),
    '--help on the page: exit code 0 and the help text', JSON.stringify(end));
  await page.close();
}

// certify's long factoring polls the keyboard: a key typed on the page while it
// runs brings up its dialog, and Q ends the program with the dialog left.
async function interruption({ t, base, browser }) {
  const p = '999999999999999863';  // p - 1 = 2q, q = 499999999999999931 prime: a long trial division
  const page = await support.openProgram(browser, base, 'certify', [p]);
  await page.waitForFunction(() => ntPage.screenRows().some((row) => row.startsWith('Since q = 2 is prime')),
    { polling: 20, timeout: 20000 });
  // The factoring takes about half a second here: the key goes at once.
  const busy = await page.evaluate(() => ({ status: ntPage.status, waiting: ntPage.waitingAfter }));
  t.check(busy.status === 'running' && busy.waiting === -1, 'certify is factoring p - 1', JSON.stringify(busy));
  await page.keyboard.type('x');
  await page.waitForFunction(() => ntPage.screenRows().some((row) => row.startsWith('Choose an alternative:')),
    { polling: 10, timeout: 10000 });
  let rows = await support.screenRows(page);
  t.check(rows.includes(`Attempt to factor 999999999999999862 interrupted.`) &&
          rows.includes('Partial result: 999999999999999862 = 2∙499999999999999931'),
  'a key on the page interrupts the factoring', rows.join('\n'));
  await support.idle(page);
  await support.typeKeys(page, Buffer.from('q'));
  await support.ended(page);
  rows = await support.screenRows(page);
  const code = await page.evaluate(() => ntPage.code);
  t.check(code === 0 && rows.includes('     Q  --  Quit'), 'Q ends certify with the dialog left', rows.join('\n'));
  await page.close();
}

// gcd-timing's slow search polls nothing; the page stays live while it runs (the
// program has its own worker), what was typed stays on the screen, the status
// says the program computes, and Ctrl-C ends the program at once.
async function busyProgram({ t, base, browser }) {
  const page = await support.openProgram(browser, base, 'gcd-timing', []);
  await support.typeKeys(page, Buffer.from('2147483647\r'));
  await support.idle(page);
  const waits = await page.evaluate(() => document.getElementById('status').textContent);
  t.check(waits === 'gcd-timing waits for your keys. Ctrl-C ends it; Ctrl-] leaves the terminal.',
    'the status says that the program waits for a key', waits);
  await support.typeKeys(page, Buffer.from('2147483646\r'));
  await new Promise((resolve) => setTimeout(resolve, 500));
  const start = Date.now();
  const busy = await page.evaluate(() => ({
    status: ntPage.status, waiting: ntPage.waitingAfter, sent: ntPage.keysSent,
    says: document.getElementById('status').textContent,
  }));
  const answered = Date.now() - start;
  const rows = await support.screenRows(page);
  t.check(busy.status === 'running' && busy.waiting !== busy.sent && answered < 1000,
    'the page answers while gcd-timing searches', JSON.stringify({ ...busy, answered }));
  t.check(rows[2] === 'Enter b = 2147483647' && rows[3] === 'Enter c = 2147483646', 'the entries stay on the screen',
    rows.slice(0, 5).join('\n'));
  t.check(busy.says === 'gcd-timing is computing ... Ctrl-C (or the on-screen Ctrl-C) stops it.',
    'the status says that the program computes', busy.says);
  await page.keyboard.down('Control');
  await page.keyboard.press('c');
  await page.keyboard.up('Control');
  await support.ended(page, 5000);
  t.check(await page.evaluate(() => ntPage.code) === 130, 'Ctrl-C ends the search with exit code 130');
  await page.close();
}

async function policy({ t, base, browser }) {
  for (const file of fs.readdirSync(path.join(support.options().site)).filter((f) => f.endsWith('.html'))) {
    const text = fs.readFileSync(path.join(support.options().site, file), 'utf8');
    const meta = text.match(/<meta http-equiv="Content-Security-Policy" content="([^"]*)">/);
    if (!t.check(meta, `${file}: a Content-Security-Policy meta tag`)) continue;
    t.check(/script-src 'self' 'wasm-unsafe-eval';/.test(meta[1]) && /default-src 'self';/.test(meta[1]) &&
      !/https?:|\*/.test(meta[1]), `${file}: only the site's own scripts and its WebAssembly`, meta[1]);
  }
  // The browser keeps to it: an inline script does not run.
  const page = await support.openProgram(browser, base, 'gcd-steps', []);
  const ran = await page.evaluate(() => {
    const script = document.createElement('script');
    script.textContent = 'window.inlineRan = true;';
    document.body.appendChild(script);
    return window.inlineRan === true;
  });
  t.check(!ran, 'an inline script is refused');
  await page.close();
}

// The page down to the terminal.
async function shoot(page, file) {
  const bottom = await page.evaluate(() => document.getElementById('console').getBoundingClientRect().bottom);
  await page.screenshot({ path: file, clip: { x: 0, y: 0, width: 1100, height: Math.ceil(bottom) + 6 } });
}

async function screenshots({ t, base, browser, opts }) {
  fs.mkdirSync(opts.shots, { recursive: true });
  // A walkthrough (Tonelli-Shanks for x² ≡ 10 (mod 13), a few steps in) and det-menu.
  let page = await support.openProgram(browser, base, 'sqrt-walk', ['10', '13']);
  await support.typeKeys(page, Buffer.from('   '));
  await support.idle(page);
  await shoot(page, path.join(opts.shots, 'sqrt-walk.png'));
  t.check(page.problems.length === 0, 'no problems on the sqrt-walk page', page.problems.join('\n'));
  await page.close();
  page = await support.openProgram(browser, base, 'det-menu', []);
  await support.typeKeys(page, Buffer.from('a3\rb2\r1\r5\r-1\r4\r7\r3\r0\r2\rc11\rd'));
  await support.idle(page);
  await shoot(page, path.join(opts.shots, 'det-menu.png'));
  await page.close();
}

support.withSite('web site', async (ctx) => {
  for (const part of [catalogue, factorialTable, parametersAndEnd, commandLine, interruption, busyProgram, policy, screenshots]) {
    try {
      await part(ctx);
    } catch (error) {
      ctx.t.check(false, `${part.name}: ${error.stack || error}`);
    }
  }
});
