// A program's page: runs the program in a worker (worker.js) and shows its
// screen in xterm.js. The WebAssembly module is compiled once per page; every
// run is a fresh instance of it, since the programs keep their state in statics.
'use strict';

(() => {
  const program = document.body.dataset.program;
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

  const compiled = compileModule();
  let worker = null;
  let keyAt = null;  // when the last key was sent
  const printed = new Map();  // printer file name -> the pieces printed, in order
  let printUrl = null;

  // What the tests and the benchmark read.
  const state = {
    program,
    term,
    status: 'loading',    // loading, running, ended, failed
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
    printedText(name) {
      const decoder = new TextDecoder();
      return (printed.get(name) || []).map((bytes) => decoder.decode(bytes, { stream: true })).join('') + decoder.decode();
    },
    run: (args) => run(args),
  };
  window.ntPage = state;

  function compileModule() {
    // Streaming needs the server to say application/wasm; any static host will
    // do with the fallback.
    return WebAssembly.compileStreaming(fetch('nt-suite.wasm')).catch(async () => {
      const response = await fetch('nt-suite.wasm');
      if (!response.ok) throw new Error(`nt-suite.wasm: ${response.status} ${response.statusText}`);
      return WebAssembly.compile(await response.arrayBuffer());
    });
  }

  function setStatus(text) {
    $('status').textContent = text;
  }

  function showOutput(label, text) {
    const out = $('output-text');
    out.textContent += `${label}: ${text}\n`;
    $('output').hidden = false;
  }

  function parseArgs(text) {
    return text.split(/\s+/).filter((word) => word.length > 0);
  }

  async function run(argsText) {
    stopWorker();
    term.reset();
    $('after').hidden = true;
    $('output').hidden = true;
    $('output-text').textContent = '';
    Object.assign(state, {
      status: 'loading', code: null, keysSent: 0, waitingAfter: -1, firstPaint: null, firstPaintAt: null, stepTimes: [],
    });
    keyAt = null;
    state.runStart = performance.now();
    setStatus(`Starting ${program} ...`);
    let module;
    try {
      module = await compiled;
    } catch (error) {
      failed(`The program could not be loaded (${error.message || error}).`);
      return;
    }
    const me = new Worker('worker.js');
    worker = me;
    me.onmessage = (event) => {
      if (worker === me) fromWorker(event.data);
    };
    me.onerror = (event) => {
      event.preventDefault();
      if (worker === me) failed(`${program} stopped with an error: ${event.message}`);
    };
    me.postMessage({ type: 'start', module, program, args: parseArgs(argsText) });
    state.status = 'running';
    setStatus(`${program} is running. Type as in a terminal; Ctrl-C ends the program (with text selected, it copies).`);
    term.options.disableStdin = false;
    term.write('\x1b[?25h');
    term.focus();
  }

  function fromWorker(message) {
    switch (message.type) {
      case 'paint':
        term.write(message.data, () => {
          if (state.firstPaint !== null) return;
          state.firstPaintAt = performance.now();
          state.firstPaint = state.firstPaintAt - state.runStart;
        });
        break;
      case 'waiting':
        if (keyAt !== null && message.chunks === state.keysSent) {
          const since = keyAt;
          keyAt = null;
          term.write('', () => state.stepTimes.push(performance.now() - since));
        }
        state.waitingAfter = message.chunks;
        break;
      case 'print':
        addPrinted(message.name, message.bytes);
        break;
      case 'stdout':
        showOutput('Standard output', message.text);
        break;
      case 'stderr':
        showOutput('Standard error', message.text);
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
  }

  function finish(status, text) {
    stopWorker();
    state.status = status;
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

  function copy(text) {
    if (navigator.clipboard && navigator.clipboard.writeText) {
      navigator.clipboard.writeText(text).catch(() => {});
    }
  }

  // Ctrl-C copies the selected text; without a selection it reaches onData as
  // the byte 3 and ends the program, as in a terminal.
  term.attachCustomKeyEventHandler((event) => {
    if (event.type === 'keydown' && event.ctrlKey && !event.altKey && !event.metaKey &&
        (event.key === 'c' || event.key === 'C') && term.hasSelection()) {
      copy(term.getSelection());
      event.preventDefault();
      return false;
    }
    return true;
  });

  term.onData((data) => {
    if (state.status !== 'running' || !worker) return;
    if (data.includes('\x03')) {
      ended(130, `${program} was ended by Ctrl-C (exit code 130).`);
      return;
    }
    keyAt = performance.now();
    worker.postMessage({ type: 'keys', data });
    state.keysSent += 1;
  });

  const field = $('args');
  field.value = new URLSearchParams(window.location.search).get('args') || '';
  $('run-form').addEventListener('submit', (event) => {
    event.preventDefault();
    const address = new URL(window.location.href);
    if (field.value.trim()) address.searchParams.set('args', field.value.trim());
    else address.searchParams.delete('args');
    window.history.replaceState(null, '', address);
    run(field.value);
  });
  $('again').addEventListener('click', () => run(field.value));

  run(field.value);
})();
