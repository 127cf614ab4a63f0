# shellcheck shell=bash disable=SC2034,SC2154  # sourced by ./nt, which sets root, build and log
# ./nt bench [ARGS]: builds and runs the benchmarks, passing ARGS to each;
# ./nt bench web: the web version against the native build (bench/web).
dev_bench() {
  if [ "${1:-}" = web ]; then
    local -a chromium
    mapfile -t chromium < <(nt_label_needs web)
    install_missing "${nt_build_needs[@]}" "${nt_web_needs[@]}" "${chromium[@]}"
    build_targets programs library_timing
    build_web
    if ! cmake --build "$build/wasm" --target nt-library-timing >"$build/web.log" 2>&1; then
      cat "$build/web.log" >&2
      exit 1
    fi
    exec node "$root/bench/web/web_bench.js" --site "$build/web" --bin "$build/bin" \
      --node-modules "$build/node/node_modules" --native-timing "$build/bench/web/library_timing" \
      --wasm-timing "$build/wasm/timing"
  fi
  install_missing "${nt_build_needs[@]}"
  build_targets benches
  # Debian's Google Benchmark library is built without NDEBUG, so every
  # benchmark program warns "Library was built as DEBUG". It is about that
  # library, not about the code measured (built as Release, -O2): the warning
  # is left out, and said once.
  local status=0 warned="$build/bench/.debug-warning" said="" b
  rm -f "$warned"
  for b in "$build"/bench/*_bench; do
    [ -x "$b" ] || continue
    echo "== $(basename "$b")"
    "$b" "$@" 2> >(while IFS= read -r line; do
      case "$line" in
        *"Library was built as DEBUG"*) : >"$warned" ;;
        *) printf '%s\n' "$line" >&2 ;;
      esac
    done) || status=1
    wait
    if [ -f "$warned" ] && [ -z "$said" ]; then
      said=1
      echo "nt: the distribution's benchmark library says it \"was built as DEBUG\"; that is the library" \
        "(libbenchmark-dev), not the code measured, which is built as Release -O2 (said once)" >&2
    fi
  done
  exit $status
}
