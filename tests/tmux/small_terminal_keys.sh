#!/usr/bin/env bash
# A terminal made too small while a program waits for a key: the notice fits
# the terminal (at 60 x 20 on two centred lines, at 20 x 5 on four, the sizes
# never split), and the keys typed while it stands act as soon as the terminal
# is large enough again, in the order typed, before any later key: no key is
# needed to wake them.
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/tmux-lib.bash"
resize() { tmux -L "$NT_TMUX_SOCKET" resize-window -t t -x "$1" -y "$2"; }

# rows FIRST LAST: the pane's rows FIRST to LAST, trailing blanks dropped.
rows() { tmux_screen | sed -n "$1,$2p" | sed 's/ *$//'; }

# Typing a number: "1" while small, "2" after; the entry reads 12.
tmux_start 80 25 "$bin/power-mod; echo \"EXIT=\$?\"; sleep 60"
tmux_wait '^    a =$'
resize 60 20
tmux_wait 'this one is 60 × 20'
# Rows 10 and 11 of 20, each line centred in 60 columns, nothing else.
expect_eq "$(rows 10 11)" "       NT Suite needs a terminal of at least 80 × 25;
                    this one is 60 × 20" "the notice at 60 x 20"
expect_eq "$(tmux_screen | grep -c .)" 2 "lines on the screen at 60 x 20"
tmux_keys 1
sleep 0.3
resize 20 5
tmux_wait 'this one is 20 × 5'
expect_eq "$(rows 1 4)" "  NT Suite needs a
terminal of at least
      80 × 25;
 this one is 20 × 5" "the notice at 20 x 5"
resize 80 25
tmux_wait '^    a = 1$'
tmux_keys 2
tmux_wait '^    a = 12$'
tmux -L "$NT_TMUX_SOCKET" kill-server

# At a pause: a Space typed while small answers it once the terminal is large
# again, and the next Space answers the next pause, one step each.
tmux_start 80 25 "$bin/power-mod 3 5 7; echo \"EXIT=\$?\"; sleep 60"
tmux_wait 'Press any key to continue \.\.\.'
resize 60 20
tmux_wait 'this one is 60 × 20'
tmux_keys Space
sleep 0.3
resize 80 25
tmux_wait '^      = \(3²\) ∙3$'
tmux_keys Space
tmux_wait '^      ≡ 2 ∙3 \(mod 7\)$'
sleep 0.5
expect_eq "$(tmux_screen | grep -c '^      = 2   ∙3$')" 0 "steps after two Spaces"
tmux -L "$NT_TMUX_SOCKET" kill-server

# A table: two PgDn typed while small page twice at once; an arrow among them
# does nothing.
tmux_start 80 25 "$bin/arith-table; echo \"EXIT=\$?\"; sleep 60"
tmux_wait '^         1       0          0           1        1             1              1$'
resize 60 20
tmux_wait 'this one is 60 × 20'
tmux_keys NPage
tmux_keys -l $'\e[B'
tmux_keys NPage
sleep 0.3
resize 80 25
tmux_wait '^        41 '
tmux_screen | grep -q '^EXIT=' && { echo "FAIL: the table ended"; tmux_screen; exit 1; }
tmux_keys Escape
tmux_wait '^EXIT=0$'

echo "ok"
