# shellcheck shell=bash disable=SC2034,SC2154  # sourced by ./nt, which sets root, build and log
# ./nt test [CTEST ARGS]: installs what is missing, builds everything (the web
# version too), and runs the tests with ctest.
dev_test() {
  install_missing "${nt_build_needs[@]}" "${nt_test_needs[@]}" "${nt_web_needs[@]}"
  build_targets
  build_web
  ctest --test-dir "$build" --output-on-failure --parallel "$(nproc 2>/dev/null || echo 2)" "$@"
}
