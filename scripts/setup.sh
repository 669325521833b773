#!/usr/bin/env bash
# Installs the Debian packages the build and the tests need, when missing.
set -euo pipefail

packages=(
  g++ cmake make pkg-config
  qt6-base-dev
  libgtest-dev libgmock-dev libbenchmark-dev
  fonts-ipafont-gothic
  clang
  desktop-file-utils appstream dpkg-dev file
  shared-mime-info libglib2.0-bin
  cups printer-driver-cups-pdf poppler-utils
  dbus at-spi2-core libglib2.0-bin xvfb libxcb1-dev
)

sudo=""
if [ "$(id -u)" -ne 0 ]; then sudo=sudo; fi
updated=false

# Installs those of the given packages that are not installed yet.
install_missing() {
  local missing=()
  for p in "$@"; do
    dpkg-query -W -f='${Status}' "$p" 2>/dev/null | grep -q "install ok installed" || missing+=("$p")
  done
  if ((${#missing[@]})); then
    echo "Installing: ${missing[*]}"
    if ! $updated; then
      $sudo apt-get update -qq
      updated=true
    fi
    DEBIAN_FRONTEND=noninteractive $sudo apt-get install -y -qq --no-install-recommends "${missing[@]}"
  fi
}

install_missing "${packages[@]}"
# The sanitizer and fuzzer runtime of clang comes in a package named by the
# installed clang's major version.
clang_major=$(clang -dumpversion | cut -d. -f1)
install_missing "libclang-rt-$clang_major-dev"
