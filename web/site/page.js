// A program's page: runs the program in a worker (worker.js) and shows its
// screen in xterm.js. The WebAssembly module is compiled once per page; every
// run is a fresh instance of it, since the programs keep their state in statics.
'use strict';

(() => {
  const program = document.body.dataset.program;
  // The site's files carry the build they belong to (see sw.js).
  const build = `?v=${encodeURIComponent(document.body.dataset.build || '')}`;
  const $ = (id) => document.getElementById(id);

  // The programs' sixteen colours, in the terminal's order (red is 1, blue 4).
  const theme = {
    background: '#000000', foreground: '#aaaaaa', cursor: '#aaaaaa', cursorAccent: '#000000',
    selectionBackground: '#5555ff', selectionForeground: '#ffffff',
    black: '#000000', red: '#aa0000', green: '#00aa00', yellow: '#aa5500',
    blue: '#0000aa', magenta: '#aa00aa', cyan: '#00aaaa', white: '#aaaaaa',
    brightBlack: '#555555', brightRed: '#ff5555', brightGreen: '#55ff55', brightYellow: '#ffff55',
    brightBlue: '#5555ff', brightMagenta: '#ff55ff', brightCyan: '#55ffff', brightWhite: '#ffffff',
  };
  const RED = 1;
  const LIGHT_GREY = 7;

  const term = new Terminal({
    cols: 80,
    rows: 25,
    scrollback: 2000,
    theme,
    fontFamily: '"DejaVu Sans Mono", "Cascadia Mono", Consolas, Menlo, "Liberation Mono", monospace',
    fontSize: 16,
    cursorBlink: true,
  });
  term.open($('terminal'));
  const screenElement = $('terminal').querySelector('.xterm-screen');

  const compiled = compileModule();
  let worker = null;
  let runs = 0;          // runs started on this page; a run that is no longer the last gives way
  let keyAt = null;      // when the last key was sent
  let busyTimer = null;  // says "computing" once the program has computed for a while
  const printed = new Map();  // printer file name -> the pieces printed, in order
  let printUrl = null;
  let transcript = [];   // the run's transcript as script mode writes it, in pieces
  let screenText = '';   // the screen's rows as text, as last drawn

  // What the tests and the benchmark read.
  const state = {
    program,
    term,
    status: 'loading',    // loading, running, ended, failed
    activity: null,       // while running: computing (no key awaited) or waiting
    code: null,           // the exit code once ended
    keysSent: 0,          // pieces of keys sent to the running program
    waitingAfter: -1,     // the program waits for a key, having received that many
    runStart: 0,          // performance.now() at the start of the run
    firstPaint: null,     // ms from the start of the run to its first screen on the page
    firstPaintAt: null,   // the same from the page's start (the start of its navigation)
    stepTimes: [],        // ms from each key to the program's next wait, its screen taken by the terminal
    // Rows 1-25 of the screen as the page shows it, without trailing blanks.
    screenRows() {
      const buffer = term.buffer.active;
      const rows = [];
      for (let y = 0; y < term.rows; y += 1) rows.push(buffer.getLine(buffer.baseY + y).translateToString(true));
      return rows;
    },
    // Resolves once the terminal has taken everything sent to it.
    settled() {
      return new Promise((resolve) => term.write('', resolve));
    },
    // The run so far as script mode writes it, ending with the screen as it stands.
    transcript: () => transcript.join('') + screenText,
    printedText(name) {
      const decoder = new TextDecoder();
      return (printed.get(name) || []).map((bytes) => decoder.decode(bytes, { stream: true })).join('') + decoder.decode();
    },
    // The labels of the key bar on row 25 as the screen shows them.
    barKeys: () => barLabels().map(({ text, key, from, to }) => ({ text, key, from, to })),
    fit: () => fit(true),
    run: (args) => run(args),
  };
  window.ntPage = state;

  function compileModule() {
    // Streaming needs the server to say application/wasm; any static host will
    // do with the fallback.
    const address = `nt-suite.wasm${build}`;
    return WebAssembly.compileStreaming(fetch(address)).catch(async () => {
      const response = await fetch(address);
      if (!response.ok) throw new Error(`nt-suite.wasm: ${response.status} ${response.statusText}`);
      return WebAssembly.compile(await response.arrayBuffer());
    });
  }

  // ---------------------------------------------------------------------------
  // The screen fits the window: the font size of the terminal is the largest at
  // which the 80 x 25 screen fits the width there is and the height under the
  // page's head. Where that leaves the screen much smaller than the window
  // allows (a phone held sideways), the height is that of the window below the
  // status line, and the page is scrolled to the status line.

  const coarse = window.matchMedia('(pointer: coarse)');
  const KEY_GAP = 8;       // between the screen and the keys (.console's gap)
  const BOTTOM_MARGIN = 6;
  let fitted = null;       // what the last fit was for: { width, height, touch, scrolled }

  function fontFits(size, width, height) {
    term.options.fontSize = size;
    return screenElement.offsetWidth <= width && screenElement.offsetHeight <= height;
  }

  // The largest font size, in quarter pixels, at which the screen fits.
  function largestFont(width, height) {
    let low = 16;   // quarters: 4 px, the least the page uses
    let high = 160; // 40 px
    if (fontFits(high / 4, width, height)) return high / 4;
    while (high - low > 1) {
      const middle = Math.floor((low + high) / 2);
      if (fontFits(middle / 4, width, height)) low = middle;
      else high = middle;
    }
    return low / 4;
  }

  function documentTop(element) {
    return element.getBoundingClientRect().top + window.scrollY;
  }

  function fit(force) {
    const width = document.documentElement.clientWidth;
    const height = document.documentElement.clientHeight;
    const touch = coarse.matches;
    if (!force && fitted && fitted.width === width && fitted.height === height && fitted.touch === touch) return;
    const landscape = width > height;
    const consoleElement = $('console');
    consoleElement.classList.toggle('keys-beside', touch && landscape);
    consoleElement.classList.toggle('keys-under', touch && !landscape);
    const box = $('terminal');
    const keys = $('touch-keys');
    const chromeWidth = box.offsetWidth - screenElement.offsetWidth;
    const chromeHeight = box.offsetHeight - screenElement.offsetHeight;
    const room = consoleElement.clientWidth - chromeWidth - (touch && landscape ? keys.offsetWidth + KEY_GAP : 0);
    const under = touch && !landscape ? keys.offsetHeight + KEY_GAP : 0;
    // The output box (a usage error, the help) may stand between the status
    // line and the screen; the screen's size does not depend on it.
    const output = $('output');
    const outputHeight = output.hidden ? 0 : output.offsetHeight;
    const screenTop = documentTop(box) - outputHeight;
    const statusTop = documentTop($('status'));
    const below = chromeHeight + under + BOTTOM_MARGIN;
    const atTop = largestFont(room, height - screenTop - below);
    const scrolled = largestFont(room, height - (screenTop - statusTop) - below);
    const scroll = atTop < 0.75 * scrolled;
    term.options.fontSize = scroll ? scrolled : atTop;
    const changed = !fitted || fitted.landscape !== landscape || fitted.touch !== touch;
    fitted = { width, height, touch, landscape, scrolled: scroll };
    if (scroll && (changed || force)) window.scrollTo(0, statusTop - 2);
  }

  if ('scrollRestoration' in window.history) window.history.scrollRestoration = 'manual';
  let fitPending = false;
  const fitSoon = () => {
    if (fitPending) return;
    fitPending = true;
    requestAnimationFrame(() => {
      fitPending = false;
      fit(false);
    });
  };
  window.addEventListener('resize', fitSoon);
  window.addEventListener('orientationchange', fitSoon);
  coarse.addEventListener('change', fitSoon);
  fit(true);

  // ---------------------------------------------------------------------------
  // Status and the program's output besides the screen.

  function setStatus(text) {
    if ($('status').textContent !== text) $('status').textContent = text;
  }

  const WAITING = `${program} waits for your keys. Ctrl-C ends it; Ctrl-] leaves the terminal.`;
  const COMPUTING = `${program} is computing ... Ctrl-C (or the on-screen Ctrl-C) stops it.`;

  // The program computes from its start and from each key until it waits for
  // a key with every key sent taken; after 300 ms of it the status says so.
  function computing() {
    state.activity = 'computing';
    if (busyTimer !== null) return;
    busyTimer = setTimeout(() => {
      busyTimer = null;
      if (state.status === 'running' && state.activity === 'computing') setStatus(COMPUTING);
    }, 300);
  }

  function waiting() {
    state.activity = 'waiting';
    if (busyTimer !== null) clearTimeout(busyTimer);
    busyTimer = null;
    setStatus(WAITING);
  }

  // What the program writes besides the screen: its help (standard output) as
  // plain text, a usage error (standard error) as an error, above the screen.
  function showOutput(text, isError) {
    const out = $('output-text');
    out.textContent += `${text}\n`;
    if (isError) $('output').classList.add('error');
    $('output').hidden = false;
  }

  function parseArgs(text) {
    return text.split(/\s+/).filter((word) => word.length > 0);
  }

  // ---------------------------------------------------------------------------
  // Runs. Starting one ends the one before it, worker and all; a run still
  // waiting for the module gives way to any run started after it, so that at
  // most one worker is alive however fast runs are started.

  async function run(argsText) {
    runs += 1;
    const me = runs;
    stopWorker();
    term.reset();
    term.options.screenReaderMode = $('screen-reader').checked;
    $('after').hidden = true;
    $('output').hidden = true;
    $('output').classList.remove('error');
    $('output-text').textContent = '';
    Object.assign(state, {
      status: 'loading', activity: null, code: null, keysSent: 0, waitingAfter: -1, firstPaint: null, firstPaintAt: null,
      stepTimes: [],
    });
    keyAt = null;
    transcript = [];
    screenText = '';
    state.runStart = performance.now();
    setStatus(`Starting ${program} ...`);
    let module;
    try {
      module = await compiled;
    } catch (error) {
      if (me === runs) failed(`The program could not be loaded (${error.message || error}).`);
      return;
    }
    if (me !== runs) return;
    const started = new Worker(`worker.js${build}`);
    worker = started;
    started.onmessage = (event) => {
      if (worker === started) fromWorker(event.data);
    };
    started.onerror = (event) => {
      event.preventDefault();
      if (worker === started) failed(`${program} stopped with an error: ${event.message}`);
    };
    started.postMessage({ type: 'start', module, program, args: parseArgs(argsText) });
    state.status = 'running';
    setStatus(`${program} is running. Type as in a terminal; Ctrl-C ends the program (with text selected, it copies).`);
    computing();
    term.options.disableStdin = false;
    term.write('\x1b[?25h');
    term.focus();
  }

  function fromWorker(message) {
    switch (message.type) {
      case 'paint':
        if (message.transcript) transcript.push(message.transcript);
        if (typeof message.screen === 'string') screenText = message.screen;
        term.write(message.data, () => {
          if (state.firstPaint !== null) return;
          state.firstPaintAt = performance.now();
          state.firstPaint = state.firstPaintAt - state.runStart;
        });
        break;
      case 'waiting':
        if (message.chunks === state.keysSent) {
          if (keyAt !== null) {
            const since = keyAt;
            keyAt = null;
            term.write('', () => state.stepTimes.push(performance.now() - since));
          }
          waiting();
        }
        state.waitingAfter = message.chunks;
        break;
      case 'print':
        addPrinted(message.name, message.bytes);
        break;
      case 'stdout':
        showOutput(message.text, false);
        break;
      case 'stderr':
        showOutput(message.text, true);
        break;
      case 'ended':
        ended(message.code, `${program} ended with exit code ${message.code}.`);
        break;
      case 'failed':
        failed(`${program} stopped with an error: ${message.message}`);
        break;
      default:
        break;
    }
  }

  function stopWorker() {
    if (worker) worker.terminate();
    worker = null;
    if (busyTimer !== null) clearTimeout(busyTimer);
    busyTimer = null;
  }

  function finish(status, text) {
    stopWorker();
    state.status = status;
    state.activity = null;
    term.options.disableStdin = true;
    term.write('\x1b[?25l');
    setStatus(text);
    $('after').hidden = false;
  }

  function ended(code, text) {
    state.code = code;
    finish('ended', text);
  }

  function failed(text) {
    finish('failed', text);
  }

  // Print-outs are kept for as long as the page is open and appended to, as the
  // printer file is; the link downloads all of it under that file's name.
  function addPrinted(name, bytes) {
    if (!printed.has(name)) printed.set(name, []);
    printed.get(name).push(bytes);
    const pieces = printed.get(name);
    const size = pieces.reduce((sum, piece) => sum + piece.length, 0);
    if (printUrl) URL.revokeObjectURL(printUrl);
    printUrl = URL.createObjectURL(new Blob(pieces, { type: 'text/plain;charset=utf-8' }));
    const link = $('printout-link');
    link.href = printUrl;
    link.download = name;
    link.textContent = `Download ${name}`;
    $('printout-size').textContent = `(${size} bytes)`;
    $('printout').hidden = false;
  }

  // The transcript as a file, PROGRAM-transcript.txt, in UTF-8: also once the
  // program has ended, by itself or by Ctrl-C, since the page keeps it. The
  // button leaves the keyboard's focus where it was (in the terminal).
  $('save-transcript').addEventListener('mousedown', (event) => event.preventDefault());
  $('save-transcript').addEventListener('click', () => {
    const url = URL.createObjectURL(new Blob([state.transcript()], { type: 'text/plain;charset=utf-8' }));
    const link = document.createElement('a');
    link.href = url;
    link.download = `${program}-transcript.txt`;
    document.body.appendChild(link);
    link.click();
    link.remove();
    setTimeout(() => URL.revokeObjectURL(url), 60000);
  });

  function copy(text) {
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).catch(() => {});
    }
  }

  // ---------------------------------------------------------------------------
  // Keys. The keyboard's keys reach onData as the bytes a terminal sends; the
  // on-screen keys, the key bar and taps at a pause send the same bytes.

  // Ctrl-C copies the selected text; without a selection it reaches onData as
  // the byte 3 and ends the program, as in a terminal. Ctrl-] moves the focus
  // out of the terminal, which keeps Tab for the program.
  term.attachCustomKeyEventHandler((event) => {
    if (event.type !== 'keydown' || !event.ctrlKey || event.metaKey) return true;
    if (!event.altKey && (event.key === 'c' || event.key === 'C') && term.hasSelection()) {
      copy(term.getSelection());
      event.preventDefault();
      return false;
    }
    if (event.key === ']' || event.code === 'BracketRight') {
      event.preventDefault();
      leaveTerminal();
      return false;
    }
    return true;
  });

  // To the first control after the terminal, as Tab would go there.
  function leaveTerminal() {
    const focusable = [...document.querySelectorAll('a[href], button, input, select, textarea, summary')]
      .filter((element) => !element.disabled && element.getClientRects().length > 0 &&
                           !$('terminal').contains(element));
    const after = focusable.find((element) =>
      $('terminal').compareDocumentPosition(element) & Node.DOCUMENT_POSITION_FOLLOWING);
    const target = after || focusable[0];
    if (target) target.focus();
    else term.blur();
  }

  term.onData((data) => {
    if (state.status !== 'running' || !worker) return;
    if (data.includes('\x03')) {
      ended(130, `${program} was ended by Ctrl-C (exit code 130).`);
      return;
    }
    keyAt = performance.now();
    worker.postMessage({ type: 'keys', data });
    state.keysSent += 1;
    computing();
  });

  // A key as the keyboard sends it, typed into the terminal.
  function press(bytes) {
    term.input(bytes, true);
  }

  const KEYS = {
    Esc: '\x1b', PgUp: '\x1b[5~', PgDn: '\x1b[6~', Up: '\x1b[A', Down: '\x1b[B', Right: '\x1b[C', Left: '\x1b[D',
    Home: '\x1b[H', End: '\x1b[F', Delete: '\x1b[3~', Backspace: '\x7f', Enter: '\r', 'Ctrl-C': '\x03',
  };

  // The on-screen keys keep the focus where it is (the terminal, with a touch
  // screen's keyboard up) and send their key.
  for (const button of document.querySelectorAll('#touch-keys button[data-key]')) {
    button.addEventListener('mousedown', (event) => event.preventDefault());
    button.addEventListener('click', () => press(KEYS[button.dataset.key]));
  }

  // The key bar of a table, read from row 25 as drawn: on the light grey bar,
  // each word that begins in red is a key, named by its red part: PgUp, PgDn,
  // Esc, an arrow, or a command letter (J of Jump). Each answers the pointer
  // from halfway to the word before it to halfway to the word after it.
  const BAR_NAMES = {
    PgUp: KEYS.PgUp, PgDn: KEYS.PgDn, Esc: KEYS.Esc, Home: KEYS.Home, End: KEYS.End,
    '↑': KEYS.Up, '↓': KEYS.Down, '←': KEYS.Left, '→': KEYS.Right,
  };

  function barLabels() {
    const buffer = term.buffer.active;
    const line = buffer.getLine(buffer.baseY + term.rows - 1);
    if (!line) return [];
    const cells = [];
    for (let x = 0; x < term.cols; x += 1) {
      const cell = line.getCell(x);
      cells.push({
        char: cell ? cell.getChars() || ' ' : ' ',
        red: Boolean(cell && cell.isFgPalette() && cell.getFgColor() === RED),
        bar: Boolean(cell && cell.isBgPalette() && cell.getBgColor() === LIGHT_GREY),
      });
    }
    const words = [];
    for (let x = 0; x < cells.length; x += 1) {
      if (cells[x].char === ' ' || !cells[x].bar) continue;
      const from = x;
      while (x + 1 < cells.length && cells[x + 1].char !== ' ' && cells[x + 1].bar) x += 1;
      words.push({ from, to: x });
    }
    const labels = [];
    words.forEach((word, i) => {
      let red = '';
      for (let x = word.from; x <= word.to && cells[x].red; x += 1) red += cells[x].char;
      if (!red) return;
      const key = BAR_NAMES[red] || (/^[A-Za-z0-9]$/.test(red) ? red : null);
      if (key === null) return;
      const text = cells.slice(word.from, word.to + 1).map((cell) => cell.char).join('');
      const before = i > 0 ? Math.floor((words[i - 1].to + word.from) / 2) + 1 : 0;
      const after = i + 1 < words.length ? Math.floor((word.to + words[i + 1].from) / 2) : term.cols - 1;
      labels.push({ text, key, from: before, to: after });
    });
    return labels;
  }

  // The cell under the pointer: column and row of the screen from 0, or null
  // off the screen or when the view is scrolled back.
  function cellAt(event) {
    const box = screenElement.getBoundingClientRect();
    const buffer = term.buffer.active;
    if (buffer.viewportY !== buffer.baseY) return null;
    const x = Math.floor(((event.clientX - box.left) / box.width) * term.cols);
    const y = Math.floor(((event.clientY - box.top) / box.height) * term.rows);
    if (x < 0 || x >= term.cols || y < 0) return null;
    // A tap a little under the bottom row (the box's margin) still counts as on it.
    return { x, y: Math.min(y, term.rows - 1) };
  }

  function barKeyAt(event) {
    const cell = cellAt(event);
    if (!cell || cell.y !== term.rows - 1) return null;
    const label = barLabels().find(({ from, to }) => cell.x >= from && cell.x <= to);
    return label ? label.key : null;
  }

  // A pause that any key answers, from the text at the cursor.
  function pauseKey() {
    const buffer = term.buffer.active;
    const line = buffer.getLine(buffer.baseY + buffer.cursorY);
    const text = line ? line.translateToString(true) : '';
    if (/Press any key to continue/.test(text)) return ' ';
    if (/(Press|Type) <Return> to continue/.test(text)) return '\r';
    return null;
  }

  const waitsForKey = () => state.status === 'running' && state.waitingAfter === state.keysSent;

  // A click or tap, not the end of a selection by dragging: the pointer stayed
  // where it went down. (A second click soon after the first selects a word in
  // xterm.js; at a pause or on a key it is a click all the same.)
  let down = null;
  $('terminal').addEventListener('pointerdown', (event) => {
    down = { x: event.clientX, y: event.clientY };
  });
  $('terminal').addEventListener('click', (event) => {
    const still = down !== null && Math.hypot(event.clientX - down.x, event.clientY - down.y) <= 8;
    down = null;
    if (!still) return;
    term.focus();
    if (state.status !== 'running') return;
    const key = barKeyAt(event) || (waitsForKey() ? pauseKey() : null);
    if (!key) return;
    term.clearSelection();
    press(key);
  });
  $('terminal').addEventListener('mousemove', (event) => {
    const xtermElement = $('terminal').querySelector('.xterm');
    if (xtermElement) xtermElement.classList.toggle('bar-key', state.status === 'running' && barKeyAt(event) !== null);
  });

  $('screen-reader').addEventListener('change', () => {
    term.options.screenReaderMode = $('screen-reader').checked;
  });

  // ---------------------------------------------------------------------------
  // Parameters: from the address, or from the field; Run and Run again both put
  // the field's parameters in the address, so that the link can be shared.

  const field = $('args');
  field.value = new URLSearchParams(window.location.search).get('args') || '';

  function runFromField() {
    const address = new URL(window.location.href);
    if (field.value.trim()) address.searchParams.set('args', field.value.trim());
    else address.searchParams.delete('args');
    window.history.replaceState(null, '', address);
    run(field.value);
  }

  $('run-form').addEventListener('submit', (event) => {
    event.preventDefault();
    runFromField();
  });
  $('again').addEventListener('click', runFromField);

  run(field.value);
})();
