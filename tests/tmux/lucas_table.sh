#!/usr/bin/env bash
# lucas-table in a real terminal: the values where the sequence starts a new
# period stand out in white among the yellow ones. Fibonacci numbers modulo 1000
# have the period 1500: on row 150, F(1500) = 0 and F(1501) = 1 are white, as are
# F(0) and F(1) on row 0; every other value is yellow.
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/tmux-lib.bash"

tmux_start 80 25 "$bin/lucas-table; echo \"EXIT=\$?\"; sleep 60"
tmux_wait '^Choose between U and V:'
tmux_keys u 1 Enter 1 Enter 1000 Enter
tmux_wait '^                      FIBONACCI NUMBERS F\(n\) \(MOD 1000\)$'
# SGR 97 bright white, 93 bright yellow: the label and the first two values
# white, then yellow from the third value on.
expect_in "$(coloured_row 5)" $'\e[97m     0\e[93m  \e[97m      0      1\e[93m      1      2' "row 0"
expect_in "$(coloured_row 7)" $'\e[97m     1\e[93m       55     89' "row 1, all yellow"

tmux_keys n
tmux_wait '^Enter new initial point n =$'
tmux_keys 1500 Enter
tmux_wait '^   150        0      1      1      2      3      5      8     13     21     34$'
expect_in "$(coloured_row 5)" $'\e[97m   150\e[93m  \e[97m      0      1\e[93m      1      2' "row 150"
expect_in "$(coloured_row 7)" $'\e[97m   151\e[93m       55     89' "row 151, all yellow"

tmux_keys Escape
tmux_wait '^EXIT=0$'
echo "ok"
