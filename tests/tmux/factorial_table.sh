#!/usr/bin/env bash
# factorial-table in a real terminal: the page in yellow on blue with white
# headings and the grey key bar with red key names; PgDn, J, M and P typed as
# keys; Escape ends with exit code 0 and leaves the terminal as it was, with no
# table left on it.
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/tmux-lib.bash"
tmp=$NT_TMUX_TMP

tmux_start 80 25 "cd $tmp && stty -g > before; NT_PRINTER=$tmp/printer.txt $bin/factorial-table; echo \"EXIT=\$?\"; stty -g > after; sleep 60"
tmux_wait '^          Enter m =$'
tmux_keys 7 Enter
tmux_wait '^                              FACTORIALS \(MOD 7\)$'
tmux_wait '^     0        1      1      2      6      3      1      6      0      0      0$'

# Colours: yellow on blue, white heading and labels, the key bar black and red on
# light grey (SGR 44 blue background, 93 bright yellow, 97 bright white, 47 light
# grey background, 31 red, 30 black).
title=$(coloured_row 1)
expect_in "$title" "44m" "blue background of the title row"
expect_in "$title" "93m" "yellow title"
expect_in "$(coloured_row 3)" "97m" "white heading"
bar=$(coloured_row 25)
expect_in "$bar" "47m" "light grey key bar"
expect_in "$bar" "31m   PgUp" "red key names"
expect_in "$bar" "30mump" "black words"
expect_eq "$(tmux_screen | sed -n 25p)" "    PgUp         PgDn         Jump         Modulus         Print         Esc" "key bar"

tmux_keys NPage
tmux_wait '^    10        0      0      0      0      0      0      0      0      0      0$'
tmux_screen | grep -q '^     0  ' && { echo "FAIL: row 0 still shown after PgDn"; exit 1; }

tmux_keys j
tmux_wait '^Jump to row j =$'
tmux_wait '^0 ≤ j ≤ 1000$'
tmux_keys 1000 Enter
tmux_wait '^  1009        0      0      0      0      0      0      0      0      0      0$'

tmux_keys m
tmux_wait '^Enter new modulus m =$'
tmux_keys 999983 Enter
tmux_wait '^                           FACTORIALS \(MOD 999983\)$'
tmux_wait '^  1009   424533  35331 566504 822061  24800 360250 145829 460437 571859 302216$'

tmux_keys p
tmux_wait '^Sending j! \(mod 999983\) to the printer, for 0 ≤ j ≤ 599 \.\.\. done\.$'
tmux_wait '^    PgUp         PgDn         Jump         Modulus         Print         Esc$'
tmux_wait '^  1009   424533' 1
expect_eq "$(wc -l < "$tmp/printer.txt")" "65" "printed lines (title, heading, 60 rows, empties)"
expect_eq "$(sed -n 1p "$tmp/printer.txt")" "                            FACTORIALS (MOD 999983)" "printed title"

tmux_escape_ends_table "$tmp" 'FACTORIALS|PgUp'

echo "ok"
