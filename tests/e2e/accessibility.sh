#!/usr/bin/env bash
# What a screen reader finds: the program on a bus of the script's own with the accessibility
# registry, accessibility turned on as a screen reader turns it on (org.a11y.Status IsEnabled),
# and every window walked through AT-SPI. Each shown control the keyboard reaches has a name and a
# role of its own, nothing hidden is offered, the auto-arrange dialog is worked with Tab alone,
# and the status message and the active item are announced. Last, the entry that starts the
# program with the session is written and removed again from the menu. Exit 77 (skipped) only
# when a tool is missing or no X server can be started, and then it says which.
set -uo pipefail

source "$(dirname "$(readlink -f "$0")")/lib/own_bus.sh"

e2e_tools=(dbus-send desktop-file-validate)
source "$(dirname "$(readlink -f "$0")")/lib/session.sh"

python=/usr/bin/python3
walker="$(dirname "$(readlink -f "$0")")/lib/atspi_walk.py"
"$python" -c 'import pyatspi' 2>/dev/null ||
  { echo "SKIP: pyatspi is not installed (scripts/setup.sh installs python3-pyatspi)"; exit 77; }

accessibility_on || finish "accessibility"

at() { "$python" "$walker" "$@"; }

# Walks the window titled $1 and counts a failure for each fault found; $2, if given, is the tab
# page that must be the one shown.
walk() {
  local out
  out=$(at walk "$pid" "$1")
  echo "$out"
  [[ $out == *"walked '$1': 0 fault(s)"* ]] || fail "the window '$1' has controls a screen reader cannot tell"
  [[ -z ${2:-} || $out == *"PAGE: '$2'"* ]] || fail "the page '$2' was not the one walked"
}

# Opens a window with keys and walks it; $1 is its title, the rest the keys.
open_and_walk() {
  local title=$1
  shift
  keys "$@"
  if [[ -z $(window_named "$title") ]]; then
    fail "the window '$title' did not open"
    return 1
  fi
  walk "$title"
}

