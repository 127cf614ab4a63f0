#!/usr/bin/env bash
# Results never vanish in a real terminal: det-walk and diophantine-system end
# right after their result, without a silent wait for Return and without
# clearing, so the result stays on the terminal after it is restored; the
# terminal settings are as they were.
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/tmux-lib.bash"
tmp=$NT_TMUX_TMP

# det-walk: m = 7, A = (2 -3; 10 5); every step waits for Return.
tmux_start 80 25 "stty -g > $tmp/before; $bin/det-walk; echo \"EXIT=\$?\"; stty -g > $tmp/after; sleep 60"
tmux_wait '^Calculate det\(A\) \(mod m\) where m =$'
tmux_keys 7 Enter 2 Enter 2 Enter
tmux_keys -- -3 Enter
tmux_keys 10 Enter 5 Enter
tmux_wait 'Press <Return> to continue'
for _ in $(seq 40); do
  tmux_screen | grep -q '^EXIT=' && break
  tmux_keys Enter
  sleep 0.15
done
tmux_wait '^EXIT=0$'
tmux_wait_file "$tmp/after"
expect_eq "$(cat "$tmp/after")" "$(cat "$tmp/before")" "terminal settings after det-walk"
tmux_screen | grep -q '^det(A) ≡ 5 (mod 7)\.$' || { echo "FAIL: det-walk's result is gone"; tmux_screen; exit 1; }
tmux_screen | grep -q '^    │   2  -3 │$' || { echo "FAIL: the matrix is gone"; tmux_screen; exit 1; }
tmux -L "$NT_TMUX_SOCKET" kill-server

# diophantine-system: 6x1 + 10x2 = 4 without the steps shown.
rm -f "$tmp/before" "$tmp/after"
tmux_start 80 25 "stty -g > $tmp/before; $bin/diophantine-system; echo \"EXIT=\$?\"; stty -g > $tmp/after; sleep 60"
tmux_wait '^m =$'
tmux_keys 1 Enter 2 Enter 6 Enter 10 Enter 4 Enter
tmux_wait 'Display calculation as it is performed\? \(y or n\)'
tmux_keys n
tmux_wait '^EXIT=0$'
tmux_wait_file "$tmp/after"
expect_eq "$(cat "$tmp/after")" "$(cat "$tmp/before")" "terminal settings after diophantine-system"
for line in 'The given system has infinitely many integral solutions, namely' 'x1 = 4 + -5k' 'x2 = -2 + 3k' \
  'where k runs over all integral values.'; do
  tmux_screen | grep -qxF "$line" || { echo "FAIL: '$line' is gone"; tmux_screen; exit 1; }
done

echo "ok"
