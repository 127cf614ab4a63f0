# shellcheck shell=bash disable=SC2034,SC2154  # sourced by ./nt, which sets root, build and log
# ./nt test [CTEST ARGS]: installs what is missing, builds, and runs the tests
# with ctest. With -L LABEL it installs and builds only what the tests of that
# label need; otherwise (no label, -L web, or arguments that could select any
# test) it does everything: every package, the whole native build and the web
# version.

# What the tests of each label need built, "LABEL TARGET...": the targets of
# the native build ("all": the whole of it; cpack, which the install tests run,
# builds it anyway). The packages are nt_test_needs. The web label is not here:
# its tests need everything.
nt_label_targets=(
  "unit unit_tests"
  "e2e programs nt_launcher"
  "oracle oracle_tests"
  "tmux programs"
  "fuzz fuzz_tests"
  "install all"
  "setup programs nt-catalogue"
)

# The labels of the tests (as tests/CMakeLists.txt gives them) that the ctest
# arguments can select, in nt_selected; fails when that is any label that needs
# everything (web, or one not in nt_label_targets), or none. ctest runs a test
# only when it passes every filter (-L, -LE, -R, -E); an argument that is no
# filter and is not known to leave the choice alone counts as one that could
# select anything.
nt_select_labels() {
  local line label entry matched
  local -a labels=() kept
  while IFS= read -r line; do
    if [[ $line =~ LABELS\ ([a-z0-9_]+) ]] && [[ " ${labels[*]} " != *" ${BASH_REMATCH[1]} "* ]]; then
      labels+=("${BASH_REMATCH[1]}")
    fi
  done <"$root/tests/CMakeLists.txt"
  while [ $# -gt 0 ]; do
    case "$1" in
      -L | --label-regex | -LE | --label-exclude)
        [ $# -ge 2 ] || return 1
        kept=()
        for label in "${labels[@]}"; do
          matched=0
          # shellcheck disable=SC2319  # 1: no match; 2: no regular expression
          [[ $label =~ $2 ]] || matched=$?
          case "$1:$matched" in
            -L:0 | --label-regex:0 | -LE:1 | --label-exclude:1) kept+=("$label") ;;
            *:2) return 1 ;;
          esac
        done
        labels=("${kept[@]}")
        shift 2
        ;;
      -R | --tests-regex | -E | --exclude-regex | -j | --parallel | --timeout | --repeat | --repeat-until-fail)
        [ $# -ge 2 ] || return 1
        shift 2
        ;;
      -j[0-9]* | -V | -VV | --verbose | --extra-verbose | --output-on-failure | -Q | --quiet | -N | --show-only | \
        --stop-on-failure)
        shift
        ;;
      *) return 1 ;;
    esac
  done
  [ ${#labels[@]} -gt 0 ] || return 1
  for label in "${labels[@]}"; do
    for entry in "${nt_label_targets[@]}"; do
      [ "${entry%% *}" = "$label" ] && continue 2
    done
    return 1
  done
  nt_selected=("${labels[@]}")
}

dev_test() {
  local entry target
  local -a needs targets=()
  if nt_select_labels "$@"; then
    mapfile -t needs < <(nt_label_needs "${nt_selected[@]}")
    for entry in "${nt_label_targets[@]}"; do
      [[ " ${nt_selected[*]} " == *" ${entry%% *} "* ]] || continue
      for target in ${entry#* }; do
        [[ " ${targets[*]} " == *" $target "* ]] || targets+=("$target")
      done
    done
    install_missing "${nt_build_needs[@]}" "${needs[@]}"
    configure again
    if [[ " ${targets[*]} " == *" all "* ]]; then build_targets; else build_targets "${targets[@]}"; fi
  else
    install_missing "${nt_build_needs[@]}" "${nt_test_needs[@]}" "${nt_web_needs[@]}"
    configure again
    build_targets
    build_web
  fi
  ctest --test-dir "$build" --output-on-failure --parallel "$(nproc 2>/dev/null || echo 2)" "$@"
}
