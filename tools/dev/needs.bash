# shellcheck shell=bash disable=SC2034,SC2154  # sourced by ./nt, which sets root, build and log
# What the build and the tests need, and the set-up step that installs what is
# missing. A need is "package test", where the test is a command that must be
# on PATH, or a path (starting with /) of which one of the |-separated
# alternatives must exist, or "fuzzer:" for clang's libFuzzer runtime.

# The build.
nt_build_needs=(
  "cmake cmake"
  "python3 python3"
  "g++ g++"
  "libncurses-dev /usr/include/ncursesw/curses.h|/usr/include/curses.h"
  "libgtest-dev /usr/include/gtest/gtest.h"
  "libgmock-dev /usr/include/gmock/gmock.h"
  "libbenchmark-dev /usr/include/benchmark/benchmark.h"
)
# The tests, each need followed by the labels of the tests that need it (*: a
# run of any tests); a need without a label is for the whole ./nt test alone
# (clang-format, for CI's format check).
nt_test_needs=(
  "ninja-build ninja *"
  "tmux tmux tmux"
  "pari-gp gp oracle"
  "clang clang++ fuzz"
  "libclang-rt-dev fuzzer: fuzz"
  "man-db man install"
  "dpkg-dev dpkg-shlibdeps install"
  "lintian lintian install"
  "chromium chromium web"
  "clang-format clang-format"
)
# The web version (./nt web); its tests also need Chromium.
nt_web_needs=(
  "emscripten em++"
  "nodejs node"
  "npm npm"
  "python3 python3"
)
# ./nt package, besides the build.
nt_package_needs=(
  "dpkg-dev dpkg-shlibdeps"
)

# The needs of the tests of the given labels (those marked with one of them or
# with *), each as "package test", one a line.
nt_label_needs() {
  local need package test labels label
  for need in "${nt_test_needs[@]}"; do
    read -r package test labels <<<"$need"
    for label in "$@" "*"; do
      if [[ " $labels " == *" $label "* ]]; then
        echo "$package $test"
        break
      fi
    done
  done
}

nt_has() {
  local test=$1 alt
  case "$test" in
    fuzzer:)
      command -v clang++ >/dev/null 2>&1 || return 1
      [ -f "$(clang++ -print-file-name="libclang_rt.fuzzer-$(uname -m).a")" ]
      ;;
    /*)
      for alt in ${test//|/ }; do [ -e "$alt" ] && return 0; done
      return 1
      ;;
    *) command -v "$test" >/dev/null 2>&1 ;;
  esac
}

# The packages of the given needs that are missing, each once, on one line.
nt_missing() {
  local need package test out=" "
  for need in "$@"; do
    package=${need%% *}
    test=${need#* }
    test=${test%% *}
    case "$out" in *" $package "*) continue ;; esac
    nt_has "$test" || out+="$package "
  done
  out=${out# }
  echo "${out% }"
}

# Installs the missing packages of the given needs with apt-get as root;
# otherwise says in one line what to install and how, and fails.
install_missing() {
  local packages apt_log=${TMPDIR:-/tmp}/nt-apt.log
  packages=$(nt_missing "$@")
  [ -z "$packages" ] && return 0
  if [ "$(id -u)" != 0 ] || ! command -v apt-get >/dev/null 2>&1; then
    echo "nt: missing packages: $packages; install them with: sudo apt-get install $packages" >&2
    exit 1
  fi
  echo "nt: installing $packages" >&2
  export DEBIAN_FRONTEND=noninteractive
  # shellcheck disable=SC2086
  if ! { apt-get update -qq && apt-get install -y -qq --no-install-recommends $packages; } >"$apt_log" 2>&1; then
    cat "$apt_log" >&2
    echo "nt: apt-get could not install $packages" >&2
    exit 1
  fi
}
