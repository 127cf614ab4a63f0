# What the shell tests of the set-up and the install share, sourced at their
# start: root (the clone), tmp (a folder removed at the exit), fail (counts a
# failed check and says it) and finish (the verdict and the exit code).
root=$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)
tmp=$(mktemp -d)
trap 'rm -rf "$tmp"' EXIT
failures=0

fail() {
  echo "FAIL: $*"
  failures=$((failures + 1))
}

finish() {
  [ "$failures" = 0 ] && echo "ok"
  exit $((failures > 0))
}
