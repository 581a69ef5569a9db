#!/usr/bin/env bash
# Opens every fixed-size dialog of the real program under a window manager and reads what the
# program asks of the window manager (xprop): a title bar without minimise or maximise button,
# a close box where the dialog may be closed from its title bar. Minimising the print settings
# dialog through the window manager must not leave it and the main window hidden.
# Exit 77 (skipped) only when no X server can be started.
set -uo pipefail
e2e_tools=(xprop)
source "$(dirname "$(readlink -f "$0")")/lib/session.sh"

# Motif hints: flags, functions, decorations, as decimal numbers.
motif_hints() {
  xprop -id "$1" _MOTIF_WM_HINTS | sed -n 's/.*= *//p' | tr -d ' ' | awk -F, '{ printf "%d %d %d\n", $1, $2, $3 }'
}

# MWM_HINTS_FUNCTIONS 1, MWM_HINTS_DECORATIONS 2; MWM_FUNC_ALL 1, MINIMIZE 8, MAXIMIZE 16,
# CLOSE 32; MWM_DECOR_ALL 1, MINIMIZE 32, MAXIMIZE 64.
check_frame() {
  local name=$1 id=$2 minimise=$3 close=$4
  local flags functions decorations
  read -r flags functions decorations < <(motif_hints "$id")
  if [[ -z ${flags:-} ]]; then
    fail "$name: no _MOTIF_WM_HINTS"
    return
  fi
  echo "$name: _MOTIF_WM_HINTS flags $flags functions $functions decorations $decorations"
  (( flags & 1 )) || { fail "$name: the hints leave the functions to the window manager"; return; }
  (( functions & 1 )) && { fail "$name: the hints allow every function"; return; }
  (( functions & 16 )) && fail "$name: maximising is allowed"
  if [[ $minimise == yes ]]; then
    (( functions & 8 )) || fail "$name: minimising is not allowed"
  else
    (( functions & 8 )) && fail "$name: minimising is allowed"
  fi
  if [[ $close == yes ]]; then
    (( functions & 32 )) || fail "$name: closing from the title bar is not allowed"
  else
    (( functions & 32 )) && fail "$name: closing from the title bar is allowed"
  fi
  if (( flags & 2 )); then
    (( decorations & 1 )) && fail "$name: every decoration is asked for"
    (( decorations & 64 )) && fail "$name: a maximise button is asked for"
    [[ $minimise == yes ]] || { (( decorations & 32 )) && fail "$name: a minimise button is asked for"; }
  fi
  # The window manager's own reading: a window of fixed size cannot be maximised.
  xprop -id "$id" _NET_WM_ALLOWED_ACTIONS | grep -q MAXIMIZE && fail "$name: the window manager offers to maximise it"
}

# Checks the dialog of the title once it is open, then closes it with the keys.
dialog() {
  local title=$1 close=$2
  shift 2
  local id
  id=$(window_named "$title")
  if [[ -z $id ]]; then
    fail "'$title' did not open"
    return 1
  fi
  check_frame "$title" "$id" no "$close"
  [[ $# -gt 0 ]] && keys "$@"
  return 0
}

state_of() { xprop -id "$1" WM_STATE 2>/dev/null | sed -n 's/.*window state: *//p'; }

dir="$work/prog"
mkdir -p "$dir/.config"
printf '[onoff]\ntaima=True\n' > "$dir/.config/zumok.conf"
printf 'a\r\nb\r\nc\r\n' > "$dir/yotei.txt"
if start "$dir"; then
  check_frame "main window" "$win" yes yes

  # Focus starts on the active item; the input box is two Tab stops further.
  keys Tab Tab type:x alt+o
  dialog "ZUMok -タイマー設定-" yes Escape
  keys alt+k s
  dialog "ZUMok -検索-" yes Escape
  keys alt+k a
  dialog "ZUMok -オートアレンジ-" yes Escape
  keys ctrl+r
  dialog "ZUMok -リストローダ-" no alt+c

  keys ctrl+p
  if dialog "ZUMok -印刷-" no; then
    print=$(window_named "ZUMok -印刷-")
    keys alt+p
    dialog "ZUMok -印刷プレビュー-" yes Escape
    sleep 0.5

    # Minimised through the window manager all the same, the dialog comes back, and with it the
    # main window the window manager minimised along with it.
    xdotool windowminimize "$print"
    back=""
    for _ in $(seq 100); do
      sleep 0.1
      [[ $(state_of "$print") == Normal && $(state_of "$win") == Normal ]] && { back=yes; break; }
    done
    [[ -n $back ]] || fail "after minimising, the print settings dialog is $(state_of "$print") and the main window $(state_of "$win")"
    xdotool windowactivate --sync "$print" >/dev/null 2>&1
    keys alt+e
    closed=""
    for _ in $(seq 50); do
      [[ -z $(xdotool search --all --onlyvisible --pid $pid --name '^ZUMok -印刷-$' 2>/dev/null) ]] && { closed=yes; break; }
      sleep 0.1
    done
    [[ -n $closed ]] || fail "the print settings dialog did not close"
  fi
  stop
fi

finish "window frame"
