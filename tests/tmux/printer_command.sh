#!/usr/bin/env bash
# A printer command in a real terminal. What it writes on its standard output
# ("request id is ...", as lp says) and error never lands on the table's screen;
# when it fails, the run-time error report stays on the last screen and the
# first lines of its standard error follow under it, on the restored terminal,
# after the program's name. A slow command: farey-table's message is on the
# screen while the program waits for the command, not only after it.
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/tmux-lib.bash"
tmp=$NT_TMUX_TMP
bar='^      PgUp           PgDn           Jump          Print           Esc$'

# A command that says something and succeeds: the page is as it was.
cat >"$tmp/lp" <<'EOS'
#!/bin/sh
echo "request id is lp-7 (1 file(s))"
echo "lp: a note" >&2
cat >"$(dirname "$0")/printed"
echo done >"$(dirname "$0")/done"
EOS
chmod +x "$tmp/lp"
tmux_start 80 25 "NT_PRINTER='|$tmp/lp' $bin/arith-table; echo \"EXIT=\$?\"; sleep 60"
tmux_wait "$bar"
tmux_keys p
tmux_wait_file "$tmp/done"
expect_eq "$(wc -l <"$tmp/printed")" 506 "lines printed"
sleep 0.3
tmux_screen | grep -Eq 'request id|a note' && { echo "FAIL: the command's output is on the screen"; tmux_screen; exit 1; }
expect_eq "$(tmux_screen | sed -n 23p)" "        20       2          3           0        6             8             42" "row 23"
tmux_keys Escape
tmux_wait '^EXIT=0$'
tmux_screen | grep -Eq 'request id|a note' && { echo "FAIL: the command's output is on the terminal"; tmux_screen; exit 1; }
tmux -L "$NT_TMUX_SOCKET" kill-server

# A command that fails: its first three lines of standard error after the
# report, once the terminal is restored.
cat >"$tmp/lp" <<'EOS'
#!/bin/sh
echo "request id is lp-8"
cat >/dev/null
printf 'lp: The printer or class does not exist.\nsecond\nthird\nfourth\n' >&2
exit 1
EOS
tmux_start 80 25 "NT_PRINTER='|$tmp/lp' $bin/arith-table; echo \"EXIT=\$?\"; sleep 60"
tmux_wait "$bar"
tmux_keys p
tmux_wait '^EXIT=160$'
expected="Runtime error 160 at 0000:0000.
arith-table: printer: lp: The printer or class does not exist.
arith-table: printer: second
arith-table: printer: third
EXIT=160"
expect_eq "$(tmux_screen | sed '/^$/d' | tail -n 5)" "$expected" "the end of the terminal"
tmux_screen | grep -Eq 'request id|fourth' && { echo "FAIL: more of the command on the terminal"; tmux_screen; exit 1; }
tmux -L "$NT_TMUX_SOCKET" kill-server

# farey-table, order 10, and a command that reads nothing for 4 seconds: the
# message is there at once.
tmux_start 80 25 "NT_PRINTER='|sleep 4; cat >/dev/null' $bin/farey-table; echo \"EXIT=\$?\"; sleep 60"
tmux_wait '^where Q =$'
tmux_keys 10 Enter r 1 Enter 3 Enter
tmux_wait 'Print'
tmux_keys p
tmux_wait '^         Sending the entire table to the printer \.\.\.$' 2
tmux_wait 'done\.' 8
tmux_keys Escape
tmux_wait '^EXIT=0$'

echo "ok"
