#!/usr/bin/env bash
# Drives the real program in its own X server with a window manager, as a person would with the
# keyboard, and checks what it writes. Exit 77 (skipped) only when no X server can be started.
set -uo pipefail
e2e_tools=(xwininfo xprop)
source "$(dirname "$(readlink -f "$0")")/lib/session.sh"

# --- 1. Today's list opens by itself; add, complete, postpone, hold, overwrite-save.
one="$work/one"; mkdir -p "$one/.config"
cp932 'a\r\nb\r\nc\r\n' > "$one/yotei.txt"
if start "$one"; then
  title=$(xdotool getwindowname "$win")
  [[ $title == "ZUMokスケジューラー [yotei.txt]" ]] || fail "caption is '$title'"
  # Focus starts on the active item; the input box is two Tab stops further.
  keys Tab Tab type:d Return F1 F2 F3 ctrl+s
  sleep 0.5
  expected=$(cp932 'd\r\nc\r\nb\r\n\r\n' | od -An -tx1)
  written=$(od -An -tx1 < "$one/yotei.txt")
  [[ $written == "$expected" ]] || fail "yotei.txt holds$written, expected$expected"
  stop
fi

# --- 2. A reminder for the current minute comes up in its box.
two="$work/two"; mkdir -p "$two/.config"
printf '[onoff]\ntaima=True\n' > "$two/.config/zumok.conf"
# Far enough from the end of a minute that the item is still due at the next tick.
while (( 10#$(date +%S) > 45 )); do sleep 1; done
prefix="$((10#$(date +%H)))時$((10#$(date +%M)))分"
cp932 "x\r\n${prefix}\u3000電話\r\n" > "$two/yotei.txt"
if start "$two"; then
  box=""
  for _ in $(seq 80); do
    box=$(xdotool search --onlyvisible --name '^タイマー$' 2>/dev/null | head -1)
    [[ -n $box ]] && break
    sleep 0.2
  done
  [[ -n $box ]] || fail "no reminder box within 16 seconds for '$prefix'"
  stop
fi

# --- 3. Compact mode shrinks the window to its menu bar and active item, and back.
three="$work/three"; mkdir -p "$three/.config"
cp932 'a\r\nb\r\n' > "$three/yotei.txt"
height() { xdotool getwindowgeometry "$win" | sed -n 's/.*Geometry: [0-9]*x\([0-9]*\).*/\1/p'; }
if start "$three"; then
  normal=$(height)
  keys alt+k m
  sleep 0.5
  compact=$(height)
  keys alt+k m
  sleep 0.5
  back=$(height)
  echo "heights: normal $normal, compact $compact, back $back"
  (( compact < normal / 2 )) || fail "compact height $compact is not much below the normal $normal"
  [[ $back == "$normal" ]] || fail "height after compact mode is $back, was $normal"
  stop
fi

# --- 4. The command line is the program's: Qt's own options are refused, not obeyed.
four="$work/four"; mkdir -p "$four/.config"
cp "$bin" "$four/zumok"
(cd / && XDG_CONFIG_HOME="$four/.config" XDG_STATE_HOME="$four/.state" XDG_DATA_HOME="$four/.data" exec "$four/zumok" -title Foo) &
pid=$!
box=""
for _ in $(seq 50); do
  box=$(xdotool search --onlyvisible --pid $pid --name '^エラー$' 2>/dev/null | head -1)
  [[ -n $box ]] && break
  sleep 0.2
done
[[ -n $box ]] || fail "'-title Foo' was not refused as an invalid command line"
[[ -z $(xdotool search --onlyvisible --name '^Foo$' 2>/dev/null) ]] || fail "'-title Foo' renamed a window"
if [[ -n $box ]]; then
  xdotool windowactivate --sync "$box" >/dev/null 2>&1
  keys Return
  for _ in $(seq 50); do kill -0 $pid 2>/dev/null || break; sleep 0.1; done
  kill -0 $pid 2>/dev/null && fail "the program went on after the refused command line"
fi
stop

# --- 5. A list whose in-place save was cut short gets its old bytes back before it is opened: the
# save had reserved room for 40 bytes (zeros after the old ones) and written nothing yet. The copy
# of the old bytes is the user's own, under the name of the list it belongs to.
five="$work/five"; mkdir -p "$five/.config" "$five/.state/zumok"
chmod 700 "$five/.state/zumok"
{ cp932 'old\r\nitems\r\n\r\n'; head -c $((40 - 14)) /dev/zero; } > "$five/yotei.txt"
list=$(readlink -f "$five/yotei.txt")
copy="$five/.state/zumok/$(printf '%s' "$list" | sha1sum | cut -d' ' -f1).old"
{
  printf 'zumok old bytes 2\n%s\n40\n1\n%s\n' "$list" 0123456789abcdef
  cp932 'old\r\nitems\r\n\r\n'
} > "$copy"
chmod 600 "$copy"
if start "$five"; then
  expected=$(cp932 'old\r\nitems\r\n\r\n' | od -An -tx1)
  written=$(od -An -tx1 < "$five/yotei.txt")
  [[ $written == "$expected" ]] || fail "the cut list holds$written, expected$expected"
  [[ ! -e $copy ]] || fail "the copy of the old bytes is still there"
  stop
fi

# --- 6. Compact mode leaves the active item alone: a key typed after it is switched on does not
# replace the item, and once the window is normal again typing goes to the input box.
compact="$work/compact"; mkdir -p "$compact/.config"
cp932 '大事な予定\r\nb\r\n' > "$compact/yotei.txt"
if start "$compact"; then
  keys Tab Tab alt+k m type:x alt+k m type:y Return ctrl+s
  sleep 0.5
  expected=$(cp932 'x大事な予定\r\nb\r\ny\r\n\r\n' | od -An -tx1)
  written=$(od -An -tx1 < "$compact/yotei.txt")
  [[ $written == "$expected" ]] || fail "after compact mode yotei.txt holds$written, expected$expected"
  stop
fi

# --- 7. The whole window stays on the screen (1280x1024 here), whatever the stored places say.
# The main window's frame as "x y width height": its client area (absolute, as xwininfo gives it;
# xdotool's position counts the frame twice) widened by the window manager's frame extents.
frame() {
  local info x y w h l r t b
  info=$(xwininfo -id "$win")
  x=$(sed -n 's/.*Absolute upper-left X: *\(-*[0-9]*\).*/\1/p' <<< "$info")
  y=$(sed -n 's/.*Absolute upper-left Y: *\(-*[0-9]*\).*/\1/p' <<< "$info")
  w=$(sed -n 's/.*Width: *\([0-9]*\).*/\1/p' <<< "$info")
  h=$(sed -n 's/.*Height: *\([0-9]*\).*/\1/p' <<< "$info")
  read -r l r t b <<< "$(xprop -id "$win" _NET_FRAME_EXTENTS | sed -n 's/.*= *//p' | tr -d ',')"
  echo "$((x - ${l:-0})) $((y - ${t:-0})) $((w + ${l:-0} + ${r:-0})) $((h + ${t:-0} + ${b:-0}))"
}
# on_screen WHAT: the whole frame, title bar and borders included, lies on the screen.
on_screen() {
  local x y w h
  read -r x y w h <<< "$(frame)"
  (( x >= 0 && y >= 0 && x + w <= 1280 && y + h <= 1024 )) || fail "$1: frame at $x,$y size ${w}x$h"
}
placed="$work/placed"; mkdir -p "$placed/.config"
cp932 'a\r\n' > "$placed/yotei.txt"
today="$((10#$(date +%m)))/$((10#$(date +%d)))"

# A place far beyond the right edge, and an event for today: the window is brought to the middle
# before the events box is shown, not left as a sliver at the edge.
printf '[WinPos]\nLeft=60000\nTop=3000\n' > "$placed/.config/zumok.conf"
cp932 "${today}\t記念日\r\n" > "$placed/date-data.txt"
if start "$placed"; then
  box=""
  for _ in $(seq 50); do
    box=$(xdotool search --onlyvisible --name '^今日のイベント通知$' 2>/dev/null | head -1)
    [[ -n $box ]] && break
    sleep 0.2
  done
  [[ -n $box ]] || fail "no events box for '$today'"
  if [[ -n $box ]]; then
    xdotool windowactivate --sync "$box" >/dev/null 2>&1
    keys Return
    sleep 0.5
  fi
  on_screen "stored far right, with today's event"
  read -r x y w h <<< "$(frame)"
  (( x + w / 2 > 620 && x + w / 2 < 660 )) || fail "stored far right: frame at $x,$y, not in the middle"
  stop
fi
rm -f "$placed/date-data.txt"

# Closed as a compact window parked at the bottom edge: the taller normal window comes up; so does
# the window made normal again after being parked at the bottom in compact mode.
printf '[WinPos]\nLeft=3000\nTop=14700\n' > "$placed/.config/zumok.conf"
if start "$placed"; then
  on_screen "stored at the bottom edge"
  keys alt+k m
  sleep 0.5
  read -r x y w h <<< "$(frame)"
  # The frame's bottom on the screen's bottom edge.
  xdotool windowmove "$win" 200 $((1024 - h)) >/dev/null 2>&1
  sleep 0.5
  keys alt+k m
  sleep 0.5
  on_screen "compact mode left at the bottom edge"
  stop
fi

# A cradle stored on a larger desktop: the compact window goes to this screen's corner instead.
printf '[WinPos]\nLeft=3000\nTop=3000\ncradlepost=15000\ncradleposl=19000\n[onoff]\ncradleon=True\n' \
  > "$placed/.config/zumok.conf"
if start "$placed"; then
  keys alt+k m
  sleep 0.5
  on_screen "compact window sent to a far cradle"
  stop
fi

# At twice the pixel density (as on a 192 dpi screen) a place stored at 96 dpi, by a version that
# did not note the density, stands on the same spot of the screen rather than pushed into the
# bottom right corner; the place written then comes back to that spot at 96 dpi.
printf '[WinPos]\nLeft=9000\nTop=4500\n' > "$placed/.config/zumok.conf"
for scale in 2 1; do
  e2e_launch=(env QT_SCALE_FACTOR=$scale)
  if start "$placed"; then
    on_screen "stored at 96 dpi, shown at scale $scale"
    read -r x y w h <<< "$(frame)"
    (( x >= 598 && x <= 602 && y >= 298 && y <= 302 )) ||
      fail "stored at 600,300 at 96 dpi: frame at $x,$y at scale $scale"
    stop
  fi
done
e2e_launch=()

# --- 8. Without a session bus the program launches none: nothing asks for an autolaunch, and no
# bus of this X display outlives the program.
nobus="$work/nobus"; mkdir -p "$nobus/.config" "$nobus/bin"
# Stands in for the bus launcher where none is installed, and does what it would: start a bus.
cat > "$nobus/bin/dbus-launch" <<STUB
#!/bin/sh
echo "\$*" >> "$nobus/launches"
dbus-daemon --session --fork --address=unix:tmpdir=/tmp >/dev/null 2>&1
exit 1
STUB
chmod +x "$nobus/bin/dbus-launch"
buses() {
  for p in $(pgrep -u "$(id -u)" -x dbus-daemon); do
    tr '\0' '\n' < "/proc/$p/environ" 2>/dev/null | grep -qx "DISPLAY=$DISPLAY" && echo "$p"
  done
}
before=$(buses)
cp932 'a\r\n' > "$nobus/yotei.txt"
saved_path=$PATH
had_bus=${DBUS_SESSION_BUS_ADDRESS+set}
saved_bus=${DBUS_SESSION_BUS_ADDRESS-}
unset DBUS_SESSION_BUS_ADDRESS
PATH="$nobus/bin:$PATH"
if start "$nobus"; then
  # Qt asks for the bus while the window is built and again when it is first used.
  keys Tab type:z
  sleep 2
  stop
fi
PATH=$saved_path
[[ -n $had_bus ]] && export DBUS_SESSION_BUS_ADDRESS=$saved_bus
[[ -e $nobus/launches ]] && fail "a session bus launch was asked for: $(head -1 "$nobus/launches")"
left=$(comm -13 <(echo "$before" | sort) <(buses | sort))
if [[ -n $left ]]; then
  fail "dbus-daemon left running: $(echo $left)"
  kill $left 2>/dev/null
fi

finish "desktop"
