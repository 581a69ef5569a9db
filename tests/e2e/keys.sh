#!/usr/bin/env bash
# Keys under a real window manager: Enter on the focused button after the timer setting dialog,
# and the search dialog stepping aside from the match it selects. Exit 77 (skipped) only when no
# X server can be started.
set -uo pipefail
e2e_tools=()
source "$(dirname "$(readlink -f "$0")")/lib/session.sh"

# --- 1. 設定 with the timer on, 設定 in the dialog: the focus is back on 追加 and Enter adds.
one="$work/one"; mkdir -p "$one/.config"
printf '[onoff]\ntaima=True\n' > "$one/.config/zumok.conf"
cp932 'a\r\n' > "$one/yotei.txt"
if start "$one"; then
  keys Tab Tab type:call alt+o
  dialog=""
  for _ in $(seq 100); do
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
  for _ in $(seq 100); do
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

finish "key"
