#!/usr/bin/env bash
# Keys typed ahead never abort a computation in a terminal: a key counts as an
# interruption only when it was pressed after the factoring began. order-walk
# typed "2, 7, 5" with a double Return: 5 is no multiple of the order, so 7 is
# factored for phi(7), and the second Return, typed before that, is dropped: the
# walk goes on to the order. certify with a double Return after p proves p
# prime without the interruption dialog.
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/tmux-lib.bash"

tmux_start 80 25 "$bin/order-walk; echo \"EXIT=\$?\"; sleep 60"
tmux_wait '^Will calculate the order of a \(mod m\) where'
tmux_keys 2 Enter 7 Enter 5 Enter Enter
tmux_wait '^φ\(7\) = 6\.$'
tmux_wait 'Press any key to continue \.\.\.'
tmux_screen | grep -q 'interrupted' && { echo "FAIL: the factoring was interrupted"; tmux_screen; exit 1; }
for _ in 1 2 3 4 5 6 7 8; do tmux_keys x; sleep 0.1; done
tmux_wait '^The order of 2 \(mod 7\) is 3\.$'
tmux_wait '^EXIT=0$'
tmux -L "$NT_TMUX_SOCKET" kill-server

tmux_start 80 25 "$bin/certify; echo \"EXIT=\$?\"; sleep 60"
tmux_wait '^Enter putative prime, p =$'
tmux_keys 999999999999999863 Enter Enter
tmux_wait '^EXIT=0$'
tmux_wait '^because 999999999999999862 > Sqrt\(999999999999999863\)\.$'
tmux_screen | grep -q 'Choose an alternative' && { echo "FAIL: the dialog came up"; tmux_screen; exit 1; }

echo "ok"
