#!/usr/bin/env bash
# lucas-doubling in a real terminal: the choice prompt refuses keys that are not
# offered (a letter of the other pair, an arrow key) and takes the letter in
# either case; every pause shows its message on row 25 and waits for a key; the
# raised exponents stand on the row above their formula; at the end the
# terminal is restored with the last screen left visible. Then the typed path:
# the hint under each prompt, Backspace, and the U/V choice.
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/tmux-lib.bash"
tmp=$NT_TMUX_TMP

pause_row() { tmux_screen | sed -n 25p; }
expect_pause() {
  expect_eq "$(pause_row)" "                         Press any key to continue ..." "the pause message on row 25"
}

tmux_start 80 25 "stty -g > $tmp/before; $bin/lucas-doubling 10 100; echo \"EXIT=\$?\"; stty -g > $tmp/after; sleep 60"
tmux_wait '^Choose between F\(n\) and L\(n\) :'
tmux_keys u Up v
sleep 0.3
expect_eq "$(tmux_screen | sed -n 1p)" "Choose between F(n) and L(n) :" "the prompt after refused keys"
tmux_keys l
tmux_wait '^Choose between F\(n\) and L\(n\) : L$'
tmux_wait '^        = 1010 \(binary\)$'
tmux_wait 'Press any key to continue'
expect_pause
tmux_keys NPage
tmux_wait '^   L\(1\) = 1\.$'
expect_pause
tmux_keys Down
tmux_wait '^         ≡ 3 \(mod 100\)\.$'
# The exponent 0 of (-1) stands on the row above its formula, after its ")".
row=$(tmux_screen | grep -n '^   L(1) = L(0)L(1) - (-1)$' | cut -d: -f1)
[ -n "$row" ] || { echo "FAIL: no double-with-sidestep formula"; tmux_screen; exit 1; }
expect_eq "$(tmux_screen | sed -n "$((row - 1))p")" "                         0" "the raised exponent"
expect_pause
tmux_keys x
tmux_wait '^         ≡ 4 \(mod 100\)\.$'
tmux_keys x
tmux_wait '^          ≡ 18 \(mod 100\)\.$'
tmux_keys x
tmux_wait '^dispense with L\(k\+1\) and L\(2k\+1\)\.$'
expect_pause
tmux_keys Enter
tmux_wait '^           ≡ 23 \(mod 100\)\.$'
expect_pause
tmux_keys x
tmux_wait '^EXIT=0$'
tmux_wait_file "$tmp/after"
expect_eq "$(cat "$tmp/after")" "$(cat "$tmp/before")" "terminal settings after the run"
tmux_screen | grep -q '^   L(10) ≡ 23 (mod 100)\.$' || { echo "FAIL: the result line is not left on the terminal"; tmux_screen; exit 1; }
tmux_screen | grep -q 'Press any key' && { echo "FAIL: a pause message was left behind"; exit 1; }
tmux -L "$NT_TMUX_SOCKET" kill-server

# Typed values.
tmux_start 80 25 "$bin/lucas-doubling; echo \"EXIT=\$?\"; sleep 60"
tmux_wait '^Enter index n = $|^Enter index n =$'
tmux_wait '^where 2 ≤ n ≤ 1000000000000000000$'
tmux_keys 1 Enter
sleep 0.3
expect_eq "$(tmux_screen | sed -n 5p)" "Enter index n =" "a refused n is erased"
tmux_keys 2 9 BSpace Enter
tmux_wait '^Enter parameter a ='
tmux_wait '^       where │a│ ≤ 1000000000000000000$'
tmux_keys 3 Enter 5 Enter 7 Enter
tmux_wait '^Choose between U\(n\) and V\(n\) :'
tmux_screen | grep -q 'where 1 ≤ m' && { echo "FAIL: the hint of m was not cleared"; tmux_screen; exit 1; }
tmux_keys f v
tmux_wait '^Choose between U\(n\) and V\(n\) : V$'
# Five pauses: the introduction, the starting values, the double with
# sidestep, "It remains to double the index" and the single doubling.
for _ in 1 2 3 4; do tmux_keys x; sleep 0.1; done
sleep 0.3
tmux_screen | grep -q "^EXIT=" && { echo "FAIL: the walk ended before its last pause"; exit 1; }
expect_pause
tmux_keys x
tmux_wait '^EXIT=0$'
tmux_screen | grep -q '^with a = 3 and b = 5\.$' || { echo "FAIL: no closing line"; tmux_screen; exit 1; }

echo "ok"
