#!/usr/bin/env bash
# Typing numbers in a real terminal: an expression, the line edited with the
# terminal's own keys (Home, Delete, Left, End, Up), the cursor where the next
# character goes, and Esc at a prompt ending the program with exit code 0 and its
# last screen left on the terminal.
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/tmux-lib.bash"
row() { tmux_screen | sed -n "$1p"; }

tmux_start 80 25 "$bin/power-mod; echo \"EXIT=\$?\"; sleep 60"
tmux_wait '^  │a│ ≤ 1000000000000000000$'
# a: "2^5", Home, Delete, "3": 3^5 = 243 typed as "3^5".
tmux_keys -l '2^5'
tmux_keys Home DC 3
tmux_wait '^    a = 3\^5$'
expect_eq "$(tmux_cursor)" "10 2" "the cursor after the 3 put in at the start"
tmux_keys End Enter
tmux_wait '^0 ≤ k ≤ 1000000000000000000$'
# k: Up recalls 3^5; Left twice and "1" make 31^5... Backspace it out: 3^5 again.
tmux_keys Up
tmux_wait '^    k = 3\^5$'
tmux_keys Left Left 1
tmux_wait '^    k = 31\^5$'
tmux_keys BSpace Enter
tmux_wait '^0 < m ≤ 1000000000000000000$'
expect_eq "$(row 3)" "    k = 3^5" "k taken as edited"
tmux_keys 1 2
tmux_wait '^    m = 12$'
tmux_keys Escape
tmux_wait '^EXIT=0$'
expect_eq "$(row 1)" "Will find a^k (mod m) where" "the last screen stays: the title"
expect_eq "$(row 4)" "    m = 12" "the last screen stays: what was typed at m"
expect_eq "$(row 5)" "0 < m ≤ 1000000000000000000" "the last screen stays: the hint"

echo "ok"