# --- 1. Every window of the program, as a screen reader sees it.
one="$work/one"; mkdir -p "$one/.config"
printf '[onoff]\ntaima=True\n' > "$one/.config/zumok.conf"
long=$(printf '長い予定%.0s' $(seq 40))
cp932 "a\r\nb\r\n$long\r\nc\r\n" > "$one/yotei.txt"
if start "$one"; then
  main_title=$(xdotool getwindowname "$win")
  walk "$main_title"

  # The focus starts on the active item; the input box is two Tab presses on.
  if open_and_walk 'ZUMok -タイマー設定-' Tab Tab type:x alt+o; then
    # A drop-down list's name is its value here; the label beside it tells what it is.
    labels=$(at labels "$pid" 'ZUMok -タイマー設定-')
    echo "$labels"
    grep -q "^LABEL: combo box '0' by '時間'$" <<<"$labels" || fail "the hours list is not tied to 時間"
    grep -q "^LABEL: combo box '3' by '分後'$" <<<"$labels" || fail "the minutes list is not tied to 分後"
    keys Escape
  fi
  xdotool windowactivate --sync "$win" >/dev/null 2>&1

  open_and_walk 'ZUMok -検索-' alt+k s && keys Escape
  xdotool windowactivate --sync "$win" >/dev/null 2>&1

  # The list loader and the print settings have no close box and ignore Escape: their own
  # buttons close them.
  open_and_walk 'ZUMok -リストローダ-' ctrl+r && keys alt+c
  xdotool windowactivate --sync "$win" >/dev/null 2>&1

  # Each page of the tab panel while it is shown, then the preview opened from it. The dialog
  # opens on the middle page with the focus on 印刷; Tab goes on to the tab bar, where Left and
  # Right show the other pages.
  if open_and_walk 'ZUMok -印刷-' ctrl+p; then
    keys Tab Left
    walk 'ZUMok -印刷-' 環境設定
    keys Right Right
    walk 'ZUMok -印刷-' オプション
    open_and_walk 'ZUMok -印刷プレビュー-' alt+p && keys Escape
    keys alt+e
  fi
  xdotool windowactivate --sync "$win" >/dev/null 2>&1

  # --- 2. Auto-arrange with Tab alone: every stop is named, and the rating rows are among them.
  if open_and_walk 'ZUMok -オートアレンジ-' alt+k a; then
    stops=$(at tabwalk "$pid" 'ZUMok -オートアレンジ-' 9)
    echo "$stops"
    for row in 期限 必要時間 重要度; do
      grep -q "^FOCUS: slider '$row' = 3$" <<<"$stops" || fail "Tab does not reach the rating row $row"
    done
    grep -q "^FOCUS: (none)" <<<"$stops" && fail "a Tab press left no control focused"
    # Tab on until 必要時間 has the focus, then rate it with a digit key as the user would.
    reached=""
    for _ in $(seq 12); do
      now=$(at tabwalk "$pid" 'ZUMok -オートアレンジ-' 1)
      [[ $now == "FOCUS: slider '必要時間'"* ]] && { reached=1; break; }
    done
    if [[ -z $reached ]]; then
      fail "Tab never reached the rating row 必要時間"
    else
      keys 5
      value=$(at value "$pid" 'ZUMok -オートアレンジ-' 必要時間)
      echo "$value"
      [[ $value == *"= 5" ]] || fail "the digit 5 did not rate 必要時間: $value"
      keys Left
      value=$(at value "$pid" 'ZUMok -オートアレンジ-' 必要時間)
      [[ $value == *"= 4" ]] || fail "Left did not step 必要時間 down: $value"
    fi
    # A screen reader may set the value itself.
    value=$(at value "$pid" 'ZUMok -オートアレンジ-' 重要度 1)
    echo "$value"
    [[ $value == *"= 1" ]] || fail "setting 重要度 through the accessibility bus did not take: $value"
    keys alt+c
  fi
  xdotool windowactivate --sync "$win" >/dev/null 2>&1

  # --- 3. The active item's change after F2 reaches a screen reader.
  said=$(at said "$pid" 6 F2)
  echo "$said"
  grep -q "^TEXT: アクティブな予定: b$" <<<"$said" || fail "the new active item after F2 was not announced"

  open_and_walk 'ZUMok -メモエディタ-' alt+k e
  stop
fi

# --- 4. Every status message is announced, a repeated one too.
two="$work/two"; mkdir -p "$two/.config"
if start "$two"; then
  said=$(at said "$pid" 6 F1 F1)
  echo "$said"
  heard=$(grep -c "^NAME: リストは空です。$" <<<"$said")
  (( heard >= 2 )) || fail "the status message was announced $heard time(s) for two F1 presses"

  # --- 5. ログイン時に起動, the last entry of 機能 > 設定, chosen by keys: the program's own entry,
  # one the desktop accepts, starting this very program.
  xdotool windowactivate --sync "$win" >/dev/null 2>&1
  keys alt+k Up Up Up Right Up Return
  entry="$two/.config/autostart/zumok.desktop"
  if [[ ! -f $entry ]]; then
    fail "ログイン時に起動 wrote no $entry"
  else
    report=$(desktop-file-validate "$entry" 2>&1) || fail "desktop-file-validate: $report"
    grep -Eq ': (error|warning):' <<<"$report" && fail "desktop-file-validate: $report"
    grep -qx "Exec=$two/zumok" "$entry" || fail "the entry does not start $two/zumok: $(grep Exec "$entry")"
    grep -qx 'Name=ZUMokスケジューラー' "$entry" || fail "the entry lost the installed one's name"
    keys alt+k Up Up Up Right Up Return
    [[ -f $entry ]] && fail "ログイン時に起動 chosen again left $entry"
  fi
  stop
fi

finish "accessibility"
