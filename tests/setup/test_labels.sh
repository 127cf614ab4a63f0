#!/usr/bin/env bash
# ./nt test with ctest's filters: -L LABEL installs and builds only what the
# tests of that label need (no Emscripten, Node.js or Chromium, no web build for
# any label but web); no label, -L web, or arguments that could select any test
# set up everything, as for the whole run. ./nt runs from a copy of the
# clone's launcher in a temporary folder, with a PATH of stand-ins (cmake, ctest,
# npm, emcmake, ... that only record their calls), so that nothing is built;
# the targets it would build are then looked up in the real build (the
# argument: the build folder), when Ninja made it (./nt test has it do).
set -u
real_build=$(cd "$1" && pwd)
# shellcheck source=tests/support/checks.bash
. "$(dirname "${BASH_SOURCE[0]}")/../support/checks.bash"
# shellcheck source=tests/support/stand_ins.bash
. "$(dirname "${BASH_SOURCE[0]}")/../support/stand_ins.bash"

clone=$tmp/clone
mkdir -p "$clone/tests" "$clone/web"
cp -r "$root/nt" "$root/tools" "$root/CMakeLists.txt" "$clone/"
cp "$root/tests/CMakeLists.txt" "$clone/tests/"
cp "$root/web/package.json" "$root/web/package-lock.json" "$clone/web/"
# A build configured before.
mkdir -p "$clone/build"
: >"$clone/build/CMakeCache.txt"
jobs=$(nproc 2>/dev/null || echo 2)

# The build's tools and the test's own, not the web's: Emscripten, Node.js,
# npm and Chromium are off PATH. As another user, so that what is missing is
# named, not installed.
build_only=$tmp/build-only
tool_path "$build_only"
stand_in "$build_only" cmake ctest g++ python3 ninja
as_user "$build_only" 1000
# Every tool there.
all=$tmp/all
tool_path "$all"
stand_in "$all" cmake ctest g++ python3 ninja tmux gp clang++ clang-format man dpkg-shlibdeps lintian chromium em++ \
  emcmake node npm
as_user "$all" 1000

# run PATH ARGS...: ./nt test ARGS, its standard error in $tmp/err, its exit code
# in code, and the calls of the stand-ins in $tmp/calls.
run() {
  local path=$1
  shift
  rm -f "$path/calls"
  PATH="$path" "$clone/nt" test "$@" >/dev/null 2>"$tmp/err" </dev/null
  code=$?
  cat "$path/calls" 2>/dev/null >"$tmp/calls"
}

# Everything: the packages of the whole run, named in one line as ./nt setup
# --list names them on the same PATH.
everything=$(PATH="$build_only" "$clone/nt" setup --list 2>/dev/null)
case " $everything " in
  *" emscripten "*" nodejs "*" npm "* | *" chromium "*) ;;
  *) fail "with the web's tools off PATH, ./nt setup --list names: $everything" ;;
esac

# ARGS; the packages ./nt test asks for without the web's tools (- for none:
# it goes on), or "everything".
# clang-format off
while IFS=';' read -r args asked; do
  # shellcheck disable=SC2086
  run "$build_only" $args
  if [ "$asked" = - ]; then
    [ "$code" = 0 ] && [ ! -s "$tmp/err" ] || fail "./nt test $args: exit code $code, said: $(cat "$tmp/err")"
    grep -q "^ctest --test-dir $clone/build --output-on-failure --parallel $jobs $args\$" "$tmp/calls" ||
      fail "./nt test $args: ctest was not called with its arguments: $(cat "$tmp/calls")"
    continue
  fi
  [ "$asked" = everything ] && asked=$everything
  [ "$code" = 1 ] && [ "$(cat "$tmp/err")" = "nt: missing packages: $asked; install them with: sudo apt-get install $asked" ] ||
    fail "./nt test $args: exit code $code, said: $(cat "$tmp/err"); expected it to ask for $asked"
  [ ! -s "$tmp/calls" ] || fail "./nt test $args ran before its packages were there: $(cat "$tmp/calls")"
done <<'EOS'
-L unit;-
-L e2e;-
-L setup;-
-L unit -R modkit -V;-
-L unit -j 2 -E gcd;-
-L oracle;pari-gp
-L tmux;tmux
-L fuzz;clang libclang-rt-dev
-L install;man-db dpkg-dev lintian
-L unit|oracle;pari-gp
-L web;everything
-L e;everything
-L nothing-of-that-name;everything
-L unit -U -I 1,5;everything
-LE web;tmux pari-gp clang libclang-rt-dev man-db dpkg-dev lintian
-R e2e/power-mod;everything
;everything
EOS
# clang-format on

# Each label but web, with every tool there: configured again (tools installed
# since are found), its targets built (each one a target of the real build),
# nothing of the web version built or fetched.
generator=$(sed -n 's/^CMAKE_GENERATOR:INTERNAL=//p' "$real_build/CMakeCache.txt")
[ "$generator" = Ninja ] || echo "the build is not made by Ninja: its targets are not looked up"
labels=$(sed -n 's/.*LABELS \([a-z0-9_]*\).*/\1/p' "$root/tests/CMakeLists.txt" | sort -u)
[ -n "$labels" ] || fail "no labels in tests/CMakeLists.txt"
for label in $labels; do
  [ "$label" = web ] && continue
  run "$all" -L "$label"
  [ "$code" = 0 ] || fail "./nt test -L $label: exit code $code, said: $(cat "$tmp/err")"
  grep -q "^cmake -S $clone -B $clone/build" "$tmp/calls" || fail "./nt test -L $label did not configure the build"
  grep -Eq '^(emcmake|npm|em\+\+|node|chromium|python3) ' "$tmp/calls" &&
    fail "./nt test -L $label set about the web version: $(cat "$tmp/calls")"
  built=$(sed -n "s|^cmake --build $clone/build --parallel $jobs||p" "$tmp/calls")
  [ "$(printf '%s\n' "$built" | wc -l)" = 1 ] || fail "./nt test -L $label built: $built"
  targets=${built# --target }
  if [ "$targets" = "$built" ]; then
    [ -z "$built" ] || fail "./nt test -L $label built: $built"
    continue
  fi
  if [ "$generator" = Ninja ]; then
    for target in $targets; do
      ninja -C "$real_build" -t query "$target" >/dev/null 2>&1 ||
        fail "./nt test -L $label builds $target, which the build does not have"
    done
  fi
done

# The whole run, with every tool there: the whole native build, the npm
# packages, the web build and its site, then every test.
run "$all"
[ "$code" = 0 ] || fail "./nt test: exit code $code, said: $(cat "$tmp/err")"
want="cmake --build $clone/build --parallel $jobs
npm ci --ignore-scripts --no-audit --no-fund
emcmake cmake -S $clone -B $clone/build/wasm -G Ninja -DCMAKE_BUILD_TYPE=Release
cmake --build $clone/build/wasm --parallel $jobs --target nt-suite
python3 $clone/web/make_site.py --root $clone --module $clone/build/wasm/module --xterm $clone/build/node/node_modules/@xterm/xterm --out $clone/build/web
ctest --test-dir $clone/build --output-on-failure --parallel $jobs"
[ "$(grep -v -e '^cmake -S ' -e '^clang++ ' "$tmp/calls")" = "$want" ] || fail "./nt test ran: $(cat "$tmp/calls")"

finish
