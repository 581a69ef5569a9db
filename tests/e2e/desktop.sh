#!/usr/bin/env bash
# Drives the real program in its own X server with a window manager, as a person would with the
# keyboard, and checks what it writes. Exit 77 (skipped) only when no X server can be started.
set -uo pipefail
bin=$(readlink -f "$1")

if [[ -z ${E2E_IN_X:-} ]]; then
  for tool in xvfb-run xdotool openbox iconv; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup.sh installs it)"; exit 77; }
  done
  E2E_IN_X=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$@"
  echo "SKIP: no X server could be started"; exit 77
fi
[[ -n ${DISPLAY:-} ]] || { echo "SKIP: no X server could be started"; exit 77; }

unset QT_QPA_PLATFORM
openbox >/dev/null 2>&1 &
wm=$!
work=$(mktemp -d)
trap 'kill $wm 2>/dev/null; [[ -n ${pid:-} ]] && kill $pid 2>/dev/null; rm -rf "$work"' EXIT
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cp932() { printf "$1" | iconv -f UTF-8 -t CP932; }

# Starts a fresh copy of the program in its own program folder and settings home; sets $pid and
# $win (the main window).
start() {
  local dir=$1
  shift
  cp "$bin" "$dir/zumok"
  (cd / && XDG_CONFIG_HOME="$dir/.config" XDG_STATE_HOME="$dir/.state" exec "$dir/zumok" "$@") &
  pid=$!
  win=""
  for _ in $(seq 100); do
    win=$(xdotool search --onlyvisible --pid $pid --name 'ZUMok' 2>/dev/null | head -1)
    [[ -n $win ]] && break
    sleep 0.1
  done
  [[ -n $win ]] || { fail "the main window did not appear"; return 1; }
  sleep 0.5
  xdotool windowactivate --sync "$win" >/dev/null 2>&1
}

stop() {
  kill "$pid" 2>/dev/null
  wait "$pid" 2>/dev/null
  pid=""
}

keys() {
  for k in "$@"; do
    case $k in
      type:*) xdotool type --delay 20 "${k#type:}" ;;
      *) xdotool key "$k" ;;
    esac
    sleep 0.25
  done
}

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
(cd / && XDG_CONFIG_HOME="$four/.config" XDG_STATE_HOME="$four/.state" exec "$four/zumok" -title Foo) &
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

# --- 5. A list whose in-place save was cut short gets its old bytes back before it is opened.
five="$work/five"; mkdir -p "$five/.config" "$five/.state/zumok"
printf 'new items, cut off mid-w' > "$five/yotei.txt"
{
  printf 'zumok old bytes 1\n%s\n%s\n%s\n' "$five/yotei.txt" 999999 unfinished
  cp932 'old\r\nitems\r\n\r\n'
} > "$five/.state/zumok/cut.old"
if start "$five"; then
  expected=$(cp932 'old\r\nitems\r\n\r\n' | od -An -tx1)
  written=$(od -An -tx1 < "$five/yotei.txt")
  [[ $written == "$expected" ]] || fail "the cut list holds$written, expected$expected"
  [[ ! -e $five/.state/zumok/cut.old ]] || fail "the copy of the old bytes is still there"
  stop
fi

if (( failures > 0 )); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all desktop checks passed"
