#!/usr/bin/env bash
# A terminal smaller than 80 x 25: one centred line says so and the program
# waits; a key typed meanwhile is kept; once the terminal is enlarged the screen
# is drawn as it stands and the program goes on. Made smaller again, the line
# comes back; Ctrl-C ends the program and restores the terminal.
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/tmux-lib.bash"
tmp=$NT_TMUX_TMP
resize() { tmux -L "$NT_TMUX_SOCKET" resize-window -t t -x "$1" -y "$2"; }

tmux_start 70 20 "stty -g > $tmp/before; $bin/power-mod 3 5 7; echo \"EXIT=\$?\"; stty -g > $tmp/after; sleep 60"
# (70 - 66) div 2 = 2 blanks before the 66 characters of the line, on row 11.
tmux_wait '^  NT Suite needs a terminal of at least 80 × 25; this one is 70 × 20$'
expect_eq "$(tmux_screen | sed -n 11p)" "  NT Suite needs a terminal of at least 80 × 25; this one is 70 × 20" "the notice on row 11"
expect_eq "$(tmux_screen | grep -c .)" 1 "lines on the screen while it is too small"
# A key typed now answers the first pause once the program can go on.
tmux_keys x
sleep 0.3
resize 80 25
tmux_wait '^      = \(3²\) ∙3$'
expect_eq "$(tmux_screen | sed -n 1p)" "    5    2∙2+1" "row 1 after the terminal was enlarged"
tmux_wait 'Press any key to continue \.\.\.'

# Narrower again, one column short: the notice with the new size.
resize 79 25
tmux_wait 'NT Suite needs a terminal of at least 80 × 25; this one is 79 × 25$'
resize 80 25
tmux_wait '^      = \(3²\) ∙3$'

# Ctrl-C while the notice stands ends the program: exit code 130, terminal restored.
resize 70 10
tmux_wait 'this one is 70 × 10'
tmux_keys C-c
resize 80 25
tmux_wait '^EXIT=130$'
tmux_wait_file "$tmp/after"
expect_eq "$(cat "$tmp/after")" "$(cat "$tmp/before")" "terminal settings after Ctrl-C"

echo "ok"
