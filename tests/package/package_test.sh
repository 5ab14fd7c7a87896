#!/usr/bin/env bash
# Makes the Debian package from a build that is already there (CPack installs
# that build's programs; nothing is compiled again), unpacks it with
# dpkg-deb -x into a temporary root and checks it from there: the control
# fields and the exact file list, each program answering --version and
# --help, Orvcheck on the demo set, the desktop entries, the menu files' type,
# the icons, the catalogue entry, the manual pages, the copyright and
# changelog, the player for Windows when the build made one, and lintian
# where it is installed.
#
#   package_test.sh BUILD_DIR SOURCE_DIR VERSION with-player|without-player
set -euo pipefail
build=$(cd "$1" && pwd)
source=$(cd "$2" && pwd)
version=$3
player=${4:-without-player}
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export QT_QPA_PLATFORM=offscreen

failures=0
fail() {
  echo "FAIL: $*" >&2
  failures=$((failures + 1))
}

# --- the package ---
if ! cpack -G DEB --config "$build/CPackConfig.cmake" -B "$work/out" >"$work/cpack.log" 2>&1; then
  cat "$work/cpack.log" >&2
  echo "FAIL: cpack made no package" >&2
  exit 1
fi
deb="$work/out/orvanta-tools_${version}_$(dpkg --print-architecture).deb"
if [ ! -f "$deb" ]; then
  ls "$work/out" >&2
  echo "FAIL: no package named $(basename "$deb")" >&2
  exit 1
fi

field() { dpkg-deb --field "$deb" "$1"; }
[ "$(field Package)" = orvanta-tools ] || fail "Package: $(field Package)"
[ "$(field Version)" = "$version" ] || fail "Version: $(field Version)"
[ "$(field Section)" = devel ] || fail "Section: $(field Section)"
[ "$(field Maintainer)" = "Orvanta authoring tools team <tools@orvanta.example>" ] ||
  fail "Maintainer: $(field Maintainer)"
# The opener for F1 and the fonts are named; the libraries come from the
# programs (shlibdeps), so Qt's and the C library's packages are there too.
depends=$(field Depends | tr -d ' ' | tr ',' '\n' | sed 's/(.*//')
for package in xdg-utils fonts-liberation2 libqt6widgets6 libqt6gui6 libqt6core6 libisofs6 libc6 libstdc++6; do
  grep -qx "$package" <<<"$depends" || fail "Depends lacks $package: $(field Depends)"
done

# Exactly these files, owned by root, programs executable and nothing else so.
listing=$(dpkg-deb --contents "$deb")
files=$(awk '$6 !~ /\/$/ { print $6 }' <<<"$listing" | sort)
expected_files=$(
  cat <<LIST | sed "/^$/d" | sort
./usr/bin/Orvcheck
./usr/bin/Orvdisc
./usr/bin/Orvedit
./usr/bin/Orvsetup
./usr/share/applications/org.orvanta.Orvedit.desktop
./usr/share/applications/org.orvanta.Orvsetup.desktop
./usr/share/doc/orvanta-tools/changelog.gz
./usr/share/doc/orvanta-tools/copyright
./usr/share/man/man1/Orvcheck.1.gz
./usr/share/man/man1/Orvdisc.1.gz
./usr/share/man/man1/Orvedit.1.gz
./usr/share/man/man1/Orvsetup.1.gz
./usr/share/metainfo/org.orvanta.Orvedit.metainfo.xml
./usr/share/mime/packages/orvanta-menu.xml
./usr/share/orvanta/install-layout
$([ "$player" != with-player ] || printf '%s\n' ./usr/share/orvanta/player/Orvamenu.exe \
  ./usr/share/orvanta/player/Orvicon.ico)
$(for icon in org.orvanta.Orvedit org.orvanta.Orvsetup; do
    echo "./usr/share/icons/hicolor/scalable/apps/$icon.svg"
    for size in 16 22 24 32 48 64 128 256; do
      echo "./usr/share/icons/hicolor/${size}x${size}/apps/$icon.png"
    done
  done)
LIST
)
[ "$files" = "$expected_files" ] ||
  fail "the package's files differ from the expected ones:
