#!/usr/bin/env bash
# certify in a real terminal: a key pressed during the factoring of p - 1 brings
# up the interruption dialog; C erases it and the factoring goes on; S asks for
# a prime factor, refuses one that is not prime and takes the right one; Q ends
# the program with the dialog left on the terminal. The pause of the cube-root
# proof stops after "Conclusion: " when that row is below row 12.
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/tmux-lib.bash"

# p = 2q + 1 with q = 499999999999999931 prime: the trial division of q runs to
# its square root, a few tenths of a second.
p=999999999999999863
q=499999999999999931

row() { tmux_screen | sed -n "$1p"; }

# A key typed before the factoring begins is dropped at its start, so the
# interrupting key comes once the factoring has visibly begun (the proof for
# q = 2 is on the screen), and again every few hundredths of a second until the
# dialog shows: the factoring is short. Keys that arrive while the dialog waits
# are not among its choices and are ignored.
interrupt_factoring() {
  tmux_wait '^Since q = 2 is prime, q║\(p - 1\),$'
  local i
  for ((i = 0; i < 200; i++)); do
    tmux_keys x
    sleep 0.02
    tmux_screen | grep -q '^Choose an alternative:$' && return 0
  done
  echo "FAIL: no key interrupted the factoring"
  tmux_screen
  exit 1
}

dialog_shown() {
  tmux_wait '^Choose an alternative:$'
  tmux_wait "^Attempt to factor 999999999999999862 interrupted\.\$"
  tmux_wait "^Partial result: 999999999999999862 = 2∙$q\$"
  tmux_wait '^entirely of primes ≤ [0-9]+$'
  tmux_wait '^     C  --  Continue$'
  tmux_wait "^     S  --  Supply a prime divisor of $q\$"
  tmux_wait '^     Q  --  Quit$'
}

# C: the dialog goes, the factoring ends by itself and proves p prime.
tmux_start 80 25 "$bin/certify; echo \"EXIT=\$?\"; sleep 60"
tmux_wait '^Will prove that a given number p is prime\.$'
tmux_wait '^Enter putative prime, p =$'
tmux_keys "$p" Enter
interrupt_factoring
dialog_shown
expect_eq "$(row 3)" "Since q = 2 is prime, q║(p - 1)," "the proof for q = 2 above the dialog"
expect_eq "$(row 6)" "Attempt to factor 999999999999999862 interrupted." "the dialog under it"
tmux_keys n c
tmux_wait "^Since q = $q is prime, q║\(p - 1\),\$"
tmux_wait '^because 999999999999999862 > Sqrt\(999999999999999863\)\.$'
tmux_wait '^EXIT=0$'
expect_eq "$(row 6)" "Since q = $q is prime, q║(p - 1)," "the proof where the dialog stood"
tmux_screen | grep -q 'Choose an alternative' && { echo "FAIL: the dialog was left after C"; tmux_screen; exit 1; }
tmux -L "$NT_TMUX_SOCKET" kill-server

# S: 6 is refused with a line under the entry, q is taken and proves p prime.
tmux_start 80 25 "$bin/certify; echo \"EXIT=\$?\"; sleep 60"
tmux_wait '^Enter putative prime, p =$'
tmux_keys "$p" Enter
interrupt_factoring
dialog_shown
tmux_keys S
tmux_wait "^Enter a prime factor of $q\.\$"
tmux_wait '^This number MUST be prime\.$'
tmux_wait '^p1 =$'
tmux_keys 6 Enter
tmux_wait '^6 is not a prime\.$'
tmux_wait '^p1 =$'
tmux_keys "$q" Enter
tmux_wait "^Since q = $q is prime, q║\(p - 1\),\$"
tmux_wait '^Conclusion: 999999999999999863 is PRIME$'
tmux_wait '^EXIT=0$'
tmux_screen | grep -q 'is not a prime' && { echo "FAIL: the refusal line was left"; tmux_screen; exit 1; }
tmux -L "$NT_TMUX_SOCKET" kill-server

# Q: the program ends, the dialog stays on the terminal.
tmux_start 80 25 "$bin/certify; echo \"EXIT=\$?\"; sleep 60"
tmux_wait '^Enter putative prime, p =$'
tmux_keys "$p" Enter
interrupt_factoring
dialog_shown
tmux_keys q
tmux_wait '^EXIT=0$'
tmux_screen | grep -q '^     Q  --  Quit$' || { echo "FAIL: the dialog is not left on the terminal"; tmux_screen; exit 1; }
tmux -L "$NT_TMUX_SOCKET" kill-server

# The cube-root proof of 1000099 (F = 198): "Conclusion: " on row 13, then the
# pause; a key lets the proof go on from there on the same row.
tmux_start 80 25 "$bin/certify 1000099; echo \"EXIT=\$?\"; sleep 60"
tmux_wait 'Press any key to continue \.\.\.'
expect_eq "$(row 13)" "Conclusion:" "the row before the pause"
expect_eq "$(row 25)" "                         Press any key to continue ..." "the pause on row 25"
tmux_keys Enter
tmux_wait '^Conclusion: 1000099 is PRIME$'
tmux_wait '^which is not a perfect square\.$'
tmux_wait '^EXIT=0$'

echo "ok"
