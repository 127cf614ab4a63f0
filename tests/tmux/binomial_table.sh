#!/usr/bin/env bash
# binomial-table in a real terminal: the window in yellow on blue, zero entries
# and the headings in white, the grey key bar with the arrows in red; the four
# arrow keys, T and M typed as keys; Escape ends with exit code 0 and leaves the
# terminal as it was, with no table left on it.
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/tmux-lib.bash"
tmp=$NT_TMUX_TMP

row() { tmux_screen | sed -n "$1p"; }

tmux_start 80 25 "cd $tmp && stty -g > before; $bin/binomial-table; echo \"EXIT=\$?\"; stty -g > after; sleep 60"
tmux_wait '^  Enter modulus m =$'
tmux_wait '^\(Must have 0 < m ≤ 999\)$'
tmux_keys 2 Enter
tmux_wait '^                       BINOMIAL COEFFICIENTS \(MOD 2\)$'
tmux_wait '^   4    1   0   0   0   1$'

# Colours (SGR 44 blue background, 93 bright yellow, 97 bright white, 47 light
# grey background, 31 red, 30 black): the label and the zeros of row 4 in white,
# its ones in yellow; the bar with the down and right arrows only, in red.
title=$(coloured_row 1)
expect_in "$title" "44m" "blue background of the title row"
expect_in "$title" "93m" "yellow title"
expect_in "$(coloured_row 3)" "97m    k" "white column heading"
expect_in "$(coloured_row 9)" "97m   4" "white row label"
expect_in "$(coloured_row 9)" "93m    1" "yellow 1 after the label"
expect_in "$(coloured_row 9)" "97m   0   0   0" "white zeros"
bar=$(coloured_row 25)
expect_in "$bar" "47m" "light grey key bar"
expect_in "$bar" "31m              ↓                 →" "red arrows (after the grey blank in column 1)"
expect_in "$bar" "30modulus" "black words"
expect_eq "$(row 25)" "               ↓                 →                     Modulus         Esc" "key bar at the top"

tmux_keys Down
tmux_wait '^  20    1   0   0   0   1   0   0   0   0   0   0   0   0   0   0   0   1   0$'
expect_eq "$(row 5)" "  20    1   0   0   0   1   0   0   0   0   0   0   0   0   0   0   0   1   0" "first row after one Down"
expect_eq "$(row 25)" "      ↑        ↓                 →         Top         Modulus         Esc" "key bar at N = 20"

tmux_keys Right
tmux_wait '^    k  18  19  20  21  22  23  24  25  26  27  28  29  30  31  32  33  34  35$'
tmux_wait '^  20    0   0   1$'
tmux_wait '^      ↑        ↓        ←        →         Top         Modulus         Esc$'

tmux_keys Left
tmux_wait '^    k   0   1   2   3'
tmux_keys Up
tmux_wait '^   0    1$'
tmux_wait '^               ↓                 →                     Modulus         Esc$'

tmux_keys Down Down
tmux_wait '^  40    1   0   0   0   0   0   0   0   1'
tmux_keys T
tmux_wait '^   0    1$'

tmux_keys m
tmux_wait '^Enter new modulus m =$'
tmux_wait '^  \(must have 0 < m ≤ 999\)$'
tmux_keys 7 Enter
tmux_wait '^                       BINOMIAL COEFFICIENTS \(MOD 7\)$'
tmux_wait '^   7    1   0   0   0   0   0   0   1$'

tmux_escape_ends_table "$tmp" 'BINOMIAL|Modulus'

echo "ok"
