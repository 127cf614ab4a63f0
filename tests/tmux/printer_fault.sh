#!/usr/bin/env bash
# A printer fault in a real terminal: a printer command that has ended (it never
# reads) makes P end the program with run-time error 160 and exit code 160, never
# a kill by SIGPIPE, and the terminal's settings (stty -a) are as they were
# before the program started, with the report left visible on its own row. Once
# for arith-table (a message before the print-out) and once for euclid-table
# (none).
set -u
bin=$(cd "$1" && pwd)
. "$(dirname "$0")/tmux-lib.bash"
tmp=$NT_TMUX_TMP

run() {  # run PROGRAM READY-PATTERN KEYS...: the program up to its page, then KEYS and P
  local program=$1 ready=$2
  shift 2
  rm -f "$tmp/before" "$tmp/after"
  tmux_start 80 25 "cd $tmp && stty -a > before; NT_PRINTER='|true' $bin/$program; echo \"EXIT=\$?\"; stty -a > after; sleep 60"
  local key
  for key in "$@"; do tmux_keys "$key"; done
  tmux_wait "$ready"
  tmux_keys p
  tmux_wait '^EXIT=160$'
  tmux_wait_file "$tmp/after"
  expect_eq "$(cat "$tmp/after")" "$(cat "$tmp/before")" "$program: terminal settings (stty -a) after the printer fault"
  tmux_wait '^Runtime error 160 at 0000:0000\.$' 1
  tmux -L "$NT_TMUX_SOCKET" kill-server
}

run arith-table '^      PgUp           PgDn           Jump          Print           Esc$'
run euclid-table '^         b                  c                 Print                 Esc$' 240 Enter 46 Enter

echo "ok"
