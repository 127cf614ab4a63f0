#!/usr/bin/env bash
# The cursor keys in both of their forms, "ESC [ B" (what a terminal sends before
# a program puts it in keypad mode, so every key typed while a program builds or
# starts) and "ESC O B" (keypad mode), typed ahead and typed later: each is one
# key, never Escape followed by "[" and "B". In the catalogue (Down, End, Home),
# a table (Down does nothing there, PgDn pages) and a walkthrough (each arrow
# answers one pause). And an escape sequence that arrives in two parts, 60 ms
# apart (a slow link), is still one key; ESCDELAY sets how long the rest is
# waited for.
set -u
bin=$(cd "$1" && pwd)
root=$(cd "$(dirname "$0")/../.." && pwd)
. "$(dirname "$0")/tmux-lib.bash"
tmp=$NT_TMUX_TMP

# raw BYTES...: sends the bytes as the terminal would, whatever mode the pane is in.
# (Bytes typed while the shell still runs are echoed, and the line after the
# program, "EXIT=0", comes over that echo: it is matched by its start.)
raw() { tmux_keys -l "$@"; }

# A table: Down in both forms typed while the program starts, then PgDn.
tmux_start 80 25 "sleep 1; $bin/arith-table; echo \"EXIT=\$?\"; sleep 60"
raw $'\e[B'
raw $'\eOB'
raw $'\e[6~'
tmux_wait '^        21       2          2           1        4            12             32$'
# Once it runs (keypad mode), both forms again, and PgDn.
raw $'\e[B'
raw $'\eOB'
raw $'\e[6~'
tmux_wait '^        41 '
sleep 0.3
tmux_screen | grep -q '^EXIT=' && { echo "FAIL: an arrow ended the table"; tmux_screen; exit 1; }
tmux_keys Escape
tmux_wait '^EXIT=0'
tmux -L "$NT_TMUX_SOCKET" kill-server

# A walkthrough: two arrows typed ahead answer two pauses, no more.
tmux_start 80 25 "sleep 1; $bin/power-mod 3 5 7; echo \"EXIT=\$?\"; sleep 60"
raw $'\e[B'
raw $'\eOB'
tmux_wait '^      ≡ 2 ∙3 \(mod 7\)$'
tmux_wait 'Press any key to continue \.\.\.'
sleep 0.5
expect_eq "$(tmux_screen | grep -c '^      = 2   ∙3$')" 0 "steps after two arrows typed ahead"
# Once it runs: one arrow in each form, one step each.
raw $'\e[A'
tmux_wait '^      = 2   ∙3$'
raw $'\eOA'
tmux_wait '^      = \(2²\) ∙3$'
sleep 0.5
expect_eq "$(tmux_screen | grep -c '^      ≡ 4 ∙3 \(mod 7\)$')" 0 "steps after two more arrows"
tmux -L "$NT_TMUX_SOCKET" kill-server

# chosen NAME: waits until the about line under the list (row 22) is NAME's.
chosen() {
  local start i
  start=" $(cut -c1-40 "$root/programs/$1/about")"
  for ((i = 0; i < 100; i++)); do
    [[ "$(tmux_screen | sed -n 22p)" == "$start"* ]] && return 0
    sleep 0.05
  done
  echo "FAIL: $1 was never chosen; the terminal shows:"
  tmux_screen
  exit 1
}

# The catalogue: two Downs typed ahead choose gcd-steps; then End and Home, each
# in the form the terminal does not announce.
cat >"$tmp/run" <<EOS
#!/bin/sh
exec "$bin/\$1"
EOS
chmod +x "$tmp/run"
tmux_start 80 25 "sleep 1; $bin/../tools/nt-catalogue --data $root/programs --run $tmp/run; echo \"EXIT=\$?\"; sleep 60"
raw $'\e[B'
raw $'\eOB'
tmux_wait 'NT SUITE .*: THE PROGRAMS'
chosen gcd-steps
expect_in "$(coloured_row 6)" "47m" "gcd-steps, chosen after two Downs typed ahead"
raw $'\e[F'
chosen "$(grep -v -e '^#' -e '^\[' -e '^[[:space:]]*$' "$root/programs/catalogue" | tail -n 1)"
raw $'\eOH'
chosen power-mod
tmux_screen | grep -q '^EXIT=' && { echo "FAIL: the catalogue ended"; tmux_screen; exit 1; }
tmux_keys Escape
tmux_wait '^EXIT=0'
tmux -L "$NT_TMUX_SOCKET" kill-server

# A sequence split by 60 ms is one key (PgDn), and a lone Escape still ends the
# table at once.
tmux_start 80 25 "$bin/arith-table; echo \"EXIT=\$?\"; sleep 60"
tmux_wait '^         1       0          0           1        1             1              1$'
raw $'\e[6'
sleep 0.06
raw '~'
tmux_wait '^        21 '
sleep 0.3
tmux_screen | grep -q '^EXIT=' && { echo "FAIL: the split sequence was read as Escape"; tmux_screen; exit 1; }
tmux_keys Escape
tmux_wait '^EXIT=0$' 1
tmux_screen | grep -q '~' && { echo "FAIL: the rest of the sequence reached the shell"; tmux_screen; exit 1; }
tmux -L "$NT_TMUX_SOCKET" kill-server

# ESCDELAY in milliseconds: 1000 waits for a sequence split by 400 ms; 20 does
# not (the table ends by the Escape).
for setting in 1000 20; do
  tmux_start 80 25 "ESCDELAY=$setting $bin/arith-table; echo \"EXIT=\$?\"; sleep 60"
  tmux_wait '^         1       0          0           1        1             1              1$'
  raw $'\e[6'
  sleep 0.4
  raw '~'
  if [ "$setting" = 1000 ]; then
    tmux_wait '^        21 '
    tmux_keys Escape
  fi
  tmux_wait '^EXIT=0$'
  tmux -L "$NT_TMUX_SOCKET" kill-server
done

echo "ok"
