#!/usr/bin/env bash
# jacobi-table in a real terminal: the page in yellow on blue and the grey key bar
# with red key names; PgDn, PgUp, J, Q and P typed as keys, Down and a stray
# letter ignored; Escape ends with exit code 0 and leaves the terminal as it was,
# with no table left on it.
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/tmux-lib.bash"
tmp=$NT_TMUX_TMP

tmux_start 80 25 "cd $tmp && stty -g > before; NT_PRINTER=$tmp/printer.txt $bin/jacobi-table; echo \"EXIT=\$?\"; stty -g > after; sleep 60"
tmux_wait '^     Enter initial value Q =$'
tmux_wait '^     \(Q odd, 0 < Q < 10\^18\)$'
tmux_keys 4 Enter
tmux_wait '^     Enter initial value Q =$'
tmux_keys 15 Enter
tmux_wait '^                              JACOBI SYMBOL \(P/15\)$'
# Row 5 is P = -90 to -99; the two rows 0 follow row -1.
tmux_wait '^                -9       0   -1   -1    0   -1    0    0    1   -1    0$'
tmux_wait '^                 -       0   -1   -1    0   -1    0    0    1   -1    0$'
tmux_wait '^                         0    1    1    0    1    0    0   -1    1    0$'

# SGR 44 blue background, 93 bright yellow; the bar: 47 light grey, 31 red, 30 black.
title=$(coloured_row 1)
expect_in "$title" "44m" "blue background of the title row"
expect_in "$title" "93m" "yellow title"
bar=$(coloured_row 25)
expect_in "$bar" "47m" "light grey key bar"
expect_in "$bar" "31m   PgUp" "red key names"
expect_in "$bar" "30mump" "black words"
expect_eq "$(tmux_screen | sed -n 25p)" "    PgUp          PgDn          Jump          Q          Print          Esc" "key bar"

# PgDn crosses zero: 199 values, to rows 10 to 29; Down (the code of P) and x do nothing.
tmux_keys NPage
tmux_wait '^                10       0   -1    0   -1   -1    0    1    1    0    1$'
tmux_keys Down x
sleep 0.3
expect_eq "$(tmux_screen | sed -n 5p)" "                10       0   -1    0   -1   -1    0    1    1    0    1" "page after ignored keys"
[ -e "$tmp/printer.txt" ] && { echo "FAIL: Down printed"; exit 1; }
tmux_keys PPage
tmux_wait '^                -9       0   -1   -1    0   -1    0    0    1   -1    0$'

tmux_keys j
tmux_wait '^Jump to P =$'
tmux_wait '^  \(-10\^18 < P < 10\^18\)$'
tmux_keys -- -5 Enter
tmux_wait '^                 P       0    1    2    3    4    5    6    7    8    9$'
expect_eq "$(tmux_screen | sed -n 5p)" "                 -       0   -1   -1    0   -1    0    0    1   -1    0" "first row after J -5"

tmux_keys q
tmux_wait '^Enter new Q =$'
tmux_keys 7 Enter
tmux_wait '^                              JACOBI SYMBOL \(P/7\)$'
expect_eq "$(tmux_screen | sed -n 5p)" "                 -       0   -1   -1    1   -1    1    1    0   -1   -1" "first row with Q = 7"

tmux_keys p
tmux_wait_file "$tmp/printer.txt"
tmux_wait '^    PgUp          PgDn          Jump          Q          Print          Esc$'
expect_eq "$(wc -l < "$tmp/printer.txt")" "505" "printed lines (title, heading, 500 rows, empties)"
expect_eq "$(sed -n 1p "$tmp/printer.txt")" "                              JACOBI SYMBOL (P/7)" "printed title"

tmux_escape_ends_table "$tmp" 'JACOBI|PgUp'

echo "ok"
