// Every program in the browser against script mode: for one end-to-end case of
// each program, its page is opened with the case's parameters, the case's keys
// are typed one at a time as the program asks for them, and once the program
// has ended the page's screen must be the script mode's final screen of the same
// keys, row by row, with the same exit code.
//
// Script mode answers a pause at the end of the input as if a key had been
// pressed, and takes the end of the input as Esc in a table; a page has no end
// of input. So where a case leaves that to the end of its input, the keys after
// "then" finish the run (a key for each remaining pause, or Esc), and both sides
// get them; script_run.py checks that the keys end the program by themselves.
'use strict';

const childProcess = require('child_process');
const path = require('path');
const support = require('./support');

const CASES = [
  ['power-mod', 'keyboard-typing-mistake'],
  ['gcd-timing', 'undefined'],
  ['gcd-steps', 'example'],
  ['next-prime', 'fixed-answer'],
  ['square-root', 'keyboard-nonresidue'],
  ['least-root', 'keyboard-not-prime'],
  ['congruence-solve', 'keyboard'],
  ['product-walk-1', 'direct-product', '  '],
  ['product-walk-2', 'mixed-digits', '       '],
  ['product-walk-3', 'large-range-worked', '        '],
  ['power-walk-up', 'worked-example', '     '],
  ['power-walk-down', 'worked-example', '     '],
  ['lucas-doubling', 'odd-negative-a-v'],
  ['congruence-walk', 'worked-example'],
  ['progression-meet', 'keyboard'],
  ['spsp-walk', 'carmichael-bonus'],
  ['rho-walk', 'restarts'],
  ['pminus1-walk', 'keyboard'],
  ['certify', 'keyboard'],
  ['order-walk', 'given-multiple', '   '],
  ['sqrt-walk', 'two-passes'],
  ['jacobi-walk', 'keyboard'],
  ['diophantine-system', 'exact-solution'],
  ['det-walk', 'two-by-two'],
  ['det-menu', 'messages'],
  ['root-index-table', 'modulus-command'],
  ['lucas-table', 'fibonacci-1000', '\x1b'],
  ['farey-table', 'order-7-then-8', '\x1b'],
  ['jacobi-table', 'paging-across-zero'],
  ['arith-table', 'paging'],
  ['factorial-table', 'jump-and-modulus'],
  ['binomial-table', 'moves'],
  ['euclid-table', 'worked-example'],
  ['euclid-table-alt', 'signs-and-ties'],
  ['discscan', 'definite-small', '\x1b'],
  ['class-number-table', 'jump-and-ends', '\x1b'],
];

function scriptRun(bin, program, caseName, then) {
  const out = childProcess.execFileSync('python3', [
    path.join(__dirname, 'script_run.py'), '--bin', bin,
    '--case', path.join(support.root, 'tests', 'e2e', program, `${caseName}.case`),
    '--then', JSON.stringify(then || ''),
  ], { maxBuffer: 64 << 20 });
  return JSON.parse(out);
}

// The final screen of a transcript, given how many rows the screen holds: at
// the end script mode writes rows 1..L, L the last row that is not blank.
function finalRows(transcript, count) {
  const lines = transcript.split('\n');
  if (lines[lines.length - 1] === '') lines.pop();
  return count === 0 ? [] : lines.slice(-count);
}

support.withSite('web screens', async ({ opts, t, base, browser }) => {
  const programs = new Set(CASES.map((c) => c[0]));
  t.check(programs.size === 36, `the cases cover the 36 programs, not ${programs.size}`);
  for (const [program, caseName, then] of CASES) {
    const label = `${program} (${caseName})`;
    const ref = scriptRun(opts.bin, program, caseName, then);
    if (!t.check(ref.ends_by_itself, `${label}: the keys must end the program in script mode`)) continue;
    const page = await support.openProgram(browser, base, program, ref.args);
    try {
      await support.typeKeys(page, ref.keys);
      await support.ended(page);
      const state = await page.evaluate(() => ({ status: ntPage.status, code: ntPage.code }));
      const rows = await support.screenRows(page);
      let last = rows.length;
      while (last > 0 && rows[last - 1] === '') last -= 1;
      const want = finalRows(ref.transcript, last);
      const shown = rows.slice(0, last);
      const same = shown.length === want.length && shown.every((row, i) => row === want[i]);
      t.check(same, `${label}: the page's final screen differs from script mode's`,
        shown.map((row, i) => `  ${row === want[i] ? ' ' : '!'} ${JSON.stringify(row)}${row === want[i] ? '' : `\n    want ${JSON.stringify(want[i])}`}`).join('\n'));
      if (last === 0) {
        t.check(ref.transcript === '' || ref.transcript.endsWith('\f\n'),
          `${label}: the page's screen is blank, script mode's is not`);
      }
      t.check(state.status === 'ended' && state.code === ref.exit,
        `${label}: ended ${state.status} with code ${state.code}, script mode with ${ref.exit}`);
      t.check(page.problems.length === 0, `${label}: problems on the page`, page.problems.join('\n'));
    } catch (error) {
      const rows = await support.screenRows(page).catch(() => []);
      t.check(false, `${label}: ${error.message}`, rows.map((row) => `  ${JSON.stringify(row)}`).join('\n'));
    } finally {
      await page.close();
    }
  }
});
