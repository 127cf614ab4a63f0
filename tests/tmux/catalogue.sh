#!/usr/bin/env bash
# The catalogue in a real terminal: drawn like the tables, the arrows move the
# choice, Enter runs the program (which asks for its numbers), its last screen
# stays under "Press any key to return to the catalogue", a key brings the
# catalogue back; H shows the help page and Esc returns from it; Esc leaves with
# the terminal as it was. The launcher that runs the programs is a small script
# here, so that no build runs under the test.
set -u
bin=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$(dirname "$0")/tmux-lib.bash"
tmp=$NT_TMUX_TMP

cat >"$tmp/run" <<EOS
#!/bin/sh
exec "$bin/\$1"
EOS
chmod +x "$tmp/run"
catalogue="$bin/../tools/nt-catalogue --data $root/programs --run $tmp/run"

tmux_start 80 25 "stty -g > $tmp/before; $catalogue; echo \"EXIT=\$?\"; stty -g > $tmp/after; sleep 60"
tmux_wait 'NT SUITE .*: THE PROGRAMS'
expect_eq "$(tmux_screen | sed -n 3p)" " Calculators" "row 3 holds the first kind"
expect_eq "$(tmux_screen | sed -n 4p)" "  power-mod           $(cat "$root/programs/power-mod/about")" "row 4"
tmux_wait '^ ↑ ↓ PgUp PgDn choose    Enter run    H or F1 help    Esc leave$'
# The colours of the tables: yellow on blue, the key bar light grey with red keys.
expect_in "$(tmux_screen -e)" "44m" "the page is on blue"
expect_in "$(coloured_row 25)" "47m" "the key bar is light grey"
expect_in "$(coloured_row 25)" "31m" "the key names are red"
# The chosen program stands out: power-mod first, gcd-steps after two Downs.
expect_in "$(coloured_row 4)" "47m" "the chosen row"
tmux_keys Down Down
sleep 0.3
expect_in "$(coloured_row 6)" "47m" "the chosen row after two Downs"
case "$(coloured_row 4)" in *47m*) echo "FAIL: power-mod is still marked"; exit 1 ;; esac
# Its about line in full below the rule.
expect_eq "$(tmux_screen | sed -n 22p)" " $(cat "$root/programs/gcd-steps/about")" "the about line on row 22"
# PgDn moves ten programs on, the list scrolling with it; Home comes back.
tmux_keys NPage
tmux_wait '^  product-walk-3 '
tmux_keys Home
tmux_wait '^ Calculators$'

# H: the help page of the chosen program; Esc back to the list.
tmux_keys Down
sleep 0.2
tmux_keys h
tmux_wait '^ *HELP: gcd-timing$'
tmux_wait 'Esc back to the catalogue$'
tmux_keys Escape
tmux_wait 'NT SUITE .*: THE PROGRAMS'

# Enter: power-mod asks for its numbers, shows the chain, and its last screen
# stays with the line that waits for a key.
tmux_keys Up Enter
tmux_wait '^Will find a\^k \(mod m\) where$'
tmux_keys 3 Enter 5 Enter 7 Enter
tmux_wait '^   3  = 3$'
for _ in 1 2 3 4 5 6 7 8 9; do tmux_keys x; sleep 0.1; done
tmux_wait '^Press any key to return to the catalogue$'
tmux_screen | grep -q '^3  ≡ 5 (mod 7)$' || { echo "FAIL: the result is not left above the line"; tmux_screen; exit 1; }
tmux_keys PageDown
tmux_wait 'NT SUITE .*: THE PROGRAMS'
expect_in "$(coloured_row 4)" "47m" "power-mod is still chosen after it ran"

# Esc leaves: exit code 0, the terminal as it was, no catalogue and no colours left.
tmux_escape_ends_table "$tmp" 'NT SUITE|PgUp PgDn choose'

echo "ok"
