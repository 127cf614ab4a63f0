#!/usr/bin/env bash
# Enter alone at a number prompt in a real terminal leaves the cursor just after
# the prompt with the hint intact, so the number typed next stands on the
# prompt's row: power-mod's a, arith-table's J prompt on row 24, and det-menu's
# "Enter a(i, j) =" after F.
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/tmux-lib.bash"
row() { tmux_screen | sed -n "$1p"; }

# power-mod: Enter twice at a, then -5.
tmux_start 80 25 "$bin/power-mod; echo \"EXIT=\$?\"; sleep 60"
tmux_wait '^  │a│ ≤ 1000000000000000000$'
tmux_keys Enter
sleep 0.2
tmux_keys Enter
sleep 0.2
expect_eq "$(tmux_cursor)" "9 2" "the cursor after a's prompt"
expect_eq "$(row 3)" "  │a│ ≤ 1000000000000000000" "the hint after Enter alone"
tmux_keys -- -5
tmux_wait '^    a = -5$'
expect_eq "$(row 3)" "  │a│ ≤ 1000000000000000000" "the hint under -5"
tmux_keys Enter
tmux_wait '^0 ≤ k ≤ 1000000000000000000$'
expect_eq "$(row 2)" "    a = -5" "a taken on its row"
tmux -L "$NT_TMUX_SOCKET" kill-server

# arith-table: J, Enter alone on row 24, then 25.
tmux_start 80 25 "$bin/arith-table; echo \"EXIT=\$?\"; sleep 60"
tmux_wait 'Print +Esc$'
tmux_keys j
tmux_wait '^Jump to n =$'
tmux_keys Enter
sleep 0.3
expect_eq "$(tmux_cursor)" "13 24" "the cursor after the J prompt"
expect_eq "$(row 25)" "  (1 ≤ n < 1000000000)" "J's hint after Enter alone"
tmux_keys 25
tmux_wait '^Jump to n = 25$'
expect_eq "$(row 25)" "  (1 ≤ n < 1000000000)" "the hint under 25"
tmux_keys Enter
tmux_wait '^ +25 +1 +2 +0 +3 +20 +31$'
tmux_keys Escape
tmux_wait '^EXIT=0$'
tmux -L "$NT_TMUX_SOCKET" kill-server

# det-menu: a 1 x 1 matrix built, then F 1 1 and Enter alone at a(1, 1).
tmux_start 80 25 "$bin/det-menu; echo \"EXIT=\$?\"; sleep 60"
tmux_wait 'F    Form altered matrix$'
tmux_keys a
tmux_wait '^ +n =$'
tmux_keys 1 Enter
tmux_wait 'F    Form altered matrix$'
tmux_keys b
tmux_wait '^    Enter a\(1, 1\) =$'
tmux_keys 4 Enter
tmux_wait 'F    Form altered matrix$'
tmux_keys f 1 1
tmux_wait '^    Enter a\(1, 1\) =$'
tmux_keys Enter
sleep 0.3
expect_eq "$(tmux_cursor)" "21 21" "the cursor after \"Enter a(1, 1) = \""
expect_eq "$(row 22)" "The elements of A must have absolute value less than 1,000,000,000." "the hint after Enter alone"
tmux_keys 7
tmux_wait '^    Enter a\(1, 1\) = 7$'
tmux_keys Enter
tmux_wait '^ +A = │  7 │$'
tmux_wait 'F    Form altered matrix$'
tmux_keys e
tmux_wait '^EXIT=0$'

echo "ok"
