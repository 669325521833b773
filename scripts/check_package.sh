#!/usr/bin/env bash
# Checks the install tree and the Debian package of a build directory:
#   check_package.sh BUILD_DIR
set -euo pipefail
build=$(cd "$1" && pwd)
stage=$(mktemp -d)
trap 'rm -rf "$stage"' EXIT
fail() { echo "check_package: $*" >&2; exit 1; }

DESTDIR="$stage" cmake --install "$build" --prefix /usr >/dev/null

expected=(usr/bin/marvik usr/bin/pressik usr/bin/marvik-solve usr/share/man/man1/marvik-solve.1.gz)
for id in kivaro lumesta; do
  expected+=("usr/share/applications/org.numberplace.$id.desktop"
             "usr/share/metainfo/org.numberplace.$id.metainfo.xml"
             "usr/share/mime/packages/org.numberplace.$id.mime.xml")
done
for program in marvik pressik; do
  for size in 16 32 48 64 128 256; do
    expected+=("usr/share/icons/hicolor/${size}x${size}/apps/$program.png")
  done
  expected+=("usr/share/icons/hicolor/scalable/apps/$program.svg")
done
# The print system module, in the programs' own folder of the library folder
# (lib, or lib/ARCH when configured for /usr), which the programs load at the
# first print: it brings Qt's print support, which the programs themselves do
# not load.
module=$(cd "$stage" && find usr/lib -path '*/kivaro-lumesta/libkivaro-lumesta-print.so')
[ -n "$module" ] || fail "missing from the install tree: the print system module"
expected+=("$module")
for path in "${expected[@]}"; do
  [ -s "$stage/$path" ] || fail "missing from the install tree: $path"
done
echo "install tree: ${#expected[@]} files present"
needed() { readelf -d "$1" | sed -n 's/.*(NEEDED).*\[\(.*\)\]/\1/p'; }
for program in marvik pressik; do
  ! needed "$stage/usr/bin/$program" | grep -q PrintSupport ||
    fail "$program links Qt's print support, which the print system module should bring"
done
needed "$stage/$module" | grep -q '^libQt6PrintSupport' ||
  fail "the print system module does not link Qt's print support"
if ldd "$stage/$module" | grep -q 'not found'; then
  fail "the print system module lacks libraries: $(ldd "$stage/$module" | grep 'not found')"
fi
# The programs look for it in the folder they name relative to their own.
for program in marvik pressik; do
  folder=$(strings "$stage/usr/bin/$program" | grep -m 1 -x '[./a-zA-Z0-9_-]*/kivaro-lumesta/' || true)
  [ -n "$folder" ] && [ -s "$stage/usr/bin/$folder/libkivaro-lumesta-print.so" ] ||
    fail "$program looks for the print system module in '$folder', which does not hold it"
done
echo "print system module: $module"

