# shellcheck shell=bash disable=SC2034,SC2154  # sourced by ./nt, which sets root, build and log
# The web version: the npm packages (xterm.js for the site, puppeteer-core for the
# web tests) in build/node from the committed lock file, the WebAssembly module in
# build/wasm (Emscripten through emcmake), and the static site in build/web.
build_web() {
  local node="$build/node" wasm="$build/wasm" weblog="$build/web.log"
  mkdir -p "$build"
  # Emscripten's tools find their node modules there whatever node runs them.
  export NODE_PATH="/usr/share/nodejs${NODE_PATH:+:$NODE_PATH}"
  if [ ! -d "$node/node_modules" ] || ! cmp -s "$root/web/package-lock.json" "$node/package-lock.json"; then
    rm -rf "$node"
    mkdir -p "$node"
    cp "$root/web/package.json" "$root/web/package-lock.json" "$node/"
    # --ignore-scripts: nothing a package brings is run, and no browser is fetched.
    if ! (cd "$node" && npm ci --ignore-scripts --no-audit --no-fund) >"$weblog" 2>&1; then
      cat "$weblog" >&2
      rm -f "$node/package-lock.json"
      echo "nt: npm could not install the web build's packages" >&2
      exit 1
    fi
  fi
  if [ ! -f "$wasm/CMakeCache.txt" ]; then
    local generator=()
    command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
    if ! emcmake cmake -S "$root" -B "$wasm" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release >"$weblog" 2>&1; then
      cat "$weblog" >&2
      rm -rf "$wasm"
      echo "nt: emcmake could not configure the web build" >&2
      exit 1
    fi
  fi
  if ! cmake --build "$wasm" --parallel "$(nproc 2>/dev/null || echo 2)" --target nt-suite >"$weblog" 2>&1 ||
    ! python3 "$root/web/make_site.py" --root "$root" --module "$wasm/module" \
      --xterm "$node/node_modules/@xterm/xterm" --out "$build/web" >>"$weblog" 2>&1; then
    cat "$weblog" >&2
    echo "nt: the web build failed (log above, also in $weblog)" >&2
    exit 1
  fi
}

# ./nt web [--serve [PORT]]: builds the site in build/web, and serves it on
# 127.0.0.1 with --serve.
dev_web() {
  install_missing "cmake cmake" "${nt_web_needs[@]}"
  build_web
  echo "nt: the web version is in $build/web (./nt web --serve [PORT] serves it)" >&2
  if [ "${1:-}" = "--serve" ]; then
    exec python3 "$root/web/serve.py" --dir "$build/web" --port "${2:-8000}"
  fi
}
