#!/usr/bin/env bash
# The installed suite: cmake --install into a temporary prefix, then the
# installed nt run with a PATH that holds only that prefix's bin and the
# system's: a program, list, help, a wrong name, the plain catalogue; the layout
# (nothing but nt on PATH); the man pages rendered by man -l; the completion.
# The launcher's help is also checked on a prefix of its own holding the help
# texts of tests/install/fixture.
set -u
build=$(cd "$1" && pwd)
# shellcheck source=tests/support/checks.bash
. "$(dirname "${BASH_SOURCE[0]}")/../support/checks.bash"

prefix=$tmp/prefix
if ! cmake --install "$build" --prefix "$prefix" >"$tmp/install.log" 2>&1; then
  cat "$tmp/install.log"
  echo "FAIL: cmake --install"
  exit 1
fi
names=$(grep -v -e '^#' -e '^\[' "$root/programs/catalogue")
system_path=/usr/bin:/bin

# The layout: nt alone on PATH; the programs and the catalogue off it.
[ "$(ls "$prefix/bin")" = nt ] || fail "bin holds: $(ls "$prefix/bin" | tr '\n' ' ')"
for name in $names nt-catalogue; do
  [ -x "$prefix/lib/nt-suite/$name" ] || fail "lib/nt-suite/$name is not there"
done
[ "$(ls "$prefix/lib/nt-suite" | wc -l)" = 37 ] || fail "lib/nt-suite holds $(ls "$prefix/lib/nt-suite" | wc -l) files"

# The installed nt runs a program: the worked example, 3^5 (mod 7), to its result.
export LC_ALL=C.UTF-8
(cd "$tmp" && PATH="$prefix/bin:$system_path" nt power-mod 3 5 7 </dev/null >"$tmp/out" 2>"$tmp/err")
code=$?
[ "$code" = 0 ] || fail "nt power-mod 3 5 7: exit code $code, $(cat "$tmp/err")"
[ "$(PATH="$prefix/bin:$system_path" command -v nt)" = "$prefix/bin/nt" ] || fail "nt is not the installed one"
[ "$(tail -n 2 "$tmp/out")" = "$(printf ' 5\n3  ≡ 5 (mod 7)')" ] || fail "nt power-mod 3 5 7 ends with: $(tail -n 2 "$tmp/out")"
[ ! -s "$tmp/err" ] || fail "nt power-mod 3 5 7 wrote on standard error: $(cat "$tmp/err")"
"$build/bin/power-mod" 3 5 7 </dev/null >"$tmp/built"
cmp -s "$tmp/out" "$tmp/built" || fail "the installed power-mod's transcript differs from the built one's"
# No build folder behind it: the build tree is not on the way.
grep -q "$build" "$prefix/bin/nt" && fail "the installed nt names the build folder"

# Through a symbolic link from elsewhere, as a user's ~/bin/nt.
mkdir -p "$tmp/home/bin"
ln -s "$prefix/bin/nt" "$tmp/home/bin/nt"
[ "$("$tmp/home/bin/nt" square-root 2 7 </dev/null)" = "3² ≡ 2 (mod 7)" ] || fail "nt through a link"

run() { PATH="$prefix/bin:$system_path" "$@" </dev/null >"$tmp/out" 2>"$tmp/err"; }
run nt list
[ "$(cat "$tmp/out")" = "$names" ] || fail "nt list: $(cat "$tmp/out")"
run nt --version
[ "$(cat "$tmp/out")" = "NT Suite $(sed -n 's/^project(nt_suite VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")" ] ||
  fail "nt --version: $(cat "$tmp/out")"
run nt powr-mod 3 5 7
code=$?
[ "$code" = 2 ] && [ ! -s "$tmp/out" ] && [ "$(cat "$tmp/err")" = "nt: no program named 'powr-mod'; did you mean 'power-mod'?" ] ||
  fail "a wrong name: exit $code, '$(cat "$tmp/out")', '$(cat "$tmp/err")'"
for words in "''" "'' power-mod 3 5 7"; do
  eval "run nt $words"
  code=$?
  [ "$code" = 2 ] && [ ! -s "$tmp/out" ] && [ "$(cat "$tmp/err")" = "nt: no program named ''; 'nt list' names them" ] ||
    fail "nt $words: exit $code, '$(cat "$tmp/out")', '$(cat "$tmp/err")'"
done
run nt help
head -n 1 "$tmp/out" | grep -q '^Usage: nt ' || fail "nt help: $(head -n 1 "$tmp/out")"
grep -q 'nt test' "$tmp/out" && fail "the installed nt help names the clone's commands"
# A text of the launcher's own that cannot be written: exit code 1 and one line.
for args in list help "help certify" --version ""; do
  # shellcheck disable=SC2086
  PATH="$prefix/bin:$system_path" nt $args </dev/null >/dev/full 2>"$tmp/err"
  code=$?
  [ "$code" = 1 ] && [ "$(cat "$tmp/err")" = "nt: cannot write to standard output" ] ||
    fail "nt $args >/dev/full: exit code $code, standard error '$(cat "$tmp/err")'"
