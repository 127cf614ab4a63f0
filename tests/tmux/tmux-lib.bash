# Helpers for driving a program in a real terminal through tmux. Sourced by the
# tests in this folder; not a test itself.

if ! command -v tmux >/dev/null 2>&1; then
  echo "skipped: tmux is not installed"
  exit 0
fi

NT_TMUX_SOCKET="nt-test-$$"
NT_TMUX_TMP=$(mktemp -d)
trap 'tmux -L "$NT_TMUX_SOCKET" kill-server >/dev/null 2>&1; rm -rf "$NT_TMUX_TMP"' EXIT

# tmux_start COLS ROWS COMMAND: a detached session running COMMAND in a shell.
tmux_start() {
  local i
  for i in 1 2 3; do
    tmux -L "$NT_TMUX_SOCKET" -f /dev/null new-session -d -x "$1" -y "$2" -s t "$3" 2>/dev/null && return 0
    sleep 0.2  # a server still shutting down on the same socket
  done
  echo "FAIL: tmux could not start a session"
  exit 1
}

tmux_keys() { tmux -L "$NT_TMUX_SOCKET" send-keys -t t "$@"; }

tmux_screen() { tmux -L "$NT_TMUX_SOCKET" capture-pane -p -t t "$@"; }

# tmux_cursor: the cursor's column and row, counted from 1 ("5 2").
tmux_cursor() { tmux -L "$NT_TMUX_SOCKET" display -p -t t '#{e|+:#{cursor_x},1} #{e|+:#{cursor_y},1}'; }

# tmux_wait PATTERN [SECONDS]: waits until the pane shows a line matching the
# extended regular expression; fails with the pane's content otherwise.
tmux_wait() {
  local pattern=$1 limit=${2:-10} i
  for ((i = 0; i < limit * 20; i++)); do
    if tmux_screen 2>/dev/null | grep -Eq -- "$pattern"; then return 0; fi
    sleep 0.05
  done
  echo "FAIL: the terminal never showed /$pattern/; it shows:"
  tmux_screen 2>&1 | sed 's/^/  | /'
  exit 1
}

# tmux_wait_file FILE [SECONDS]: waits until FILE exists.
tmux_wait_file() {
  local file=$1 limit=${2:-10} i
  for ((i = 0; i < limit * 20; i++)); do
    [ -s "$file" ] && return 0
    sleep 0.05
  done
  echo "FAIL: $file never appeared; the terminal shows:"
  tmux_screen | sed 's/^/  | /'
  exit 1
}

expect_eq() {
  if [ "$1" != "$2" ]; then
    echo "FAIL: $3: expected '$2', got '$1'"
    exit 1
  fi
}

# tmux_escape_ends_table DIR PATTERN: Escape ends the table program started with
# its terminal settings saved in DIR/before (and DIR/after once it ends): exit code
# 0, the settings as they were, nothing of the table (lines matching PATTERN) and
# none of its colours left on the terminal.
tmux_escape_ends_table() {
  local dir=$1 pattern=$2
  tmux_keys Escape
  tmux_wait '^EXIT=0$'
  tmux_wait_file "$dir/after"
  expect_eq "$(cat "$dir/after")" "$(cat "$dir/before")" "terminal settings after Escape"
  if tmux_screen | grep -Eq "$pattern"; then
    echo "FAIL: the table is left on the terminal"
    tmux_screen
    exit 1
  fi
  case "$(tmux_screen -e)" in
    *44m* | *47m*) echo "FAIL: colours left behind"; tmux_screen -e | cat -v; exit 1 ;;
  esac
}

# coloured_row N: row N of the pane with its colour sequences.
coloured_row() { tmux_screen -e | sed -n "$1p"; }

# expect_in TEXT PART WHAT: TEXT holds PART, or the test fails naming WHAT.
expect_in() {
  case "$1" in
    *"$2"*) ;;
    *) echo "FAIL: $3: no '$2' in: $(printf '%s' "$1" | cat -v)"; exit 1 ;;
  esac
}
