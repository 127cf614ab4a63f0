# A PATH of our own for running ./nt in the set-up tests, sourced after
# checks.bash: links to this machine's tools for what the launcher itself runs,
# and stand-ins for the tools whose presence it checks or whose work it starts,
# which only say that they were called.

# tool_path DIR [TOOL...]: DIR holds links to the commands ./nt itself runs and
# to the given tools of this machine.
tool_path() {
  local dir=$1 tool real
  shift
  mkdir -p "$dir"
  for tool in bash env dirname basename cat head mkdir uname nproc cp rm cmp "$@"; do
    real=$(command -v "$tool") && ln -sf "$real" "$dir/$tool"
  done
}

# stand_in DIR TOOL...: each TOOL in DIR a script that appends "TOOL ARGS" to
# DIR/calls and succeeds. A stand-in clang++ answers -print-file-name=NAME with
# DIR/clang-lib/NAME, where stand_in puts the libFuzzer runtime.
stand_in() {
  local dir=$1 tool
  shift
  mkdir -p "$dir"
  for tool in "$@"; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\n' "$tool" "$dir" >"$dir/$tool"
    if [ "$tool" = clang++ ]; then
      mkdir -p "$dir/clang-lib"
      : >"$dir/clang-lib/libclang_rt.fuzzer-$(uname -m).a"
      # shellcheck disable=SC2016  # the stand-in's own $1
      printf 'case "$1" in -print-file-name=*) echo "%s/clang-lib/${1#-print-file-name=}" ;; esac\n' "$dir" \
        >>"$dir/$tool"
    fi
    chmod +x "$dir/$tool"
  done
}

# as_user DIR UID: a stand-in id in DIR that says the user is UID.
as_user() {
  printf '#!/bin/sh\necho %s\n' "$2" >"$1/id"
  chmod +x "$1/id"
}
