#!/usr/bin/env bash
# The set-up step of ./nt: which packages it finds missing, and what it does about
# them as root (apt-get) and as another user (one line naming them). Tools are
# taken off PATH by running ./nt with a PATH of our own; id and apt-get are
# stand-ins that say who we are and record what they were asked.
set -u
# shellcheck source=tests/support/checks.bash
. "$(dirname "${BASH_SOURCE[0]}")/../support/checks.bash"

# A bin folder with the commands ./nt itself needs, and those of the given tools
# that this machine has.
make_path() {
  local dir=$1 tool
  shift
  mkdir -p "$dir"
  for tool in bash env dirname basename cat head mkdir uname "$@"; do
    local real
    real=$(command -v "$tool") && ln -sf "$real" "$dir/$tool"
  done
}

# Every tool but gp and tmux (and ninja): the list names exactly those packages.
make_path "$tmp/most" cmake g++ python3 clang++ clang-format man dpkg-shlibdeps chromium em++ node npm
if [ -x "$tmp/most/clang++" ] && [ -x "$tmp/most/g++" ] && [ -x "$tmp/most/cmake" ]; then
  got=$(PATH="$tmp/most" "$root/nt" setup --list 2>&1)
  want="ninja-build tmux pari-gp"
  [ "$got" = "$want" ] || fail "with gp, tmux and ninja off PATH the list is '$got', not '$want'"

  # Not root: one line that names the packages and how to install them, and a failure.
  cat >"$tmp/most/id" <<'EOS'
#!/bin/sh
echo 1000
EOS
  chmod +x "$tmp/most/id"
  got=$(PATH="$tmp/most" "$root/nt" setup 2>&1)
  code=$?
  [ "$code" != 0 ] || fail "as another user a missing package must fail the set-up"
  [ "$(printf '%s\n' "$got" | wc -l)" = 1 ] || fail "as another user the set-up must say one line, said: $got"
  case "$got" in
    *"sudo apt-get install ninja-build tmux pari-gp"*) ;;
    *) fail "as another user the line must say how to install: $got" ;;
  esac

  # Root: apt-get updates, then installs exactly the missing packages.
  cat >"$tmp/most/id" <<'EOS'
#!/bin/sh
echo 0
EOS
  cat >"$tmp/most/apt-get" <<EOS
#!/bin/sh
echo "\$*" >>"$tmp/apt-calls"
EOS
  chmod +x "$tmp/most/id" "$tmp/most/apt-get"
  PATH="$tmp/most" "$root/nt" setup >/dev/null 2>&1 || fail "as root the set-up must succeed when apt-get does"
  want=$'update -qq\ninstall -y -qq --no-install-recommends ninja-build tmux pari-gp'
  [ "$(cat "$tmp/apt-calls" 2>/dev/null)" = "$want" ] || fail "apt-get was called with: $(cat "$tmp/apt-calls" 2>/dev/null)"
else
  echo "skipped the PATH cases: this machine lacks cmake, g++ or clang++"
fi

# Nothing off PATH: after ./nt test has set the machine up, nothing is missing,
# and the list says so on standard error, leaving standard output empty for
# scripts.
got=$("$root/nt" setup --list 2>"$tmp/said")
[ -z "$got" ] || fail "on this machine the set-up still finds missing: $got"
[ "$(cat "$tmp/said")" = "nt: nothing is missing: every package the build and the tests need is installed" ] ||
  fail "with nothing missing the list says: $(cat "$tmp/said")"

finish
