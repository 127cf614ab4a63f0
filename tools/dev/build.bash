# shellcheck shell=bash disable=SC2034,SC2154,SC2119,SC2120  # sourced by ./nt, which sets root, build and log
# The native build in build/: configure, build targets, and the build's progress
# on standard error while its output goes to build/build.log.

# Configures the build when it has not been (with Ninja when it is there); with
# "again", configures it again in any case, so that tools installed since, which
# the configure step looks for (clang for the fuzz targets, node for the web
# tests), are found.
configure() {
  if [ ! -f "$build/CMakeCache.txt" ]; then
    mkdir -p "$build"
    echo "nt: configuring the build in $build" >&2
    local generator=()
    command -v ninja >/dev/null 2>&1 && generator=(-G Ninja)
    if ! cmake -S "$root" -B "$build" "${generator[@]}" -DCMAKE_BUILD_TYPE=Release >"$log" 2>&1; then
      cat "$log" >&2
      exit 1
    fi
  elif [ "${1:-}" = again ]; then
    if ! cmake -S "$root" -B "$build" >"$log" 2>&1; then
      cat "$log" >&2
      exit 1
    fi
  fi
}

# Passes the build's output to the log and shows its progress on standard error:
# the build tool's count of steps ("[12/345]" from ninja, "[ 12%]" from make), in
# a terminal on one line rewritten in place, otherwise on a line every ten
# seconds. A build with nothing to do shows nothing.
show_progress() {
  local what=$1 line count text="" tty=0 last=$SECONDS
  [ -t 2 ] && tty=1
  while IFS= read -r line; do
    printf '%s\n' "$line" >>"$log"
    if [[ $line =~ ^\[([0-9]+)/([0-9]+)\] ]]; then
      count="step ${BASH_REMATCH[1]} of ${BASH_REMATCH[2]}"
      [ "${BASH_REMATCH[1]}" = 0 ] && continue
    elif [[ $line =~ ^\[\ *([0-9]+)%\] ]]; then
      count="${BASH_REMATCH[1]}%"
    else
      continue
    fi
    if [ "$tty" = 1 ]; then
      text="nt: building $what: $count"
      printf '\r%s ' "$text" >&2
    elif ((SECONDS - last >= 10)); then
      last=$SECONDS
      echo "nt: building $what: $count" >&2
    fi
  done
  if [ -n "$text" ]; then printf '\r%*s\r' "$((${#text} + 1))" "" >&2; fi
}

# Builds the given targets, or everything; on a failure shows the log and exits.
build_targets() {
  configure
  local what="${*:-everything}"
  : >"$log"
  if ! cmake --build "$build" --parallel "$(nproc 2>/dev/null || echo 2)" ${1:+--target "$@"} 2>&1 | show_progress "$what"; then
    cat "$log" >&2
    echo "nt: the build failed (log above, also in $log)" >&2
    exit 1
  fi
}
