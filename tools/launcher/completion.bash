# bash completion of nt: its commands and the names of the programs (from
# "nt list"), after "nt" and after "nt help"; --help and --version after a
# program's name (further on, for a word that starts with "--", since the
# other words there are numbers).
_nt() {
  local cur=${COMP_WORDS[COMP_CWORD]} programs name
  COMPREPLY=()
  programs=$("${COMP_WORDS[0]}" list 2>/dev/null) || programs=""
  if [ "$COMP_CWORD" -eq 1 ]; then
    mapfile -t COMPREPLY < <(compgen -W "list help --help --version $programs" -- "$cur")
  elif [ "$COMP_CWORD" -eq 2 ] && [ "${COMP_WORDS[1]}" = help ]; then
    mapfile -t COMPREPLY < <(compgen -W "$programs" -- "$cur")
  elif [ "$COMP_CWORD" -eq 2 ] || [[ $cur == --* ]]; then
    for name in $programs; do
      if [ "$name" = "${COMP_WORDS[1]}" ]; then
        mapfile -t COMPREPLY < <(compgen -W "--help --version" -- "$cur")
        break
      fi
    done
  fi
}
complete -F _nt nt
