#!/usr/bin/env bash
# A reminder under a real window manager: the memo editor has the focus as the reminder box comes
# up; once the box is closed with Enter, the keys typed next go into the memo again, not into the
# main window the window manager hands the focus to, and Alt+F4 closes the editor, not the
# program. Exit 77 (skipped) only when no X server can be started.
set -uo pipefail
e2e_tools=(date)
source "$(dirname "$(readlink -f "$0")")/lib/session.sh"

one="$work/one"; mkdir -p "$one/.config"
printf '[onoff]\ntaima=True\n' > "$one/.config/zumok.conf"
# Due in the coming minute: the editor is open and focused well before the alarm sees it.
due=$(date -d '+1 minute' '+%-H:%-Mt')
cp932 "x\r\n$due 朝会の準備\r\n" > "$one/yotei.txt"
if start "$one"; then
  keys alt+k e
  memo=$(window_named 'ZUMok -メモエディタ-')
  if [[ -z $memo ]]; then
    fail "the memo editor did not open"
  else
    xdotool windowactivate --sync "$memo" >/dev/null 2>&1
    keys type:memo
    box=""
    for _ in $(seq 900); do
      box=$(xdotool search --all --onlyvisible --pid $pid --name '^タイマー$' 2>/dev/null | head -1)
      [[ -n $box ]] && break
      sleep 0.1
    done
    if [[ -z $box ]]; then
      fail "no reminder came for '$due'"
    else
      xdotool windowactivate --sync "$box" >/dev/null 2>&1
      keys Return
      sleep 1
      focused=$(xdotool getwindowfocus 2>/dev/null)
      [[ $focused == "$memo" ]] || fail "after the reminder the focus is on window $focused, not on the memo editor $memo"
      keys type:zz alt+F4
      sleep 0.5
      if ! kill -0 "$pid" 2>/dev/null; then
        fail "Alt+F4 after the reminder ended the program"
        pid=""
      else
        xdotool windowactivate --sync "$win" >/dev/null 2>&1
        keys ctrl+s
        sleep 0.5
        saved=$(iconv -f CP932 -t UTF-8 < "$one/yotei.txt" | tr -d '\r')
        [[ $(sed -n 1p <<< "$saved") == x ]] || fail "the active item became '$(sed -n 1p <<< "$saved")'"
        grep -qx 'memozz' <<< "$saved" || fail "the memo does not end in what was typed: $(tr '\n' '|' <<< "$saved")"
      fi
    fi
  fi
  [[ -n $pid ]] && stop
fi

finish "reminder"
