#!/usr/bin/env bash
# The disc, end to end: README's layout (the demo set in product/Orvamenu/,
# Docs/ and autorun.inf beside it), an image made by Orvdisc --player, its
# files copied out as a drive would show them, and the player started from
# there under Wine.
#
#   run_disc_player.sh SESSION_DIR SOURCE_DIR ORVDISC PLAYER_DIR TEST_PLAYER CHECKER EXPECTED
#
# PLAYER_DIR holds the player and its icon as the package lays them out.
# The player the image gets is checked byte for byte and started: its
# window must show at the background's size. A second image carries the
# test build in the player's place, which reports what it shows and plays
# the exit control's right half, so that the menu is checked to the pixel
# and the control is seen to end it.
set -euo pipefail

session=$1 source_dir=$2 orvdisc=$3 player_dir=$4 test_player=$5 checker=$6 expected=$7
# shellcheck disable=SC1091
. "$session/env"
work="$session/disc"
chmod -R u+w "$work" 2>/dev/null || true
rm -rf "$work"
mkdir -p "$work"

fail() {
  echo "$*" >&2
  exit 1
}

# README's layout of a CD root, the set in its Orvamenu folder.
lay_out() {
  local root=$1
  bash "$source_dir/scripts/demo_set.sh" "$root/Orvamenu" >/dev/null
  mv "$root/Orvamenu/Docs" "$root/Docs"
  printf '[autorun]\r\nopen=Orvamenu\\Orvamenu.exe\r\nicon=Orvamenu\\Orvicon.ico\r\n' \
    >"$root/autorun.inf"
}

# Makes the image of the layout in $1 with the player of folder $2, and
# copies its files out to $1.read/ as Windows reads them (Joliet).
make_disc() {
  local root=$1 players=$2
  (cd "$root/Orvamenu" && ORVANTA_PLAYER_DIR="$players" "$orvdisc" --player --set . -o "$root.iso") \
    >"$root.out" 2>&1 || fail "Orvdisc failed: $(cat "$root.out")"
  xorriso -osirrox on -rockridge off -joliet on -indev "$root.iso" -extract / "$root.read" \
    >/dev/null 2>&1 || fail "xorriso could not read $root.iso"
}

windows() { printf 'Z:%s' "$1" | tr / '\\'; }

# The real player.
lay_out "$work/product"
make_disc "$work/product" "$player_dir"
listing=$(xorriso -rockridge off -joliet on -indev "$work/product.iso" -find / 2>/dev/null)
for path in "'/Orvamenu/Orvamenu.exe'" "'/Orvamenu/Orvicon.ico'" "'/autorun.inf'"; do
  grep -qxF "$path" <<<"$listing" || fail "the image lacks $path: $listing"
done
cmp "$work/product.read/Orvamenu/Orvamenu.exe" "$player_dir/Orvamenu.exe"
cmp "$work/product.read/Orvamenu/Orvicon.ico" "$player_dir/Orvicon.ico"
printf '[autorun]\r\nopen=Orvamenu\\Orvamenu.exe\r\nicon=Orvamenu\\Orvicon.ico\r\n' |
  cmp - "$work/product.read/autorun.inf"

# Started from the copied-out disc, it shows a window of the background's
# size (the demo's bitmaps are 480 by 360) titled with the menu's caption;
# xwininfo (x11-utils, which scripts/setup.sh installs) lists the windows.
wine "$(windows "$work/product.read/Orvamenu/Orvamenu.exe")" </dev/null >/dev/null 2>&1 &
started=$!
shown=""
for _ in $(seq 150); do
  shown=$(xwininfo -root -tree 2>/dev/null | grep -F '"Orvanta Demo"' | grep -F ' 480x360+' || true)
  [ -n "$shown" ] && break
  sleep 0.1
done
kill "$started" 2>/dev/null || true
wait "$started" 2>/dev/null || true
[ -n "$shown" ] || fail "no 480x360 window titled \"Orvanta Demo\" appeared"

# The test build in the player's place: the menu to the pixel, then the
# control's right half ends it.
mkdir -p "$work/test_player"
cp "$test_player" "$work/test_player/Orvamenu.exe"
cp "$player_dir/Orvicon.ico" "$work/test_player/"
lay_out "$work/tried"
make_disc "$work/tried" "$work/test_player"
report="$work/tried.report"
status=0
timeout 60 wine "$(windows "$work/tried.read/Orvamenu/Orvamenu.exe")" \
  --report "$(windows "$report")" --script control:25 </dev/null >/dev/null 2>&1 || status=$?
echo "exit $status" >>"$report"
"$checker" "$work/tried.read/Orvamenu" "$report" "$expected"
