# shellcheck shell=bash disable=SC2034,SC2154  # sourced by ./nt, which sets root, build and log
# ./nt setup [--list]: installs every package the build and the tests need that
# is missing (--list: only names them, on one line).
dev_setup() {
  local packages
  if [ "${1:-}" = "--list" ]; then
    packages=$(nt_missing "${nt_build_needs[@]}" "${nt_test_needs[@]}" "${nt_web_needs[@]}")
    if [ -n "$packages" ]; then
      echo "$packages"
    else
      echo "nt: nothing is missing: every package the build and the tests need is installed" >&2
    fi
  else
    install_missing "${nt_build_needs[@]}" "${nt_test_needs[@]}" "${nt_web_needs[@]}"
  fi
}
