# shellcheck shell=bash disable=SC2034,SC2154  # sourced by ./nt, which sets root, build and log
# ./nt install [PREFIX]: builds the suite and installs it under PREFIX
# (default /usr/local) with cmake --install.
dev_install() {
  local prefix=${1:-/usr/local}
  mkdir -p "$prefix" 2>/dev/null || true
  prefix=$(cd "$prefix" 2>/dev/null && pwd) || {
    echo "nt: cannot make the folder ${1:-/usr/local}" >&2
    exit 1
  }
  install_missing "${nt_build_needs[@]}"
  build_targets installable
  if ! cmake --install "$build" --prefix "$prefix" >"$log" 2>&1; then
    cat "$log" >&2
    echo "nt: the install into $prefix failed" >&2
    exit 1
  fi
  echo "nt: installed NT Suite $nt_version in $prefix: the command $prefix/bin/nt, the programs in"
  echo "    $prefix/lib/nt-suite, the man pages nt(1) and nt-PROGRAM(1), bash completion of nt."
  echo "    The files are listed in $build/install_manifest.txt."
  case ":$PATH:" in
    *":$prefix/bin:"*) ;;
    *) echo "nt: $prefix/bin is not on PATH" >&2 ;;
  esac
}
