// Typing numbers in the page: the line is edited with the keys of the browser's
// keyboard (Home, Delete, Up, Backspace reach the program as in a terminal), and
// Esc at a prompt ends the program with exit code 0, its last screen kept.
'use strict';

const support = require('./support');

support.withSite('web entry', async ({ t, base, browser }) => {
  const page = await support.openProgram(browser, base, 'power-mod', []);
  try {
    // a: "2", Home, "3", Delete gives 3; k: 5; m: Up recalls 5, Backspace takes
    // it out, and 12 is typed; then Esc.
    await support.typeKeys(page, Buffer.from('2\x1b[H3\x1b[3~\r5\r\x1b[A\x7f12'));
    await support.idle(page);
    let rows = await support.screenRows(page);
    t.check(rows[1] === '    a = 3' && rows[2] === '    k = 5' && rows[3] === '    m = 12',
      'Home, Delete, Up and Backspace edit the line in the page', rows.slice(0, 5).join('\n'));
    await support.typeKeys(page, Buffer.from('\x1b'));
    await support.ended(page);
    const end = await page.evaluate(() => ({
      status: ntPage.status, code: ntPage.code, says: document.getElementById('status').textContent,
    }));
    t.check(end.status === 'ended' && end.code === 0 && end.says === 'power-mod ended with exit code 0.',
      'Esc at a prompt ends the program with exit code 0', JSON.stringify(end));
    rows = await support.screenRows(page);
    t.check(rows[0] === 'Will find a^k (mod m) where' && rows[3] === '    m = 12' &&
      rows[4] === '0 < m ≤ 1000000000000000000',
    'the last screen stays: the prompts, what was typed and the hint', rows.slice(0, 6).join('\n'));
    t.check(page.problems.length === 0, 'no problems on the power-mod page', page.problems.join('\n'));
  } finally {
    await page.close();
  }
});
