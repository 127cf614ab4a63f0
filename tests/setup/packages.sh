#!/usr/bin/env bash
# The set-up step of ./nt: which packages it finds missing, and what it does about
# them as root (apt-get) and as another user (one line naming them). ./nt runs
# with a PATH of our own, where stand-ins take the place of the tools it looks
# for; id and apt-get are stand-ins that say who we are and record what they
# were asked. The header files it looks for are this machine's, which has built
# the suite.
set -u
# shellcheck source=tests/support/checks.bash
. "$(dirname "${BASH_SOURCE[0]}")/../support/checks.bash"
# shellcheck source=tests/support/stand_ins.bash
. "$(dirname "${BASH_SOURCE[0]}")/../support/stand_ins.bash"

# Every tool but gp and tmux (and ninja): the list names exactly those packages.
most=$tmp/most
tool_path "$most"
stand_in "$most" cmake g++ python3 clang++ clang-format man dpkg-shlibdeps lintian chromium em++ node npm
got=$(PATH="$most" "$root/nt" setup --list 2>&1)
want="ninja-build tmux pari-gp"
[ "$got" = "$want" ] || fail "with gp, tmux and ninja off PATH the list is '$got', not '$want'"

# Not root: one line that names the packages and how to install them, and a failure.
as_user "$most" 1000
got=$(PATH="$most" "$root/nt" setup 2>&1)
code=$?
[ "$code" != 0 ] || fail "as another user a missing package must fail the set-up"
[ "$(printf '%s\n' "$got" | wc -l)" = 1 ] || fail "as another user the set-up must say one line, said: $got"
case "$got" in
  *"sudo apt-get install ninja-build tmux pari-gp"*) ;;
  *) fail "as another user the line must say how to install: $got" ;;
esac

# Root: apt-get updates, then installs exactly the missing packages.
as_user "$most" 0
stand_in "$most" apt-get
PATH="$most" "$root/nt" setup >/dev/null 2>&1 || fail "as root the set-up must succeed when apt-get does"
want=$'apt-get update -qq\napt-get install -y -qq --no-install-recommends ninja-build tmux pari-gp'
got=$(grep '^apt-get ' "$most/calls")
[ "$got" = "$want" ] || fail "apt-get was called with: $got"

# clang without its libFuzzer runtime: the runtime's package is missing.
rm -f "$most"/clang-lib/libclang_rt.fuzzer-*.a
got=$(PATH="$most" "$root/nt" setup --list 2>&1)
want="ninja-build tmux pari-gp libclang-rt-dev"
[ "$got" = "$want" ] || fail "without clang's libFuzzer runtime the list is '$got', not '$want'"

# Nothing missing: the list says so on standard error, leaving standard output
# empty for scripts.
all=$tmp/all
tool_path "$all"
stand_in "$all" cmake g++ python3 ninja tmux gp clang++ clang-format man dpkg-shlibdeps lintian chromium em++ node npm
got=$(PATH="$all" "$root/nt" setup --list 2>"$tmp/said")
[ -z "$got" ] || fail "with every tool there the set-up still finds missing: $got"
[ "$(cat "$tmp/said")" = "nt: nothing is missing: every package the build and the tests need is installed" ] ||
  fail "with nothing missing the list says: $(cat "$tmp/said")"

finish
