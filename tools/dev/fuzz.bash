# shellcheck shell=bash disable=SC2034,SC2154  # sourced by ./nt, which sets root, build and log
# ./nt fuzz [SECONDS]: runs each fuzz target for SECONDS (default 60), keeping
# its corpus in build/fuzz/corpus and what it finds in build/fuzz/findings.
dev_fuzz() {
  local seconds=${1:-60} status=0 f name fuzz_log
  local -a needs
  mapfile -t needs < <(nt_label_needs fuzz)
  install_missing "${nt_build_needs[@]}" "${needs[@]}"
  # Configured again: clang may have come in just now.
  configure again
  build_targets nt_fuzz
  for f in "$build"/fuzz/bin/*_fuzz; do
    name=$(basename "$f")
    mkdir -p "$build/fuzz/corpus/$name" "$build/fuzz/findings"
    echo "== $name, $seconds s"
    fuzz_log="$build/fuzz/$name.log"
    "$f" -max_total_time="$seconds" -max_len=256 -print_final_stats=1 -artifact_prefix="$build/fuzz/findings/" \
      "$build/fuzz/corpus/$name" >"$fuzz_log" 2>&1 || status=1
    grep -E '^stat::number_of_executed_units|^stat::peak_rss|ERROR|property failed|SUMMARY' "$fuzz_log" || true
  done
  exit $status
}
