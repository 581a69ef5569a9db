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

# An item typed just before the program is ended (well within the two seconds a change may wait
# before it is written) is in the file all the same: by a signal from the terminal, or by the loss
# of the display, after which the toolkit ends the process on its own.
holds_item() { LC_ALL=C grep -qaP "$(printf '%s' "$1" | sed 's/./&\\x00/g')" "$2"; }
for ending in INT QUIT display; do
  dir="$work/ended-$ending"; mkdir -p "$dir/.config"
  cp932 'a\r\n' > "$dir/yotei.txt"
  state="$dir/.state/zumok"
  if [[ $ending == display ]]; then
    # An X server of its own, so that killing it leaves the session's alone.
    Xvfb -displayfd 3 -screen 0 1024x768x24 3>"$dir/display" >/dev/null 2>&1 &
    xserver=$!
    for _ in $(seq 100); do [[ -s $dir/display ]] && break; sleep 0.1; done
    number=$(head -1 "$dir/display")
    saved_display=$DISPLAY
    export DISPLAY=:$number
    openbox >/dev/null 2>&1 &
    sleep 1
  fi
  if start "$dir"; then
    keys Tab Tab type:late Return
    if [[ $ending == display ]]; then
      kill -KILL "$xserver"
    else
      kill -"$ending" "$pid"
    fi
    for _ in $(seq 100); do kill -0 "$pid" 2>/dev/null || break; sleep 0.1; done
    kill -0 "$pid" 2>/dev/null && fail "$ending: the program did not end"
    wait "$pid" 2>/dev/null
    pid=""
    file=$(recovery_files | head -1)
    if [[ -z $file ]]; then
      fail "$ending: no recovery file kept"
    else
      holds_item late "$file" || fail "$ending: the recovery file lacks the last item"
    fi
  fi
  if [[ $ending == display ]]; then
    kill "$xserver" 2>/dev/null
    export DISPLAY=$saved_display
  fi
done

finish "recovery"
