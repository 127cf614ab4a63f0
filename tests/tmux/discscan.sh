#!/usr/bin/env bash
# discscan in a real terminal: the start-up text and the entry with its two hint
# lines; the page in yellow on blue with the grey key bar and red key names;
# PgDn and PgUp paging the 41 forms of -1151, the key bar offering only what can
# be done; d with a new discriminant at row 23, p printing; Escape ends with exit
# code 0 and leaves the terminal as it was, with no table left on it.
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/tmux-lib.bash"
tmp=$NT_TMUX_TMP

# Row N of the pane with its colours as escape sequences.
row() { tmux_screen | sed -n "$1p"; }

tmux_start 80 25 "cd $tmp && stty -g > before; NT_PRINTER=$tmp/printer.txt $bin/discscan; echo \"EXIT=\$?\"; stty -g > after; sleep 60"
tmux_wait '^                                   DISCSCAN$'
tmux_wait '^     Enter discriminant, d =$'
expect_eq "$(row 23)" "        (Must have 0 < │d│ ≤ 1000000000," "first hint line"
expect_eq "$(row 24)" "         d ≡ 0 or 1 (mod 4), d  not a square.)" "second hint line"

# A refused entry is erased in place; the hints stay.
tmux_keys 6 Enter
sleep 0.3
expect_eq "$(row 22)" "     Enter discriminant, d =" "6 (2 mod 4) erased"
expect_eq "$(row 23)" "        (Must have 0 < │d│ ≤ 1000000000," "hint kept after a refusal"
tmux_keys -- -1151 Enter
tmux_wait '^     REDUCED POSITIVE DEFINITE BINARY QUADRATIC FORMS OF DISCRIMINANT -1151$'
tmux_wait '^                     h\(-1151\) = 41          H\(-1151\) = 41$'
tmux_wait '^    1         1        288      1           2         1        144      1$'

# Colours: yellow on blue, the key bar black and red on light grey (SGR 44 blue
# background, 93 bright yellow, 47 light grey background, 31 red, 30 black).
title=$(coloured_row 1)
expect_in "$title" "44m" "blue background of the title row"
expect_in "$title" "93m" "yellow title"
bar=$(coloured_row 25)
expect_in "$bar" "47m" "light grey key bar"
expect_in "$bar" "31m" "red key names"
expect_in "$bar" "30mrint" "black words"
expect_eq "$(row 25)" "                       PgDn            d            Print            Esc" "key bar on the first page"

# PgDn: forms 2 to 41 (N - 39 = 2), PgUp offered, PgDn not; PgDn again does nothing.
tmux_keys NPage
tmux_wait '^    2         1        144      1           2        -1        144      1$'
tmux_wait '^       PgUp                            d            Print            Esc$'
tmux_keys NPage
sleep 0.3
expect_eq "$(row 5)" "    2         1        144      1           2        -1        144      1" "PgDn on the last page"
tmux_keys PPage
tmux_wait '^    1         1        288      1           2         1        144      1$'

# d: a new discriminant asked at row 23 with the hints on rows 24 and 25.
tmux_keys d
tmux_wait '^ Enter new discriminant, d =$'
expect_eq "$(row 25)" "         d ≡ 0 or 1 (mod 4), d  not a square.)" "hint on row 25"
tmux_keys 5 Enter
tmux_wait '^          REDUCED INDEFINITE BINARY QUADRATIC FORMS OF DISCRIMINANT 5$'
tmux_wait '^              There are 2 reduced forms, both of them primitive\.$'
tmux_wait '^    1         1         -1      1          -1         1          1      1$'

tmux_keys p
tmux_wait_file "$tmp/printer.txt"
sleep 0.3
expect_eq "$(wc -l < "$tmp/printer.txt")" "6" "printed lines (title, count, line on equivalence, heading, a form line, empty)"
expect_eq "$(sed -n 5p "$tmp/printer.txt")" "    1         1         -1      1          -1         1          1      1" "printed forms"
tmux_wait '^                                       d            Print            Esc$'

tmux_escape_ends_table "$tmp" 'REDUCED|PgUp|Print'

echo "ok"
