#!/usr/bin/env bash
# nt: runs the programs of NT Suite. Made at build time from
# tools/launcher/installed.bash and tools/launcher/commands.bash; installed as
# PREFIX/bin/nt, with the programs in PREFIX/lib/nt-suite and their texts in
# PREFIX/share/nt-suite. "nt help" tells how to use it.
set -euo pipefail

# The folder of this script, through any symbolic links to it.
nt_self=${BASH_SOURCE[0]}
while [ -L "$nt_self" ]; do
  nt_link=$(readlink "$nt_self")
  case "$nt_link" in
    /*) nt_self=$nt_link ;;
    *) nt_self=$(dirname "$nt_self")/$nt_link ;;
  esac
done
nt_bin=$(cd -P "$(dirname "$nt_self")" && pwd)
nt_self=$nt_bin/$(basename "$nt_self")
nt_prefix=$(dirname "$nt_bin")

nt_version=@NT_VERSION@
nt_command=nt
nt_data=$nt_prefix/share/nt-suite
nt_programs_dir=$nt_prefix/lib/nt-suite
nt_self_help=$nt_data/nt.help
nt_words="list help"

nt_start() {
  local program=$1
  shift
  exec "$nt_programs_dir/$program" "$@"
}

nt_open_catalogue() {
  exec "$nt_programs_dir/nt-catalogue" --data "$nt_data" --run "$nt_self" --command "$nt_command" "$@"
}
