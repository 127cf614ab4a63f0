#!/usr/bin/env bash
# The command line is settled before the terminal is set up: in a real terminal a
# usage error (a bad parameter, an unknown option) writes its one line, and
# --version its text, and the screen, the cursor and the terminal settings stay
# as they were. vt100 has no alternate screen, so setting the terminal up and
# restoring it would show (the screen is cleared, the cursor goes to the bottom).
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/tmux-lib.bash"
tmp=$NT_TMUX_TMP

for term in "" vt100; do
  rm -f "$tmp/before" "$tmp/after"
  run="${term:+TERM=$term }"
  tmux_start 200 25 "stty -g > $tmp/before; echo first; echo second;
    ${run}$bin/congruence-walk 6 4 0; echo \"EXIT=\$?\";
    ${run}$bin/power-mod --version; echo \"EXIT=\$?\";
    ${run}$bin/certify --bogus 7; echo \"EXIT=\$?\";
    stty -g > $tmp/after; echo done; sleep 60"
  tmux_wait '^done$'
  tmux_wait_file "$tmp/after"
  expected="first
second
congruence-walk: m must be an integer with 0 < m ≤ 10^18 (got \"0\"); run congruence-walk without parameters to type the numbers
EXIT=2
NT Suite VERSION
EXIT=0
certify: unknown option \"--bogus\"; run certify --help for the usage
EXIT=2
done"
  got=$(tmux_screen | sed -e '/^$/d' -e 's/^NT Suite [0-9][0-9.]*$/NT Suite VERSION/')
  expect_eq "$got" "$expected" "the terminal${term:+ ($term)} after the usage errors"
  expect_eq "$(tmux -L "$NT_TMUX_SOCKET" display -p -t t '#{cursor_y}')" "9" "the cursor's row${term:+ ($term)}"
  expect_eq "$(cat "$tmp/after")" "$(cat "$tmp/before")" "terminal settings${term:+ ($term)}"
  tmux -L "$NT_TMUX_SOCKET" kill-server
done

echo "ok"
