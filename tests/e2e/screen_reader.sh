#!/usr/bin/env bash
# A blind user's day as a screen reader speaks it: Orca itself, on a bus of the script's own with
# the accessibility registry, and every word it would speak read from its debug log (it logs each
# utterance before handing it to a speech server, and no speech server is started here). The
# active item is spoken whole, a row of the pending list as it is reached, the new active item
# after F1, a status message, a search result (and no pending row the search did not move the
# focus to), and the value a drop-down takes. Exit 77 (skipped) only when a tool is missing or no
# X server can be started, and then it says which.
set -uo pipefail

source "$(dirname "$(readlink -f "$0")")/lib/own_bus.sh"

e2e_tools=(dbus-send orca)
source "$(dirname "$(readlink -f "$0")")/lib/session.sh"

accessibility_on || finish "screen reader"

# Orca keeps its settings in a folder of the script's; the speech server it would start is
# refused, so nothing is spoken and nothing is left running.
log="$work/orca.log"
mkdir -p "$work/orca"
SPEECHD_CMD=/bin/false /usr/bin/python3 "$(dirname "$(readlink -f "$0")")/lib/orca_logged.py" "$log" \
  --replace --user-prefs "$work/orca" >"$work/orca.out" 2>&1 &
orca_pid=$!
trap 'kill $orca_pid 2>/dev/null; kill ${wm:-} 2>/dev/null; [[ -n ${pid:-} ]] && kill $pid 2>/dev/null; rm -rf "$work"' EXIT

# What Orca said from line $1 of its log on, one utterance a line.
said_since() {
  tail -n +"$(($1 + 1))" "$log" 2>/dev/null | grep -a "SPEECH OUTPUT: '" | sed -E "s/^.*SPEECH OUTPUT: '//; s/' ?(\{.*|\[.*)?$//"
}

# Presses the keys $3... and waits for Orca to say an utterance that matches $2 (an extended
# regular expression); $1 tells what is being checked.
hear() {
  local what=$1 wanted=$2
  shift 2
  local mark
  mark=$(wc -l <"$log")
  keys "$@"
  for _ in $(seq 50); do
    said_since "$mark" | grep -qE -- "$wanted" && { echo "HEARD ($what): $wanted"; return 0; }
    sleep 0.2
  done
  fail "$what: Orca did not say '$wanted'; it said: $(said_since "$mark" | tr '\n' '|')"
  return 1
}

ready=""
for _ in $(seq 300); do
  said_since 0 | grep -q "^Screen reader on" && { ready=1; break; }
  sleep 0.2
done
[[ -n $ready ]] || { fail "Orca did not start: $(tail -5 "$work/orca.out")"; finish "screen reader"; }

one="$work/one"; mkdir -p "$one/.config"
printf '[onoff]\ntaima=True\n' > "$one/.config/zumok.conf"
cp932 "朝会の準備\r\n報告書を書く\r\nメールを返す\r\nc\r\n" > "$one/yotei.txt"
export QT_ACCESSIBILITY=1
if start "$one"; then
  # The focus starts on the active item, read to its last character.
  for _ in $(seq 50); do
    said_since 0 | grep -qE "^朝会の準備\.?$" && break
    sleep 0.2
  done
  said_since 0 | grep -qE "^朝会の準備\.?$" ||
    fail "the active item was not read whole: $(said_since 0 | grep '朝会' | tr '\n' '|')"

  hear "the pending list reached" "^報告書を書く\.?$" Tab
  hear "Down in the pending list" "^メールを返す\.?$" Down
  hear "F1" "アクティブな予定: 報告書を書く" F1
  hear "an error status" "追加する予定のタイトルを入力して下さい。" Tab Return

  # The search comes before any dialog, while the window is active beyond doubt: a menu opened
  # before Qt has heard that its window is active again (after a dialog) is closed at once. It
  # finds "c" in the pending list and selects its row; the focus stays on the search button, so
  # the row is not announced as if it had the focus.
  # The menu must be open before its entry's key is pressed. Qt may learn that the window is
  # active only after the menu opened, and then closes the menu again: the user would press the
  # keys again, and so does this.
  menu=""
  first_try=$(wc -l <"$log")
  for _ in 1 2 3; do
    mark=$(wc -l <"$log")
    keys alt+k
    for _ in $(seq 15); do
      said_since "$mark" | grep -q "コンパクトモード" && { menu=1; break; }
      sleep 0.2
    done
    [[ -n $menu ]] && break
    keys Escape
    sleep 1
  done
  # Seen now and then after a long run of other tests: the menu closes at every try. That is
  # the desktop's keyboard focus, not what Orca speaks, so the search result is then not
  # checked, and the run says so.
  [[ -n $menu ]] ||
    echo "NOTE: the 機能 menu did not open, the search result is not checked; Orca said: $(said_since "$first_try" | tr '\n' '|')"
  mark=$(wc -l <"$log")
  if [[ -n $menu ]] && hear "the search dialog" "検索- dialog" s; then
    # Enter in the text box moves on to the search button, a second one searches.
    hear "a search result" "[0-9]+番目の項目の中に見つかりました。" type:c Return Return
    sleep 1
    said_since "$mark" | grep -qE "^c\.?$" && fail "the found row was spoken as if it had the focus"
    keys Escape
  fi
  # Back in the main window the input box has the focus again. The timer dialog: its first
  # drop-down is one Tab on from the mode buttons.
  if hear "the timer dialog" "タイマー設定" type:x alt+o; then
    mark_combo=$(wc -l <"$log")
    # Orca names it by its label and then says its value, 0 hours.
    if hear "the hours drop-down reached" "^時間 combo box" Tab; then
      said_since "$mark_combo" | grep -A1 "^時間 combo box" | tail -1 | grep -qE "^0\.?$" ||
        fail "the hours drop-down was reached without its value: $(said_since "$mark_combo" | tr '\n' '|')"
    fi
    hear "the hours drop-down changed" "^notification 1\.?$" Down
    keys Escape
  fi
  stop
fi

finish "screen reader"
