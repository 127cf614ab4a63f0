# The commands of nt that run the suite: the catalogue, list, help, --version and
# a program by its name. Shared by the development launcher ./nt (which builds
# what is missing first) and the installed nt (made from this file at build
# time). The launcher that sources this file sets
#   nt_command       how the user calls it, for messages ("nt", "./nt")
#   nt_version       the suite's version
#   nt_data          the folder with the catalogue and each program's about and help
#   nt_self_help     the launcher's own help text
#   nt_words         its own commands, which a mistyped name may also be near
# and defines
#   nt_start PROGRAM [ARGS]     runs the program (exec)
#   nt_open_catalogue [--text]  runs the catalogue (exec)
# and may define nt_help_more, which adds to "nt help".

# The program names in the catalogue's order, one a line.
nt_programs() {
  grep -v -e '^#' -e '^\[' -e '^[[:space:]]*$' "$nt_data/catalogue"
}

nt_is_program() {
  local name
  for name in $(nt_programs); do
    [ "$name" = "$1" ] && return 0
  done
  return 1
}

# The edit distance of two words (insertions, deletions and changes of one
# letter), left in nt_distance_result.
nt_distance() {
  local a=$1 b=$2 i j cost del ins sub best
  local -a previous current
  for ((j = 0; j <= ${#b}; j++)); do previous[j]=$j; done
  for ((i = 1; i <= ${#a}; i++)); do
    current=("$i")
    for ((j = 1; j <= ${#b}; j++)); do
      cost=1
      [ "${a:i-1:1}" = "${b:j-1:1}" ] && cost=0
      del=$((previous[j] + 1))
      ins=$((current[j - 1] + 1))
      sub=$((previous[j - 1] + cost))
      best=$del
      ((ins < best)) && best=$ins
      ((sub < best)) && best=$sub
      current[j]=$best
    done
    previous=("${current[@]}")
  done
  nt_distance_result=${previous[${#b}]}
}

# The names a mistyped one is close to, as "'a'", "'a' or 'b'" or "'a', 'b' or
# 'c'"; nothing when none is close. Close: the fewest changes away, at most two
# (three for names of eight letters or more); else the programs whose names
# begin with it (three letters or more).
nt_suggestion() {
  local typed name best=99 limit=2 text="" i
  local -a near=()
  typed=$(printf '%s' "$1" | tr '[:upper:]' '[:lower:]')
  ((${#typed} <= 40)) || return 0
  ((${#typed} >= 8)) && limit=3
  for name in $(nt_programs) $nt_words; do
    nt_distance "$typed" "$name"
    if ((nt_distance_result < best)); then
      best=$nt_distance_result
      near=("$name")
    elif ((nt_distance_result == best)); then
      near+=("$name")
    fi
  done
  if ((best > limit)); then
    near=()
    if ((${#typed} >= 3)); then
      for name in $(nt_programs); do
        [[ $name == "$typed"* ]] && near+=("$name")
      done
    fi
  fi
  ((${#near[@]} > 3)) && near=("${near[@]:0:3}")
  for ((i = 0; i < ${#near[@]}; i++)); do
    if ((i > 0)); then
      if ((i == ${#near[@]} - 1)); then text+=" or "; else text+=", "; fi
    fi
    text+="'${near[i]}'"
  done
  printf '%s' "$text"
}

# A name that is no program: one line on standard error, exit code 2.
nt_unknown() {
  local near
  near=$(nt_suggestion "$1")
  if [ -n "$near" ]; then
    echo "nt: no program named '$1'; did you mean $near?" >&2
  else
    echo "nt: no program named '$1'; '$nt_command list' names them" >&2
  fi
  exit 2
}

# Writes the launcher's own text on standard output. A write that fails (standard
# output closed, or a full disk) ends nt with exit code 1 and one line on
# standard error, as a program's --help does.
nt_write() {
  printf '%s' "$1" 2>/dev/null || {
    echo "nt: cannot write to standard output" >&2
    exit 1
  }
}

nt_usage_error() {
  echo "nt: $1; '$nt_command help' tells how to use it" >&2
  exit 2
}

# nt help: the launcher's help; nt help PROGRAM: the program's.
# The text is read whole before it is written (the x keeps its last line ends),
# so that a failed read and a failed write each say what failed.
nt_help() {
  local text
  if [ $# -eq 0 ]; then
    text=$(cat -- "$nt_self_help" && { ! declare -F nt_help_more >/dev/null || nt_help_more; } && printf x) || exit 1
    nt_write "${text%x}"
    return 0
  fi
  [ $# -eq 1 ] || nt_usage_error "help takes one program name"
  nt_is_program "$1" || nt_unknown "$1"
  text=$(cat -- "$nt_data/$1/help" && printf x) || exit 1
  nt_write "${text%x}"
}

nt_main() {
  local names
  if [ $# -eq 0 ]; then
    # The full-screen catalogue in a terminal; plain text for a pipe or a file.
    if [ -t 0 ] && [ -t 1 ] && [ "${NT_CONSOLE:-}" != script ]; then
      nt_open_catalogue
    else
      nt_open_catalogue --text
    fi
    return
  fi
  # A word given, even an empty one, names a command or a program.
  case "$1" in
    list)
      [ $# -eq 1 ] || nt_usage_error "list takes no parameters"
      names=$(nt_programs) || exit 1
      nt_write "$names"$'\n'
      ;;
    help | -h | --help)
      shift
      nt_help "$@"
      ;;
    --version)
      [ $# -eq 1 ] || nt_usage_error "--version takes no parameters"
      nt_write "NT Suite $nt_version"$'\n'
      ;;
    -*)
      nt_usage_error "no option '$1'"
      ;;
    *)
      nt_is_program "$1" || nt_unknown "$1"
      nt_start "$@"
      ;;
  esac
}
