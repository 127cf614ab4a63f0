#!/usr/bin/env bash
# nt: runs the programs of NT Suite. Made at build time from this head
# (tools/launcher/installed.bash), the function nt_real_path of the clone's nt
# and tools/launcher/commands.bash; installed as PREFIX/bin/nt, with the
# programs in PREFIX/lib/nt-suite and their texts in PREFIX/share/nt-suite.
# "nt help" tells how to use it.
set -euo pipefail

# nt_real_path PATH: the absolute path of the file that PATH names, through any
# symbolic links to it (the clone's nt has the one copy of it).
@NT_REAL_PATH@

# The installed layout, from where this script really is (through any symbolic
# links to it): PREFIX/bin/nt.
nt_self=$(nt_real_path "${BASH_SOURCE[0]}")
nt_bin=$(dirname "$nt_self")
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
