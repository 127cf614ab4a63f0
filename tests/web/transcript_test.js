// The transcript a page saves (#save-transcript, PROGRAM-transcript.txt) against
// the transcript that script mode writes for the same keys, byte for byte: a
// walkthrough to its end, a table paged and left, and a save in the middle of a
// walkthrough, which ends with the screen as it stands and stays whole after
// Ctrl-C has ended the program.
'use strict';

const childProcess = require('child_process');
const fs = require('fs');
const os = require('os');
const path = require('path');
const support = require('./support');

function nativeTranscript(bin, program, args, keys) {
  const run = childProcess.spawnSync(path.join(bin, program), args, {
    input: Buffer.from(keys), env: { ...process.env, NT_CONSOLE: 'script' }, maxBuffer: 16 << 20,
  });
  return { bytes: run.stdout, code: run.status };
}

// Clicks Save transcript and returns the file the browser downloads.
async function save(page, program) {
  const downloads = fs.mkdtempSync(path.join(os.tmpdir(), 'nt-web-transcript-'));
  try {
    const session = await page.createCDPSession();
    await session.send('Browser.setDownloadBehavior', { behavior: 'allow', downloadPath: downloads });
    await page.click('#save-transcript');
    const file = path.join(downloads, `${program}-transcript.txt`);
    for (let i = 0; i < 100 && !fs.existsSync(file); i += 1) await new Promise((r) => setTimeout(r, 100));
    if (!fs.existsSync(file)) throw new Error(`no ${program}-transcript.txt downloaded: ${fs.readdirSync(downloads)}`);
    return fs.readFileSync(file);
  } finally {
    fs.rmSync(downloads, { recursive: true, force: true });
  }
}

const show = (bytes) => JSON.stringify(bytes.toString('utf8'));

async function wholeRuns({ t, base, browser, opts }) {
  const runs = [
    // power-mod 3 5 7 with a key for each pause until it ends.
    { program: 'power-mod', args: ['3', '5', '7'], keys: ' '.repeat(9) },
    // factorial-table: m = 997, two pages down, Esc (which clears the screen).
    { program: 'factorial-table', args: [], keys: '997\r\x1b[6~\x1b[6~\x1b' },
  ];
  for (const { program, args, keys } of runs) {
    const want = nativeTranscript(opts.bin, program, args, keys);
    const page = await support.openProgram(browser, base, program, args);
    try {
      await support.typeKeys(page, Buffer.from(keys));
      await support.ended(page);
      const got = await save(page, program);
      t.check(want.code === 0 && want.bytes.length > 0, `${program}: script mode ran`, String(want.code));
      t.check(got.equals(want.bytes), `${program}: the saved transcript is script mode's, byte for byte`,
        `saved ${show(got)}\nwant  ${show(want.bytes)}`);
    } finally {
      await page.close();
    }
  }
}

async function middleOfAWalk({ t, base, browser, opts }) {
  const args = ['10', '13'];
  const page = await support.openProgram(browser, base, 'sqrt-walk', args);
  try {
    await support.typeKeys(page, Buffer.from('    '));
    await support.idle(page);
    const rows = await support.screenRows(page);
    let last = rows.length;
    while (last > 0 && rows[last - 1] === '') last -= 1;
    const screen = rows.slice(0, last).map((row) => `${row}\n`).join('');
    const saved = await save(page, 'sqrt-walk');
    const text = saved.toString('utf8');
    t.check(text.endsWith(screen), 'a save in the middle of a walk ends with the screen as it stands',
      `saved ${JSON.stringify(text.slice(-screen.length - 40))}\nscreen ${JSON.stringify(screen)}`);
    // What scrolled off the top before it is how script mode's transcript of
    // the whole walk begins.
    const scrolled = text.slice(0, text.length - screen.length);
    const whole = nativeTranscript(opts.bin, 'sqrt-walk', args, ' '.repeat(40)).bytes.toString('utf8');
    t.check(scrolled.length > 0 && whole.startsWith(scrolled),
      'the rows that scrolled off come first, as script mode writes them', JSON.stringify(scrolled));

    // Ctrl-C ends the program and its worker; the page still has the run.
    await page.evaluate(() => ntPage.term.focus());
    await page.keyboard.down('Control');
    await page.keyboard.press('c');
    await page.keyboard.up('Control');
    await support.ended(page);
    const after = await save(page, 'sqrt-walk');
    t.check(after.equals(saved), 'after Ctrl-C the saved transcript is still the whole run', show(after));
  } finally {
    await page.close();
  }
}

support.withSite('web transcript', async (ctx) => {
  for (const part of [wholeRuns, middleOfAWalk]) {
    try {
      await part(ctx);
    } catch (error) {
      ctx.t.check(false, `${part.name}: ${error.stack || error}`);
    }
  }
});
