#!/usr/bin/env bash
# The Debian package: built with CPack from the build folder into a temporary
# folder, checked by lintian (when it is installed: ./nt test installs it), its
# control fields and contents read with dpkg-deb, then unpacked with dpkg-deb -x
# (never installed on this machine) and nt power-mod 3 5 7 run from the unpacked
# tree.
set -u
build=$(cd "$1" && pwd)
# shellcheck source=tests/support/checks.bash
. "$(dirname "${BASH_SOURCE[0]}")/../support/checks.bash"

version=$(sed -n 's/^project(nt_suite VERSION \([0-9.]*\).*/\1/p' "$root/CMakeLists.txt")
arch=$(dpkg --print-architecture)
deb=$tmp/package/nt-suite_${version}_$arch.deb
if ! (cd "$build" && cpack -G DEB --config "$build/CPackConfig.cmake" -B "$tmp/package") >"$tmp/cpack.log" 2>&1 ||
  [ ! -f "$deb" ]; then
  cat "$tmp/cpack.log"
  ls "$tmp/package" 2>/dev/null
  echo "FAIL: cpack did not make nt-suite_${version}_$arch.deb"
  exit 1
fi

# Debian's own checker: no error and no warning (its notes for information are
# not asked about).
if command -v lintian >/dev/null 2>&1; then
  lintian --fail-on error,warning "$deb" >"$tmp/lintian" 2>"$tmp/lintian.err"
  code=$?
  [ "$code" = 0 ] && ! grep -q '^[EW]: ' "$tmp/lintian" ||
    fail "lintian: exit code $code: $(cat "$tmp/lintian" "$tmp/lintian.err")"
else
  echo "lintian is not installed: the package is not checked with it"
fi

# The control fields: name, version, architecture, and the run-time libraries
# that dpkg-shlibdeps found: ncursesw among them.
field() { dpkg-deb -f "$deb" "$1"; }
[ "$(field Package)" = nt-suite ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Architecture)" = "$arch" ] || fail "Architecture: $(field Architecture)"
# The maintainer, as the build was configured (NT_PACKAGE_MAINTAINER).
maintainer=$(sed -n 's/^NT_PACKAGE_MAINTAINER:[A-Z]*=//p' "$build/CMakeCache.txt")
[ -n "$maintainer" ] && [ "$(field Maintainer)" = "$maintainer" ] ||
  fail "Maintainer: $(field Maintainer), configured: $maintainer"
depends=$(field Depends)
for library in libncursesw6 libc6 libstdc++6; do
  case ", $depends" in
    *", $library "* | *", $library,"* | *", $library") ;;
    *) fail "Depends does not name $library: $depends" ;;
  esac
done

case "$(field Description)" in
  "console programs for elementary number theory"$'\n'" Thirty-six programs "*) ;;
  *) fail "Description: $(field Description)" ;;
esac
field Description | grep -q ';' && fail "the Description holds list separators: $(field Description)"

# No configuration files and no maintainer scripts: what dpkg unpacks is all
# there is, so that apt-get remove leaves nothing behind.
dpkg-deb --ctrl-tarfile "$deb" | tar -t | sed 's|^\./||' | grep -v -e '^$' | sort >"$tmp/control"
[ "$(cat "$tmp/control")" = "$(printf 'control\nmd5sums')" ] || fail "the control archive holds: $(tr '\n' ' ' <"$tmp/control")"

# The contents: everything under /usr, nt alone in /usr/bin.
dpkg-deb -c "$deb" | awk '{ print $6 }' | sed 's|/$||' >"$tmp/contents"
grep -v -e '^\./usr/' -e '^\.$' -e '^\./usr$' "$tmp/contents" && fail "files outside /usr"
[ "$(grep '^\./usr/bin/.' "$tmp/contents")" = ./usr/bin/nt ] || fail "/usr/bin holds: $(grep '^\./usr/bin/.' "$tmp/contents" | tr '\n' ' ')"
for name in $(grep -v -e '^#' -e '^\[' "$root/programs/catalogue") nt-catalogue; do
  grep -qx "\./usr/lib/nt-suite/$name" "$tmp/contents" || fail "no /usr/lib/nt-suite/$name"
done
for file in share/man/man1/nt.1.gz share/man/man1/nt-certify.1.gz share/bash-completion/completions/nt \
  share/nt-suite/catalogue share/nt-suite/power-mod/about share/doc/nt-suite/copyright \
  share/doc/nt-suite/changelog.gz; do
  grep -qx "\./usr/$file" "$tmp/contents" || fail "no /usr/$file"
done

# Unpacked into a folder: the nt there runs its own programs.
dpkg-deb -x "$deb" "$tmp/root"

# The copyright file: LICENSE in the machine-readable form, its text under
# "License: Expat"; the changelog: one entry for the version, by the maintainer.
doc=$tmp/root/usr/share/doc/nt-suite
{
  printf 'Format: https://www.debian.org/doc/packaging-manuals/copyright-format/1.0/\nUpstream-Name: NT Suite\n\n'
  printf 'Files: *\nCopyright: 2026 the NT Suite authors\nLicense: Expat\n'
  sed -n '/^Permission is hereby granted/,$p' "$root/LICENSE" | sed -e 's/^$/./' -e 's/^/ /'
} >"$tmp/copyright"
cmp -s "$doc/copyright" "$tmp/copyright" || fail "the copyright file: $(diff "$tmp/copyright" "$doc/copyright")"
head -n 1 "$root/LICENSE" | grep -qx 'MIT License' && grep -qx 'Copyright 2026 the NT Suite authors' "$root/LICENSE" ||
  fail "LICENSE is not the MIT license of the NT Suite authors"
zcat "$doc/changelog.gz" >"$tmp/changelog"
[ "$(sed -n 1p "$tmp/changelog")" = "nt-suite ($version) unstable; urgency=medium" ] ||
  fail "the changelog starts with: $(sed -n 1p "$tmp/changelog")"
grep -q "^ -- $maintainer  [A-Z][a-z][a-z], [0-9][0-9] [A-Z][a-z][a-z] [0-9]\{4\} [0-9:]\{8\} +0000\$" "$tmp/changelog" ||
  fail "the changelog's trailer: $(tail -n 1 "$tmp/changelog")"
out=$(cd "$tmp" && PATH="$tmp/root/usr/bin:/usr/bin:/bin" LC_ALL=C.UTF-8 nt power-mod 3 5 7 </dev/null 2>"$tmp/err")
code=$?
[ "$code" = 0 ] || fail "the unpacked nt power-mod 3 5 7: exit code $code, $(cat "$tmp/err")"
[ "$(printf '%s\n' "$out" | tail -n 2)" = "$(printf ' 5\n3  ≡ 5 (mod 7)')" ] ||
  fail "the unpacked nt power-mod 3 5 7 ends with: $(printf '%s\n' "$out" | tail -n 2)"
[ "$("$tmp/root/usr/bin/nt" list </dev/null | wc -l)" = 36 ] || fail "the unpacked nt list"
LC_ALL=C.UTF-8 MANWIDTH=80 man --warnings -l "$tmp/root/usr/share/man/man1/nt.1.gz" 2>"$tmp/err" |
  grep -q '^       nt - ' || fail "the packaged nt(1) does not render"
[ ! -s "$tmp/err" ] || fail "the packaged nt(1) warns: $(cat "$tmp/err")"

finish