$(diff <(echo "$expected_files") <(echo "$files"))"
while read -r mode owner _ _ _ path _; do
  case "$path" in
    */) want=drwxr-xr-x ;;
    ./usr/bin/*) want=-rwxr-xr-x ;;
    *) want=-rw-r--r-- ;;
  esac
  [ "$mode" = "$want" ] || fail "$path has mode $mode, not $want"
  [ "$owner" = root/root ] || fail "$path belongs to $owner"
done <<<"$listing"

dpkg-deb --extract "$deb" "$work/root"
usr="$work/root/usr"

# --- the player for Windows: the one the build made, within its 2 MB ---
if [ "$player" = with-player ]; then
  shipped="$usr/share/orvanta/player"
  cmp -s "$shipped/Orvamenu.exe" "$build/player/build/Orvamenu.exe" ||
    fail "the packaged Orvamenu.exe is not the one the build made"
  cmp -s "$shipped/Orvicon.ico" "$build/player/Orvicon.ico" ||
    fail "the packaged Orvicon.ico is not the one the build drew"
  size=$(stat -c %s "$shipped/Orvamenu.exe")
  [ "$size" -le 2097152 ] || fail "Orvamenu.exe takes $size bytes, more than 2 MB"
fi

# --- the programs, run from where the package puts them ---
# A window program that starts its window instead of answering is ended
# after ten seconds, and fails.
answers() {
  local program=$1 option=$2 check=$3 output status
  set +e
  output=$(timeout -k 2 10 "$usr/bin/$program" "$option" 2>&1 </dev/null)
  status=$?
  set -e
  [ "$status" -eq 0 ] && $check "$program" "$output" ||
    fail "$program $option ended with status $status and printed: $output"
}
is_version() { [ "$(head -n 1 <<<"$2")" = "$1 $version" ]; }
is_usage() { grep -q -- --set <<<"$2" && grep -q -- --root <<<"$2" && grep -q -- --version <<<"$2"; }
for program in Orvedit Orvsetup Orvcheck Orvdisc; do
  answers "$program" --version is_version
  answers "$program" --help is_usage
done

bash "$source/scripts/demo_set.sh" "$work/demo" >/dev/null
set +e
check_output=$("$usr/bin/Orvcheck" "$work/demo" 2>&1)
check_status=$?
set -e
expected_check="$work/demo/orvamore.ini:36: warning: button 2 \"&Notepad\": \"C:\\windows\\Notepad.exe\" is on drive C:, which the CD cannot guarantee on the user's machine
Checked 2 menus: 0 errors, 1 warning."
[ "$check_status" -eq 0 ] && [ "$check_output" = "$expected_check" ] ||
  fail "Orvcheck on the demo set ended with status $check_status and printed:
$check_output"

# --- the desktop entries, the menu files' type and the icons ---
for entry in "$usr"/share/applications/*.desktop; do
  if ! report=$(desktop-file-validate "$entry" 2>&1) || [ -n "$report" ]; then
    fail "desktop-file-validate $(basename "$entry"): $report"
  fi
  program=$(sed -n 's/^Exec=\([^ ]*\).*/\1/p' "$entry")
  [ -x "$usr/bin/$program" ] || fail "$(basename "$entry") starts $program, which the package does not hold"
  icon=$(sed -n 's/^Icon=//p' "$entry")
  [ -f "$usr/share/icons/hicolor/scalable/apps/$icon.svg" ] || fail "$(basename "$entry") shows icon $icon, which the package does not hold"
done
# "Open With" on a menu file offers the editor, which edits the set of that file.
grep -qx 'Exec=Orvedit %f' "$usr/share/applications/org.orvanta.Orvedit.desktop" ||
  fail "the editor's entry does not take the file it is given"
grep -qx 'MimeType=application/x-orvanta-menu;' "$usr/share/applications/org.orvanta.Orvedit.desktop" ||
  fail "the editor's entry does not name the menu files' type"
if command -v update-mime-database >/dev/null; then
  mkdir -p "$work/mime/packages"
  cp "$usr/share/mime/packages/orvanta-menu.xml" "$work/mime/packages/"
  update-mime-database "$work/mime" >/dev/null 2>&1 || fail "update-mime-database refuses orvanta-menu.xml"
  grep -qx '60:application/x-orvanta-menu:orva\*.ini' "$work/mime/globs2" ||
    fail "the menu files' type does not match orva*.ini: $(cat "$work/mime/globs2")"
fi
for png in "$usr"/share/icons/hicolor/*x*/apps/*.png; do
  size=$(basename "$(dirname "$(dirname "$png")")")
  read -r w1 w2 w3 w4 h1 h2 h3 h4 < <(od -An -tu1 -j16 -N8 "$png")
  actual="$(((w1 << 24) + (w2 << 16) + (w3 << 8) + w4))x$(((h1 << 24) + (h2 << 16) + (h3 << 8) + h4))"
  [ "$actual" = "$size" ] || fail "$png is $actual"
done

# --- the catalogue entry, the manual pages, the copyright and changelog ---
if ! report=$(appstreamcli validate --no-net "$usr"/share/metainfo/*.xml 2>&1); then
  fail "appstreamcli validate: $report"
fi
# The whole tree too: the entries the catalogue names, and their icons, are there.
if ! report=$(appstreamcli validate-tree --no-net "$work/root" 2>&1); then
  fail "appstreamcli validate-tree: $report"
fi
if command -v man >/dev/null; then
  for page in "$usr"/share/man/man1/*.1.gz; do
    report=$(LC_ALL=C.UTF-8 MANROFFSEQ='' MANWIDTH=80 man --warnings -E UTF-8 -l -Tutf8 -Z "$page" 2>&1 >/dev/null)
    [ -z "$report" ] || fail "man warns on $(basename "$page"): $report"
  done
fi
cmp -s "$usr/share/doc/orvanta-tools/copyright" "$source/packaging/copyright" ||
  fail "the copyright file is not packaging/copyright"
cmp -s <(gzip -dc "$usr/share/doc/orvanta-tools/changelog.gz") "$source/packaging/changelog" ||
  fail "changelog.gz is not packaging/changelog"

if command -v lintian >/dev/null; then
  set +e
  report=$(lintian --fail-on error "$deb" 2>&1)
  status=$?
  set -e
  # Its tags, warnings included, go into the test's output to be read.
  grep -v 'running with root privileges' <<<"$report" || true
  [ "$status" -eq 0 ] || fail "lintian reports errors (above)"
else
  echo "NOTE: lintian is not installed; the package was not checked with it"
fi

if [ "$failures" -gt 0 ]; then
  echo "$failures check(s) of the package failed" >&2
  exit 1
fi
echo "The package $(basename "$deb") passed its checks."
