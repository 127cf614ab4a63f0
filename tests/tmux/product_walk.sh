#!/usr/bin/env bash
# product-walk-1 in a real terminal: the first pause comes before any number is
# read, the numbers are typed at their prompts, and the pauses are answered by
# Space, PgDn and an arrow like any key; at the end the terminal is restored and
# the last screen, with the closing line, stays on it.
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/tmux-lib.bash"
tmp=$NT_TMUX_TMP

tmux_start 80 25 "stty -g > $tmp/before; $bin/product-walk-1; echo \"EXIT=\$?\"; stty -g > $tmp/after; sleep 60"
tmux_wait '^     methods, as demonstrated in product-walk-3\.$'
tmux_wait 'Press any key to continue \.\.\.'
tmux_screen | grep -q 'where d =' && { echo "FAIL: d is asked before the first pause is answered"; exit 1; }
tmux_keys Space
tmux_wait '^where d =$'
tmux_wait '^1 ≤ d ≤ 9$'
tmux_keys 1 Enter
tmux_wait '^  │a│ ≤ 100$'
tmux_keys 1 0 Enter 7 Enter 2 5 Enter
tmux_wait "^b ≡ b' \(mod m\)   7 ≡ 7 \(mod 25\)\.$"
tmux_wait 'Press any key to continue \.\.\.'
tmux_screen | grep -q 'We now continue' && { echo "FAIL: the walk went on before the pause was answered"; exit 1; }
tmux_keys NPage
tmux_wait '^We seek to evaluate a\*b \+ s \(mod m\), where initially s = 0\.$'
tmux_wait 'Press any key to continue \.\.\.'
tmux_keys Down
tmux_wait "^a = a'\*g \+ r    10 = 2\*4 \+ 2$"
# The ten pauses left, one key each.
for _ in 1 2 3 4 5 6 7 8 9 10; do
  tmux_wait 'Press any key to continue \.\.\.'
  tmux_keys Space
  sleep 0.1
done
tmux_wait '^EXIT=0$'
tmux_wait_file "$tmp/after"
expect_eq "$(cat "$tmp/after")" "$(cat "$tmp/before")" "terminal settings after the run"
tmux_screen | grep -q '^10\*7 ≡ 20 (mod 25)$' || { echo "FAIL: the closing line is not left on the terminal"; tmux_screen; exit 1; }
tmux_screen | grep -q "^Since a' = 0, s' is the desired number:$" || { echo "FAIL: the last screen is not left on the terminal"; tmux_screen; exit 1; }
tmux_screen | grep -q 'Press any key' && { echo "FAIL: a pause message was left behind"; exit 1; }

echo "ok"