desktop-file-validate "$stage"/usr/share/applications/*.desktop
appstreamcli validate --no-net "$stage"/usr/share/metainfo/*.metainfo.xml

# The file types. The staged share folder is the only data folder, with the
# MIME database and the index of the desktop entries built in it as the
# package's install triggers build them on a machine; nothing of the user's
# own settings is read. A sample file of each kind must be recognised as its
# type, named in English and Japanese, and opened by its program's entry.
share="$stage/usr/share"
update-mime-database "$share/mime" 2>/dev/null
update-desktop-database "$share/applications"
mkdir -p "$stage/samples" "$stage/xdg/data" "$stage/xdg/config" "$stage/xdg/config-dirs"
desktop=(env -u XDG_CURRENT_DESKTOP -u DESKTOP_SESSION LC_ALL=C.UTF-8 GIO_USE_VFS=local
         XDG_DATA_DIRS="$share" XDG_DATA_HOME="$stage/xdg/data"
         XDG_CONFIG_HOME="$stage/xdg/config" XDG_CONFIG_DIRS="$stage/xdg/config-dirs"
         PATH="$stage/usr/bin:$PATH")
# check_file_type EXTENSION TYPE DESKTOP_ID: a sample "sample.EXTENSION"
# (already written) is of TYPE, and DESKTOP_ID opens TYPE.
check_file_type() {
  local sample="$stage/samples/sample.$1" type handler english japanese
  type=$("${desktop[@]}" gio info -a standard::content-type "$sample" |
         sed -n 's/^ *standard::content-type: //p')
  [ "$type" = "$2" ] || fail "a *.$1 file is of the type '$type', not $2"
  handler=$("${desktop[@]}" gio mime "$2" | sed -n 's/^Default application for .*: //p')
  [ "$handler" = "$3" ] || fail "$2 is opened by '$handler', not $3"
  english=$(sed -n 's|^ *<comment>\(.*\)</comment>|\1|p' "$share/mime/$2.xml")
  japanese=$(sed -n 's|^ *<comment xml:lang="ja">\(.*\)</comment>|\1|p' "$share/mime/$2.xml")
  [ -n "$english" ] && [ -n "$japanese" ] || fail "$2 is not named in English and Japanese"
  echo "file types: *.$1 is $2 ($english / $japanese), opened by $3"
}
{ printf '2\r\n'; for _ in $(seq 81); do printf '0,0,0\r\n'; done; } >"$stage/samples/sample.kvr"
for _ in $(seq 29); do printf '"%38s"\r\n' ''; done >"$stage/samples/sample.lmp"
check_file_type kvr application/x-kivaro-puzzle org.numberplace.kivaro.desktop
check_file_type lmp application/x-lumesta-sheet org.numberplace.lumesta.desktop

rm -f "$build"/kivaro-lumesta_*.deb
(cd "$build" && cpack -G DEB >/dev/null)
deb=$(ls "$build"/kivaro-lumesta_*.deb)
listing=$(dpkg-deb -c "$deb" | awk '{print $NF}' | sed 's|^\./||')
for path in "${expected[@]}"; do
  grep -qx "$path" <<<"$listing" || fail "missing from the package: $path"
done
depends=$(dpkg-deb -f "$deb" Depends)
for needed in libqt6widgets6 libqt6printsupport6 fonts-ipafont-gothic qt6-qpa-plugins; do
  grep -q "$needed" <<<"$depends" || fail "the package does not depend on $needed: $depends"
done
echo "package: $(basename "$deb"), $(stat -c %s "$deb") bytes"
echo "Depends: $depends"

# The install test changes the machine, so it runs only when asked for (CI=true
# or NP_PACKAGE_INSTALL_TEST=1): as root, on a machine where the package is not
# installed, install it with apt-get, start both programs, and remove it again.
if [ "${CI:-}" != true ] && [ "${NP_PACKAGE_INSTALL_TEST:-}" != 1 ]; then
  echo "package: install test not asked for (set NP_PACKAGE_INSTALL_TEST=1 to run it)"
elif [ "$(id -u)" -ne 0 ]; then
  echo "package: install test skipped, it needs root"
elif dpkg-query -W kivaro-lumesta >/dev/null 2>&1; then
  echo "package: install test skipped, kivaro-lumesta is installed already"
else
  trap 'apt-get remove -y -qq kivaro-lumesta >/dev/null 2>&1 || true; rm -rf "$stage"' EXIT
  DEBIAN_FRONTEND=noninteractive apt-get install -y -qq "$deb" >/dev/null
  # The command-line solver runs without a display.
  solved=$(printf '%s\n' 53..7....6..195....98....6.8...6...34..8.3..17...2...6.6....28....419..5....8..79 |
           /usr/bin/marvik-solve --csv | tail -n 1 | cut -d, -f4)
  [ "$solved" = solved ] || fail "marvik-solve from the package did not solve a puzzle: $solved"
  for program in marvik pressik; do
    # A program that is still running after three seconds has started.
    status=0
    QT_QPA_PLATFORM=offscreen timeout 3 "/usr/bin/$program" >/dev/null 2>&1 || status=$?
    [ "$status" -eq 124 ] || fail "$program from the package ended at start with status $status"
  done
  # The module is installed, and the programs start without it.
  [ -s "/$module" ] || fail "/$module is not installed"
  "$(dirname "$0")/../tests/platform/starts_without_print_support.sh" /usr/bin/marvik /usr/bin/pressik >/dev/null ||
    fail "the programs from the package load Qt's print support at start"
  apt-get remove -y -qq kivaro-lumesta >/dev/null
  for path in usr/bin/marvik usr/bin/pressik usr/bin/marvik-solve "$module" \
              usr/share/applications/org.numberplace.kivaro.desktop; do
    [ ! -e "/$path" ] || fail "/$path is left after removing the package"
  done
  echo "package: installed with apt-get, both programs started without Qt's print support, marvik-solve solved, removed cleanly"
fi