done
run nt
[ "$(sed -n 1p "$tmp/out")" = "NT Suite $(sed -n 's/^project(nt_suite VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt"): 36 programs for elementary number theory." ] ||
  fail "nt without a terminal starts: $(sed -n 1p "$tmp/out")"
for name in $names; do
  grep -q "^  $name " "$tmp/out" || fail "the plain catalogue does not list $name"
done

# Help texts as they stand, on a prefix of its own with the fixture's texts.
fixture=$root/tests/install/fixture
mkdir -p "$tmp/fx/bin" "$tmp/fx/lib/nt-suite" "$tmp/fx/share"
cp "$prefix/bin/nt" "$tmp/fx/bin/nt"
cp -r "$fixture" "$tmp/fx/share/nt-suite"
cp "$prefix/share/nt-suite/nt.help" "$tmp/fx/share/nt-suite/nt.help"
"$tmp/fx/bin/nt" help factorial-table >"$tmp/out" 2>&1 || fail "nt help factorial-table failed"
cmp -s "$tmp/out" "$fixture/factorial-table/help" || fail "nt help factorial-table: $(cat "$tmp/out")"
"$tmp/fx/bin/nt" list >"$tmp/out" 2>&1
[ "$(cat "$tmp/out")" = "$(printf 'power-mod\nleast-root\nfactorial-table')" ] || fail "nt list of the fixture: $(cat "$tmp/out")"
"$tmp/fx/bin/nt" help least-roots >"$tmp/out" 2>"$tmp/err"
[ "$?" = 2 ] && [ "$(cat "$tmp/err")" = "nt: no program named 'least-roots'; did you mean 'least-root'?" ] ||
  fail "nt help least-roots: $(cat "$tmp/err")"

# The man pages: nt(1) and one nt-PROGRAM(1) per program, rendered by man -l
# without a warning.
for name in nt $(printf 'nt-%s ' $names); do
  [ -f "$prefix/share/man/man1/$name.1.gz" ] || fail "no man page $name.1.gz"
done
MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/nt-power-mod.1.gz" >"$tmp/man" 2>"$tmp/err" ||
  fail "man -l nt-power-mod.1.gz failed"
[ ! -s "$tmp/err" ] || fail "man -l nt-power-mod.1.gz warns: $(cat "$tmp/err")"
grep -qx "       nt-power-mod - $(cat "$root/programs/power-mod/about")" "$tmp/man" ||
  fail "nt-power-mod(1) has no NAME line: $(head -n 5 "$tmp/man")"
grep -q '^       nt power-mod' "$tmp/man" || fail "nt-power-mod(1) has no synopsis"
MANWIDTH=80 man --warnings -l "$prefix/share/man/man1/nt.1.gz" >"$tmp/man" 2>"$tmp/err" || fail "man -l nt.1.gz failed"
[ ! -s "$tmp/err" ] || fail "man -l nt.1.gz warns: $(cat "$tmp/err")"
for name in $names; do
  grep -q "^       $name " "$tmp/man" || fail "nt(1) does not list $name"
done
# man finds the pages by name under the prefix.
MANPATH=$prefix/share/man MANWIDTH=80 man nt-certify 2>/dev/null | grep -q '^       nt-certify - ' ||
  fail "man nt-certify does not find the page"

# The completion: after nt, the commands and the programs; after nt help, the
# programs; after a program, --help and --version.
complete_words() {
  PATH="$prefix/bin:$system_path" bash -c '
    . "$1"; shift
    COMP_WORDS=("$@"); COMP_CWORD=$(($# - 1)); _nt
    printf "%s\n" "${COMPREPLY[@]}"' _ "$prefix/share/bash-completion/completions/nt" "$@"
}
[ "$(complete_words nt power)" = "$(printf 'power-mod\npower-walk-up\npower-walk-down')" ] ||
  fail "nt power<Tab>: $(complete_words nt power | tr '\n' ' ')"
[ "$(complete_words nt l)" = "$(printf 'list\nleast-root\nlucas-doubling\nlucas-table')" ] ||
  fail "nt l<Tab>: $(complete_words nt l | tr '\n' ' ')"
[ "$(complete_words nt help ce)" = "certify" ] || fail "nt help ce<Tab>: $(complete_words nt help ce | tr '\n' ' ')"
[ "$(complete_words nt '' | wc -l)" = 40 ] || fail "nt <Tab> offers $(complete_words nt '' | wc -l) words, not 36 and 4"
# After a program's name, its options; after its numbers, only for a word that
# starts with "--"; nothing after another command. The words typed so far, the
# last one the word completed ("_" for an empty one); what is offered.
while IFS=';' read -r typed offered; do
  read -r -a words <<<"$typed"
  [ "${words[-1]}" = _ ] && words[-1]=""
  got=$(complete_words "${words[@]}" | paste -sd ' ')
  [ "$got" = "$offered" ] || fail "completion of '$typed': '$got', expected '$offered'"
done <<'EOS'
nt power-mod _;--help --version
nt certify --v;--version
nt power-mod 3 _;
nt power-mod 3 5 --h;--help
nt power-mod 3 -;
nt list _;
nt help power-mod _;
nt --version _;
nt powr-mod _;
EOS

finish
