#!/usr/bin/env bash
# The development launcher ./nt: reached through symbolic links from another
# folder, its list, help and version, a wrong name, and the catalogue as plain
# text when it is not in a terminal.
set -u
# shellcheck source=tests/support/checks.bash
. "$(dirname "${BASH_SOURCE[0]}")/../support/checks.bash"

# expect_run WHAT CODE STDOUT STDERR COMMAND...: the command's exit code and
# both outputs, exactly.
expect_run() {
  local what=$1 code=$2 out=$3 err=$4 got_code
  shift 4
  "$@" >"$tmp/out" 2>"$tmp/err" </dev/null
  got_code=$?
  [ "$got_code" = "$code" ] || fail "$what: exit code $got_code, expected $code"
  [ "$(cat "$tmp/out")" = "$out" ] || fail "$what: standard output '$(cat "$tmp/out")', expected '$out'"
  [ "$(cat "$tmp/err")" = "$err" ] || fail "$what: standard error '$(cat "$tmp/err")', expected '$err'"
}

# nt list: the names in the catalogue's order, one a line, each a program folder.
names=$(grep -v -e '^#' -e '^\[' "$root/programs/catalogue")
expect_run "./nt list" 0 "$names" "" "$root/nt" list
[ "$(printf '%s\n' "$names" | wc -l)" = 36 ] || fail "the catalogue names $(printf '%s\n' "$names" | wc -l) programs, not 36"
for name in $names; do
  [ -f "$root/programs/$name/main.cpp" ] || fail "the catalogue names $name, which has no main.cpp"
done
for main in "$root"/programs/*/main.cpp; do
  name=$(basename "$(dirname "$main")")
  printf '%s\n' "$names" | grep -qx "$name" || fail "the catalogue does not name $name"
done

# Through a link to a link (the second one relative), from another folder: the
# launcher finds its clone and runs the program.
mkdir -p "$tmp/bin" "$tmp/elsewhere"
ln -s "$root/nt" "$tmp/bin/nt-link"
ln -s nt-link "$tmp/bin/nt"
cd "$tmp/elsewhere" || exit 1
PATH="$tmp/bin:$PATH" expect_run "nt square-root 2 7 through links" 0 "3² ≡ 2 (mod 7)" "" nt square-root 2 7
# Found on PATH, it names itself as the user calls it: nt, not ./nt.
PATH="$tmp/bin:$PATH" expect_run "a wrong name through links on PATH" 2 "" \
  "nt: no program named 'xyzzy'; 'nt list' names them" nt xyzzy
cd "$root" || exit 1
expect_run "nt list through links" 0 "$names" "" "$tmp/bin/nt" list
# The words after the name go to the program as they are: "--" ends its options,
# and a negative number after it is its parameter. (2² = 4 ≡ -3 (mod 7).)
expect_run "nt square-root -- -3 7" 0 "2² ≡ -3 (mod 7)" "" "$root/nt" square-root -- -3 7

# A wrong name: one line on standard error, nothing on standard output, exit 2;
# a close name is offered (more than one when they are equally close), and
# without one the line says where the names are.
expect_run "a misspelt name" 2 "" "nt: no program named 'powr-mod'; did you mean 'power-mod'?" \
  "$root/nt" powr-mod 3 5 7
expect_run "a misspelt name, in capitals" 2 "" "nt: no program named 'Gcd-Step'; did you mean 'gcd-steps'?" \
  "$root/nt" Gcd-Step
expect_run "the start of several names" 2 "" \
  "nt: no program named 'power'; did you mean 'power-mod', 'power-walk-up' or 'power-walk-down'?" "$root/nt" power
expect_run "a misspelt command" 2 "" "nt: no program named 'tset'; did you mean 'test'?" "$root/nt" tset
expect_run "a name near nothing" 2 "" "nt: no program named 'xyzzy'; './nt list' names them" "$root/nt" xyzzy
# An empty name is a name that is no program, never the catalogue, with or
# without words after it.
expect_run "an empty name" 2 "" "nt: no program named ''; './nt list' names them" "$root/nt" ''
expect_run "an empty name before a program's" 2 "" "nt: no program named ''; './nt list' names them" \
  "$root/nt" '' power-mod 3 5 7
expect_run "help for a wrong name" 2 "" "nt: no program named 'certfy'; did you mean 'certify'?" \
  "$root/nt" help certfy
expect_run "an unknown option" 2 "" "nt: no option '--lst'; './nt help' tells how to use it" "$root/nt" --lst

# help: the launcher's own text, then the commands of the clone; a program's
# help is its help text as it stands.
"$root/nt" help >"$tmp/help" 2>&1 || fail "./nt help failed"
head -n 1 "$tmp/help" | grep -qx 'Usage: nt \[PROGRAM \[ARGS\] | list | help \[PROGRAM\] | --version\]' ||
  fail "./nt help starts with: $(head -n 1 "$tmp/help")"
grep -q '^  ./nt package ' "$tmp/help" || fail "./nt help does not name ./nt package"
expect_run "./nt help certify" 0 "$(cat "$root/programs/certify/help")" "" "$root/nt" help certify

# --version: the version of the project line in CMakeLists.txt.
version=$(sed -n 's/^project(nt_suite VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
[ -n "$version" ] || fail "no version in CMakeLists.txt"
expect_run "./nt --version" 0 "NT Suite $version" "" "$root/nt" --version

# A text of the launcher's own that cannot be written (a full disk, a closed
# standard output): exit code 1 and one line on standard error.
for args in list help "help certify" --version ""; do
  for to in /dev/full closed; do
    # shellcheck disable=SC2086
    if [ "$to" = closed ]; then
      "$root/nt" $args >&- 2>"$tmp/err" </dev/null
    else
      "$root/nt" $args >"$to" 2>"$tmp/err" </dev/null
    fi
    code=$?
    [ "$code" = 1 ] && [ "$(cat "$tmp/err")" = "nt: cannot write to standard output" ] ||
      fail "./nt $args to $to: exit code $code, standard error '$(cat "$tmp/err")'"
  done
done

# Not in a terminal, ./nt writes the catalogue as text: every group in order, every
# program once, no line wider than 80 columns.
"$root/nt" </dev/null >"$tmp/text" 2>"$tmp/err" || fail "./nt without a terminal failed: $(cat "$tmp/err")"
python3 - "$tmp/text" "$root/programs/catalogue" <<'EOS' || fail "the plain catalogue"
import sys
text = open(sys.argv[1], encoding="utf-8").read().split("\n")
kinds, names = [], []
for line in open(sys.argv[2], encoding="utf-8"):
    line = line.strip()
    if line.startswith("["):
        kinds.append(line[1:-1])
    elif line and not line.startswith("#"):
        names.append(line)
ok = True
for line in text:
    if len(line) > 80:
        print(f"wider than 80 columns: {line!r}")
        ok = False
if [l for l in text if l in kinds] != kinds:
    print("the kinds are not all there in order")
    ok = False
listed = [l.split()[0] for l in text if l.startswith("  ") and not l.startswith("   ")]
if listed != names:
    print(f"the programs listed are {listed}")
    ok = False
sys.exit(0 if ok else 1)
EOS

finish
