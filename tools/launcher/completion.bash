# bash completion of nt: its commands and the names of the programs (from
# "nt list"), after "nt" and after "nt help".
_nt() {
  local cur=${COMP_WORDS[COMP_CWORD]} programs
  COMPREPLY=()
  programs=$("${COMP_WORDS[0]}" list 2>/dev/null) || programs=""
  if [ "$COMP_CWORD" -eq 1 ]; then
    mapfile -t COMPREPLY < <(compgen -W "list help --help --version $programs" -- "$cur")
  elif [ "$COMP_CWORD" -eq 2 ] && [ "${COMP_WORDS[1]}" = help ]; then
    mapfile -t COMPREPLY < <(compgen -W "$programs" -- "$cur")
  fi
}
complete -F _nt nt
