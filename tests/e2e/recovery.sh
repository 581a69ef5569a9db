#!/usr/bin/env bash
# A copy of the program killed outright leaves its unsaved list behind; the next start offers it
# back, and saving then writes it where it belongs. Exit 77 (skipped) only when no X server can
# be started.
set -uo pipefail
e2e_tools=()
source "$(dirname "$(readlink -f "$0")")/lib/session.sh"

dir="$work/killed"; mkdir -p "$dir/.config"
cp932 'a\r\n' > "$dir/yotei.txt"
state="$dir/.state/zumok"
recovery_files() { find "$state" -maxdepth 1 -name 'recovery-*.zumok' 2>/dev/null; }

if start "$dir"; then
  # Focus starts on the active item; the input box is two Tab stops further.
  keys Tab Tab type:milk Return type:eggs Return
  # A change reaches the recovery file within two seconds.
  for _ in $(seq 50); do
    [[ -n $(recovery_files) ]] && break
    sleep 0.1
  done
  [[ -n $(recovery_files) ]] || fail "no recovery file in $state after typing two items"
  sleep 2.5
  kill -KILL "$pid"
  wait "$pid" 2>/dev/null
  pid=""
  expected=$(cp932 'a\r\n' | od -An -tx1)
  [[ $(od -An -tx1 < "$dir/yotei.txt") == "$expected" ]] || fail "yotei.txt changed before saving"

  if start "$dir"; then
    box=$(window_named 'リストの復元')
    [[ -n $box ]] || fail "no box 'リストの復元' after the program was killed"
    if [[ -n $box ]]; then
      xdotool windowactivate --sync "$box" >/dev/null 2>&1
      # Yes is the default button.
      keys Return
      sleep 0.5
      xdotool windowactivate --sync "$win" >/dev/null 2>&1
      keys ctrl+s
      sleep 0.5
      expected=$(cp932 'a\r\nmilk\r\neggs\r\n\r\n' | od -An -tx1)
      written=$(od -An -tx1 < "$dir/yotei.txt")
      [[ $written == "$expected" ]] || fail "yotei.txt holds$written, expected$expected"
      [[ -z $(recovery_files) ]] || fail "recovery files left after saving: $(recovery_files)"
    fi
    stop
  fi
fi

finish "recovery"
