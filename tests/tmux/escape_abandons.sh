#!/usr/bin/env bash
# Esc at a prompt opened from a table's or menu's key abandons it in a real
# terminal and leaves the table or menu as it was: farey-table's Q (after a
# refused order), arith-table's J with a number half typed, det-menu's C; Esc
# then at the table itself still ends the program.
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/tmux-lib.bash"
tmp=$NT_TMUX_TMP

# farey-table, order 100 centred at 1/3.
tmux_start 80 25 "$bin/farey-table; echo \"EXIT=\$?\"; sleep 60"
tmux_wait '^where Q =$'
tmux_keys 100 Enter r
tmux_wait '^Enter x = a/q where a =$'
tmux_keys 1 Enter 3 Enter
tmux_wait '^                          FAREY FRACTIONS OF ORDER 100$'
before=$(tmux_screen)
tmux_keys q
tmux_wait '^     Enter new Q =$'
tmux_keys 0 Enter
tmux_wait '^0 < Q < 1000000000$'
tmux_keys Escape
tmux_wait 'New Q +Esc$'
sleep 0.3
expect_eq "$(tmux_screen)" "$before" "the page after Esc at Q"
tmux_keys Escape
tmux_wait '^EXIT=0$'
tmux -L "$NT_TMUX_SOCKET" kill-server

# arith-table: PgDn to n = 21, J with 99 typed, then Esc.
tmux_start 80 25 "$bin/arith-table; echo \"EXIT=\$?\"; sleep 60"
tmux_wait 'Print +Esc$'
tmux_keys NPage
tmux_wait '^ +21 +2 +2 +1 +4 +12 +32$'
before=$(tmux_screen)
tmux_keys j
tmux_wait '^Jump to n =$'
tmux_keys 99
tmux_wait '^Jump to n = 99$'
tmux_keys Escape
tmux_wait 'Print +Esc$'
sleep 0.3
expect_eq "$(tmux_screen)" "$before" "the page after Esc at J"
tmux_keys Escape
tmux_wait '^EXIT=0$'
tmux -L "$NT_TMUX_SOCKET" kill-server

# det-menu: C with 5, then C again, Esc: the modulus stays 5.
tmux_start 80 25 "$bin/det-menu; echo \"EXIT=\$?\"; sleep 60"
tmux_wait 'F    Form altered matrix$'
tmux_keys c
tmux_wait '^ +Choose the modulus, m =$'
tmux_keys 5 Enter
tmux_wait 'F    Form altered matrix$'
tmux_keys c
tmux_wait '^ +Current modulus is m = 5\.$'
tmux_keys 8 Escape
tmux_wait 'F    Form altered matrix$'
tmux_keys c
tmux_wait '^ +Current modulus is m = 5\.$'
tmux_keys Escape
tmux_wait 'F    Form altered matrix$'
tmux_keys e
tmux_wait '^EXIT=0$'

echo "ok"
