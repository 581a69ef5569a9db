#!/usr/bin/env bash
# Installs the build into a temporary DESTDIR under a prefix and checks what lands there: the
# program, a desktop entry that the desktop's own validator accepts and that names the installed
# icon, and the icon in every size.
#   check_install.sh BUILD_DIR
set -euo pipefail
build=${1:?build folder}
prefix=/usr/local
dest=$(mktemp -d)
trap 'rm -rf "$dest"' EXIT

fail() {
  echo "FAIL: $*" >&2
  exit 1
}

DESTDIR="$dest" cmake --install "$build" --prefix "$prefix" >/dev/null
root="$dest$prefix"

[ -x "$root/bin/zumok" ] || fail "bin/zumok missing or not executable"

entry="$root/share/applications/zumok.desktop"
[ -f "$entry" ] || fail "share/applications/zumok.desktop missing"
command -v desktop-file-validate >/dev/null || fail "desktop-file-validate missing (desktop-file-utils)"
# Hints (two main categories, as wanted here) are no fault; errors and warnings are.
report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
if grep -Eq ': (error|warning):' <<<"$report"; then
  fail "desktop-file-validate: $report"
fi

value() { sed -n "s/^$1=//p" "$entry"; }
[ "$(value Name)" = "ZUMokスケジューラー" ] || fail "Name is '$(value Name)'"
[ -n "$(value Comment)" ] || fail "no English Comment"
[ -n "$(value 'Comment\[ja\]')" ] || fail "no Japanese Comment"
[ "$(value Exec)" = "zumok" ] || fail "Exec is '$(value Exec)'"
categories=";$(value Categories)"
for c in Office Utility; do
  [[ $categories == *";$c;"* ]] || fail "Categories lack $c"
done
icon=$(value Icon)
[ -n "$icon" ] || fail "no Icon"

hicolor="$root/share/icons/hicolor"
for size in 16 32 48 64 128 256; do
  png="$hicolor/${size}x${size}/apps/$icon.png"
  [ -f "$png" ] || fail "icon $png missing"
  # The PNG header holds width and height as big-endian numbers at bytes 16 to 23.
  read -r width height < <(od -An -tu1 -j16 -N8 "$png" |
    awk '{print $1*16777216+$2*65536+$3*256+$4, $5*16777216+$6*65536+$7*256+$8}')
  [ "$width" = "$size" ] && [ "$height" = "$size" ] || fail "$png is ${width}x$height"
done
svg="$hicolor/scalable/apps/$icon.svg"
[ -f "$svg" ] || fail "icon $svg missing"
grep -q "<svg" "$svg" || fail "$svg is no SVG"

echo "install into DESTDIR under $prefix: ok"
