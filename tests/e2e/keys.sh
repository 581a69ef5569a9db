#!/usr/bin/env bash
# Keys under a real window manager: Enter on the focused button after the timer setting dialog,
# and the search dialog stepping aside from the match it selects. Exit 77 (skipped) only when no
# X server can be started.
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
  (cd / && XDG_CONFIG_HOME="$dir/.config" exec "$dir/zumok" "$@") &
  pid=$!
  win=""
  for _ in $(seq 300); do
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
# --- 1. 設定 with the timer on, 設定 in the dialog: the focus is back on 追加 and Enter adds.
one="$work/one"; mkdir -p "$one/.config"
printf '[onoff]\ntaima=True\n' > "$one/.config/zumok.conf"
cp932 'a\r\n' > "$one/yotei.txt"
if start "$one"; then
  keys Tab Tab type:call alt+o
  dialog=""
  for _ in $(seq 30); do
    dialog=$(xdotool search --onlyvisible --name 'タイマー設定' 2>/dev/null | head -1)
    [[ -n $dialog ]] && break
    sleep 0.1
  done
  [[ -n $dialog ]] || fail "the timer setting dialog did not open"
  keys alt+o Return ctrl+s
  sleep 0.5
  last=$(iconv -f CP932 -t UTF-8 < "$one/yotei.txt" | tr -d '\r' | sed -n 2p)
  [[ $last == *"分　call" ]] || fail "Enter on 追加 after the timer dialog added '$last'"
  stop
fi

# --- 2. A match the centred search dialog would hide: the dialog steps aside, on the screen.
two="$work/two"; mkdir -p "$two/.config"
cp932 'a\r\nb\r\nc\r\n' > "$two/yotei.txt"
if start "$two"; then
  keys alt+k s
  search=""
  for _ in $(seq 30); do
    search=$(xdotool search --onlyvisible --name 'ZUMok -検索-' 2>/dev/null | head -1)
    [[ -n $search ]] && break
    sleep 0.1
  done
  if [[ -z $search ]]; then
    fail "the search dialog did not open"
  else
    eval "$(xdotool getwindowgeometry --shell "$win" | sed 's/^/main_/')"
    keys type:c Return Return
    sleep 0.3
    eval "$(xdotool getwindowgeometry --shell "$search" | sed 's/^/dialog_/')"
    echo "main $main_X,$main_Y ${main_WIDTH}x$main_HEIGHT; dialog $dialog_X,$dialog_Y ${dialog_WIDTH}x$dialog_HEIGHT"
    if (( dialog_X < main_X + main_WIDTH && dialog_X + dialog_WIDTH > main_X &&
          dialog_Y < main_Y + main_HEIGHT && dialog_Y + dialog_HEIGHT > main_Y )); then
      fail "the search dialog still stands over the main window after a match"
    fi
    (( dialog_X >= 0 && dialog_Y >= 0 && dialog_X + dialog_WIDTH <= 1280 && dialog_Y + dialog_HEIGHT <= 1024 )) ||
      fail "the search dialog left the screen"
  fi
  stop
fi

if (( failures > 0 )); then
  echo "$failures check(s) failed"
  exit 1
fi
echo "all key checks passed"
