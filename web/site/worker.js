// One run of one program: the page starts this worker with the compiled module,
// the program's name and its parameters, and ends the run by ending the worker.
// Here the module gets Module.ntHost, its way to the page (lib/console/backend/
// web.cpp): the screen goes out as terminal output (with the run's transcript
// as script mode writes it), the keys come in as the bytes a terminal sends,
// and the program's waits are promises that let this worker's event loop run,
// so that keys arrive while a program runs or waits.
'use strict';

// The module's script of the same build as this worker (see sw.js).
importScripts(`nt-suite.js${self.location.search}`);

let host = null;

self.onmessage = (event) => {
  const message = event.data;
  if (message.type === 'start' && !host) start(message);
  else if (message.type === 'keys' && host) host.addKeys(message.data);
};

function start({ module, program, args }) {
  const encoder = new TextEncoder();
  let keys = new Uint8Array(0);   // typed, not yet taken by the program
  let chunks = 0;                 // pieces of keys received from the page
  let wake = null;                // resolves the program's wait for a key
  const yieldChannel = new MessageChannel();
  const resumes = [];
  yieldChannel.port1.onmessage = () => resumes.shift()();

  host = {
    addKeys(text) {
      const bytes = encoder.encode(text);
      const joined = new Uint8Array(keys.length + bytes.length);
      joined.set(keys);
      joined.set(bytes, keys.length);
      keys = joined;
      chunks += 1;
      if (wake) {
        const resume = wake;
        wake = null;
        resume();
      }
    },
    takeKeys(heap, pointer, capacity) {
      const n = Math.min(capacity, keys.length);
      heap.set(keys.subarray(0, n), pointer);
      keys = keys.slice(n);
      return n;
    },
    waitKeys() {
      if (keys.length > 0) return Promise.resolve();
      // The page learns that the program waits for a key and has every key sent.
      postMessage({ type: 'waiting', chunks });
      return new Promise((resolve) => { wake = resolve; });
    },
    sleep(milliseconds) {
      return new Promise((resolve) => setTimeout(resolve, milliseconds));
    },
    // Lets the event loop run once (a message, not a timer: no 4 ms clamp).
    yieldNow() {
      return new Promise((resolve) => {
        resumes.push(resolve);
        yieldChannel.port2.postMessage(0);
      });
    },
    // Terminal output, the transcript written meanwhile, and the screen's
    // text when it changed (else null).
    present(paint, transcript, screen) {
      postMessage({ type: 'paint', data: paint, transcript, screen });
    },
    print(name, bytes) {
      postMessage({ type: 'print', name, bytes }, [bytes.buffer]);
    },
    ended(code) {
      postMessage({ type: 'ended', code });
    },
  };

  self.NtSuite({
    thisProgram: program,
    arguments: args,
    ntHost: host,
    print: (text) => postMessage({ type: 'stdout', text }),
    printErr: (text) => postMessage({ type: 'stderr', text }),
    instantiateWasm(imports, receive) {
      WebAssembly.instantiate(module, imports).then(
        (instance) => receive(instance, module),
        (error) => postMessage({ type: 'failed', message: String(error) }));
      return {};
    },
    onAbort(what) {
      postMessage({ type: 'failed', message: String(what) });
    },
  });
}
