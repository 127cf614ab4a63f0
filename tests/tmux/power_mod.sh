#!/usr/bin/env bash
# power-mod in a real terminal: the chain appears, keys advance it (PgDn and an
# arrow answer a pause like any key), the terminal is restored at the end with
# the last screen left visible, and Ctrl-C also restores it.
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/tmux-lib.bash"
tmp=$NT_TMUX_TMP

# A run to the end.
tmux_start 80 25 "stty -g > $tmp/before; $bin/power-mod 3 5 7; echo \"EXIT=\$?\"; stty -g > $tmp/after; sleep 60"
tmux_wait '^   3  = 3$'
tmux_wait 'Press any key to continue \.\.\.'
expect_eq "$(tmux_screen | sed -n 1p)" "    5    2∙2+1" "row 1 holds the raised exponents"
tmux_keys NPage
tmux_wait '^      = \(3²\) ∙3$'
tmux_keys Down
tmux_wait '^      ≡ 2 ∙3 \(mod 7\)$'
for _ in 1 2 3 4 5 6; do tmux_keys x; sleep 0.1; done
tmux_wait '^      ≡ 5 \(mod 7\)$'
tmux_keys Enter
tmux_wait '^EXIT=0$'
tmux_wait_file "$tmp/after"
expect_eq "$(cat "$tmp/after")" "$(cat "$tmp/before")" "terminal settings after the run"
# The last screen stays visible after the terminal is restored.
tmux_screen | grep -q '^3  ≡ 5 (mod 7)$' || { echo "FAIL: the result line is not left on the terminal"; tmux_screen; exit 1; }
tmux_screen | grep -q 'Press any key' && { echo "FAIL: a pause message was left behind"; exit 1; }
tmux -L "$NT_TMUX_SOCKET" kill-server

# Ctrl-C at a pause: exit 130, terminal restored.
rm -f "$tmp/before" "$tmp/after"
tmux_start 80 25 "stty -g > $tmp/before; $bin/power-mod 3 5 7; echo \"EXIT=\$?\"; stty -g > $tmp/after; sleep 60"
tmux_wait 'Press any key to continue \.\.\.'
tmux_keys C-c
tmux_wait '^EXIT=130$'
tmux_wait_file "$tmp/after"
expect_eq "$(cat "$tmp/after")" "$(cat "$tmp/before")" "terminal settings after Ctrl-C"
tmux -L "$NT_TMUX_SOCKET" kill-server

# A larger terminal: the same chain at the top left.
tmux_start 120 40 "$bin/power-mod 3 5 7; echo \"EXIT=\$?\"; sleep 60"
tmux_wait '^   3  = 3$'
expect_eq "$(tmux_screen | sed -n 1p)" "    5    2∙2+1" "row 1 on a 120x40 terminal"
for _ in 1 2 3 4 5 6 7 8 9; do tmux_keys PageDown; sleep 0.1; done
tmux_wait '^EXIT=0$'

tmux -L "$NT_TMUX_SOCKET" kill-server

# Typed values: echo, Backspace, the hint under the prompt, and the chain after.
tmux_start 80 25 "$bin/power-mod; echo \"EXIT=\$?\"; sleep 60"
tmux_wait '^Will find a\^k \(mod m\) where$'
tmux_wait '^  │a│ ≤ 1000000000000000000$'
tmux_keys 3 x BSpace
tmux_wait '^    a = 3$'
tmux_keys Enter 5 Enter 7 Enter
tmux_wait '^   3  = 3$'
for _ in 1 2 3 4 5 6 7 8 9; do tmux_keys Escape; sleep 0.1; done
tmux_wait '^EXIT=0$'
tmux_screen | grep -q '^3  ≡ 5 (mod 7)$' || { echo "FAIL: no result line"; tmux_screen; exit 1; }

echo "ok"
