#!/usr/bin/env bash
# farey-table in a real terminal: the centre typed as a fraction, the page in
# yellow on blue inside its box, the grey key bar with red key names; PgDn, D
# with its prompt on the grey band, a new order by Q, P, and Escape, which ends
# with exit code 0 and leaves the terminal as it was.
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/tmux-lib.bash"
tmp=$NT_TMUX_TMP

expect_not_in() {
  case "$1" in
    *"$2"*) echo "FAIL: $3: '$2' in: $(printf '%s' "$1" | cat -v)"; exit 1 ;;
  esac
}

tmux_start 80 25 "cd $tmp && stty -g > before; NT_PRINTER=$tmp/printer.txt $bin/farey-table; echo \"EXIT=\$?\"; stty -g > after; sleep 60"
tmux_wait '^where Q =$'
tmux_keys 100 Enter
tmux_wait '^Type "d" for decimal, "r" for rational$'
tmux_keys r
tmux_wait '^Enter x = a/q where a =$'
tmux_keys 1 Enter
tmux_wait '^                    q =$'
tmux_keys 3 Enter
tmux_wait '^                          FAREY FRACTIONS OF ORDER 100$'
# 1/3 in slot 10 (row 12), from 25/76 in slot 1 (row 3) to 24/71 in slot 20 (row 22)
expect_eq "$(tmux_screen | sed -n 12p)" "                ║         1/3      0.333333333333333333       ║" "the centre in slot 10"
expect_eq "$(tmux_screen | sed -n 3p)" "                ║        25/76     0.328947368421052632       ║" "slot 1"
expect_eq "$(tmux_screen | sed -n 22p)" "                ║        24/71     0.338028169014084507       ║" "slot 20"

# Colours: yellow on blue for the title and the box, nothing in white; the key
# bar black and red on light grey (SGR 44 blue background, 93 bright yellow, 97
# bright white, 47 light grey background, 31 red, 30 black).
title=$(coloured_row 1)
expect_in "$title" "44m" "blue background of the title row"
expect_in "$title" "93m" "yellow title"
# (tmux writes a colour only where it changes: the rows after the title keep it.)
page=$(tmux_screen -e | sed -n 1,24p)
expect_not_in "$page" "97m" "white on the page"
expect_not_in "$page" "47m" "grey on the page above the key bar"
bar=$(coloured_row 25)
expect_in "$bar" "47m" "light grey key bar"
expect_in "$bar" "31m    PgUp" "red PgUp"
expect_in "$bar" "30mNew x: " "black words"
expect_in "$bar" "31mD" "red D"
expect_eq "$(tmux_screen | sed -n 25p)" "     PgUp       PgDn       New x: Decimal or Rational       New Q       Esc" "key bar above 46"

# PgDn: the last fraction becomes the first row. (24/71 stands on the page
# before PgDn too: the wait is for the new last row, drawn after the first.)
tmux_keys NPage
tmux_wait '^                ║        34/99     0\.343434343434343434       ║$'
expect_eq "$(tmux_screen | sed -n 3p)" "                ║        24/71     0.338028169014084507       ║" "PgDn keeps one fraction"
expect_eq "$(tmux_screen | sed -n 22p)" "                ║        34/99     0.343434343434343434       ║" "the last row after PgDn"

# D: the prompt on row 25, black on the grey band.
tmux_keys d
tmux_wait '^Center table at the decimal x =$'
prompt=$(coloured_row 25)
expect_in "$prompt" "47m" "the prompt on the grey band"
expect_in "$prompt" "30m" "the prompt in black"
tmux_keys 0.5 Enter
tmux_wait '^                ║         1/2      0\.500000000000000000       ║$'
expect_eq "$(tmux_screen | sed -n 13p)" "                ║         1/2      0.500000000000000000       ║" "x = 0.5: 1/2 in slot 11"

# Q = 7: the whole sequence, 19 fractions, the small key bar; P prints it.
tmux_keys q
tmux_wait '^     Enter new Q =$'
tmux_keys 7 Enter
tmux_wait '^                           FAREY FRACTIONS OF ORDER 7$'
tmux_wait '^             New Q                    Print                     Esc$'
expect_eq "$(tmux_screen | sed -n 21p)" "                ║         1/1    1.000000000000000000         ║" "1/1 on row 21"
tmux_keys p
tmux_wait '^         Sending the entire table to the printer \.\.\. done\.$'
tmux_wait '^             New Q                    Print                     Esc$'
expect_eq "$(wc -l < "$tmp/printer.txt")" "22" "printed lines (title, empty line, 19 fractions, empty line)"
expect_eq "$(sed -n 1p "$tmp/printer.txt")" "                           FAREY FRACTIONS OF ORDER 7" "printed title"

tmux_escape_ends_table "$tmp" 'FAREY|PgUp'

echo "ok"
