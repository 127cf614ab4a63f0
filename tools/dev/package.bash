# shellcheck shell=bash disable=SC2034,SC2154  # sourced by ./nt, which sets root, build and log
# ./nt package: builds the Debian package nt-suite_VERSION_ARCH.deb with CPack
# into the clone's folder.
dev_package() {
  local deb
  install_missing "${nt_build_needs[@]}" "${nt_package_needs[@]}"
  build_targets installable
  rm -rf "$build/package"
  if ! (cd "$build" && cpack -G DEB -B "$build/package") >"$log" 2>&1; then
    cat "$log" >&2
    echo "nt: the package could not be built" >&2
    exit 1
  fi
  deb=$(cd "$build/package" && ls nt-suite_*.deb)
  mv "$build/package/$deb" "$root/$deb"
  echo "nt: built $root/$deb; install it with: sudo apt-get install $root/$deb"
}
