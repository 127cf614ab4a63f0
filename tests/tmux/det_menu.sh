#!/usr/bin/env bash
# det-menu in a real terminal: the menu black on light grey with the key letters
# in red; A, B (a mistyped entry erased and asked again), C and D typed as keys;
# the matrix drawn between brackets and the result centred under it; Enter
# back to the menu, E ends with exit code 0 and the terminal as it was.
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/tmux-lib.bash"
tmp=$NT_TMUX_TMP

tmux_start 80 25 "cd $tmp && stty -g > before; $bin/det-menu; echo \"EXIT=\$?\"; stty -g > after; sleep 60"
tmux_wait '^                        Calculate det\(A\) \(mod m\)$'
tmux_wait '^                        F    Form altered matrix$'
# SGR 47 light grey background, 30 black, 31 red.
first=$(coloured_row 1)
expect_in "$first" "30m" "black text from the first row"
expect_in "$first" "47m" "light grey background from the first row"
row=$(coloured_row 9)
expect_in "$row" "31mA    A" "red key and initial"
expect_in "$row" "30mssign dimension of matrix" "black rest of the choice"

tmux_keys a
tmux_wait '^                                  n =$'
tmux_keys 2 Enter
tmux_wait '^                        A    Assign dimension of matrix$'
tmux_keys b
tmux_wait '^    Enter a\(1, 1\) =$'
tmux_wait '^The elements of A must have absolute value less than 1,000,000,000\.$'
tmux_keys 1 Enter
tmux_wait '^    Enter a\(1, 2\) =$'
tmux_keys x Enter
sleep 0.3
tmux_wait '^    Enter a\(1, 2\) =$'
tmux_keys -- -2 Enter 3 Enter 4 Enter
tmux_wait '^                                     │  3  4 │$'
tmux_wait '^                        A    Assign dimension of matrix$'
tmux_keys c
tmux_wait '^                   Choose the modulus, m =$'
tmux_keys 7 Enter
tmux_wait '^                        A    Assign dimension of matrix$'
tmux_keys d
tmux_wait '^                               det\(A\) ≡ 3 \(mod 7\)$'
expect_eq "$(tmux_screen | sed -n 2p)" "                                     │  1 -2 │" "first matrix row"
tmux_keys Enter
tmux_wait '^                        A    Assign dimension of matrix$'
tmux_keys E
tmux_wait '^EXIT=0$'
tmux_wait_file "$tmp/after"
expect_eq "$(cat "$tmp/after")" "$(cat "$tmp/before")" "terminal settings after E"
case "$(tmux_screen -e)" in
  *47m*) echo "FAIL: the grey background is left behind"; tmux_screen -e | cat -v; exit 1 ;;
esac

echo "ok"
