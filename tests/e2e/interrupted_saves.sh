#!/usr/bin/env bash
# The program killed outright (SIGKILL) at each file-system call of a save, one run per call, then
# started again: every list must hold exactly its old bytes or exactly its new ones. Four saves:
# 上書き保存 through a temporary file, 上書き保存 in place (the folder forbids new files), the
# recovery file written behind an unsaved change, and 追加保存 with the deletion of the list it
# merged. A preloaded library (lib/killshim.c, its path in $E2E_KILLSHIM) counts the calls of the
# save once the run arms it and kills the program at call N; N goes up from 1 until a save ends
# without reaching it, which gives the number of calls. INTERRUPTED_SAVES picks some of the saves
# ("normal in-place recovery append"). Exit 77 (skipped) only when no X server can be started.
set -uo pipefail
e2e_tools=()
source "$(dirname "$(readlink -f "$0")")/lib/session.sh"

saves=${INTERRUPTED_SAVES:-normal in-place recovery append}
shim=${E2E_KILLSHIM:-}
if [[ ! -r $shim ]]; then
  fail "no kill library at '$shim' (E2E_KILLSHIM; CTest passes the target killshim)"
  finish "interrupted save"
fi

# Whatever the program writes stays in here, its home included; runs as another user read the
# library, the X cookie and the expected bytes from it too.
base=$(readlink -f "$work")
chmod 755 "$base"
cp "$bin" "$base/zumok"
cp "$shim" "$base/killshim.so"
chmod 755 "$base/killshim.so"
expect="$base/expect"
mkdir "$expect"
put() { cp932 "$2" > "$expect/$1"; }
put old 'a\r\nb\r\n\r\n'
put new 'a\r\nb\r\nc\r\n\r\n'
put old-again 'a\r\nb\r\nd\r\n\r\n'
put new-again 'a\r\nb\r\nc\r\nd\r\n\r\n'
put recovery-start 'a\r\n\r\n'
put target 'x\r\n\r\n'
put merged 'a\r\nb\r\nx\r\n\r\n\r\n'

# A list folder that forbids new files is one only for a user other than root: as root the
# program runs as nobody, in a folder of root's holding a list of nobody's.
unprivileged=()
xauth=${XAUTHORITY:-}
if (( $(id -u) == 0 )); then
  unprivileged=(setpriv --reuid=65534 --regid=65534 --clear-groups)
  if [[ -n $xauth ]]; then
    cp "$xauth" "$base/xauth"
    chown 65534:65534 "$base/xauth"
    xauth="$base/xauth"
  fi
  if ! "${unprivileged[@]}" env XAUTHORITY="$xauth" HOME="$base" xprop -root >/dev/null 2>&1; then
    fail "nobody (uid 65534) cannot open the X display $DISPLAY: the in-place save is not driven"
    saves=${saves//in-place/}
  fi
fi

# One run's folders: the program folder, with the state, data, cache and home folders in it; the
# list in the program folder, or for the in-place save in the data folder's list folder, which
# the program's user may not write to. The settings go into the home folder, out of sight of the
# library: the file dialog keeps its own there.
prepare() {
  local kind=$1
  run="$base/$kind-$n"
  mkdir -p "$run"/{.state/zumok,.data,.cache,home/.config,run}
  chmod 700 "$run/run"
  list="$run/yotei.txt"
  listdir=$run
  if [[ $kind == in-place ]]; then
    listdir="$run/.data/zumok"
    list="$listdir/yotei.txt"
    mkdir "$listdir"
  fi
  case $kind in
    recovery) cp "$expect/recovery-start" "$list" ;;
    append) cp "$expect/old" "$list"; cp "$expect/target" "$run/other.txt" ;;
    *) cp "$expect/old" "$list" ;;
  esac
  ln "$base/zumok" "$run/zumok"
  runner=()
  if [[ $kind == in-place ]]; then
    if (( ${#unprivileged[@]} )); then
      chown -R 65534:65534 "$run"/{.state,.data,.cache,home,run}
      chown root:root "$listdir"
      chmod 755 "$listdir"
      runner=("${unprivileged[@]}")
    else
      # A program folder he may not write to sends the lists to the data folder.
      chmod 555 "$listdir" "$run"
    fi
  fi
  runner+=(env -u DBUS_SESSION_BUS_ADDRESS HOME="$run/home" XDG_CONFIG_HOME="$run/home/.config"
           XDG_CACHE_HOME="$run/.cache"
           XDG_RUNTIME_DIR="$run/run" XAUTHORITY="$xauth")
  log="$base/$kind-$n.log"
  trigger="$base/$kind-$n.armed"
  install -m 666 /dev/null "$log"
}

cleanup() {
  chmod -R u+w "$run" 2>/dev/null
  rm -rf "$run" "$trigger"
}

calls() { wc -l < "$log"; }
# The call a run died at, with its path from the run's folder.
call_at() { sed -n "${1}p" "$log" | cut -d' ' -f2- | sed "s|$run/||g; s|$run\$|(program folder)|"; }
same() { [[ -e $1 ]] && cmp -s "$1" "$expect/$2"; }
shown() { if [[ -e $1 ]]; then od -An -c "$1" | tr -s ' \n' ' '; else echo "(no file)"; fi; }
windows_shown() {
  local id
  for id in $(xdotool search --all --onlyvisible --pid "$pid" --name . 2>/dev/null); do
    printf '[%s] ' "$(xdotool getwindowname "$id")"
  done
}
recovery_files() { find "$run/.state/zumok" -maxdepth 1 -name 'recovery-*.zumok' 2>/dev/null; }
journal_copies() { find "$run/.state/zumok" -maxdepth 1 -name '*.old' 2>/dev/null; }

# Starts the program of this run with the library set to die at call $n, counting the calls of
# the watched folders from the moment $trigger exists.
start_armed() {
  e2e_launch=("${runner[@]}" LD_PRELOAD="$base/killshim.so" KILLSHIM_AT="$n" KILLSHIM_LOG="$log"
              KILLSHIM_TRIGGER="$trigger"
              KILLSHIM_WATCH="$run:$run/.state/zumok:$run/.data:$run/.data/zumok:$run/.data/Trash/")
  start "$run"
}

start_plain() {
  e2e_launch=("${runner[@]}")
  start "$run"
}

# Waits for the program to die at call $n, or for the save to end short of it: $1 (a command) holds
# and no call came for a second. Sets $outcome to killed, ended or stuck (and $stuck to why).
await_end() {
  local last=-1 quiet=0 count
  stuck="the save neither ended nor reached call $n"
  for _ in $(seq 300); do
    count=$(calls)
    if (( count >= n )); then
      wait "$pid" 2>/dev/null
      pid=""
      outcome=killed
      return
    fi
    if (( count == last )) && "$@"; then
      (( ++quiet >= 10 )) && { outcome=ended; stuck=""; return; }
    else
      quiet=0
    fi
    last=$count
    sleep 0.1
  done
  outcome=stuck
}

# --- What each save does, when it has ended, and what must hold after a kill and a new start.

normal_drive() {
  keys Tab Tab type:c Return
  touch "$trigger"
  keys ctrl+s
  await_end normal_ended
}
normal_ended() { same "$list" new && [[ -z $(journal_copies) ]]; }

# After the kill: the list is old or new, and a save after the next start writes it whole and
# clears what the cut save left in its folder.
normal_check() {
  local held
  if same "$list" old; then held=old; elif same "$list" new; then held=new; else
    found+=x
    fail "$what: after the next start the list holds $(shown "$list")"
    return
  fi
  found+=${held:0:1}
  [[ -z $(journal_copies) ]] ||
    fail "$what: the copy of the old bytes is still there after the next start"
  keys Tab Tab type:d Return ctrl+s
  local began=$SECONDS
  for _ in $(seq 100); do same "$list" "$held-again" && break; sleep 0.1; done
  if ! same "$list" "$held-again"; then
    fail "$what: saving again after the next start left $(shown "$list") (the $held list);" \
      "windows: $(windows_shown)"
  elif (( SECONDS - began > 3 )); then
    fail "$what: saving again after the next start took $((SECONDS - began)) s"
  fi
  local left
  left=$(find "$listdir" -maxdepth 1 -type f ! -name yotei.txt ! -name zumok -printf '%f ')
  [[ -z $left ]] || fail "$what: left beside the list after saving again: $left"
}
in-place_drive() { normal_drive; }
in-place_ended() { normal_ended; }
in-place_check() { normal_check; }

# The recovery file of an earlier change is there; the one of a second change is being written.
recovery_drive() {
  keys Tab Tab type:b Return
  for _ in $(seq 50); do [[ -n $(recovery_files) ]] && break; sleep 0.1; done
  if [[ -z $(recovery_files) ]]; then
    stuck="no recovery file came after the first change"
    return
  fi
  sleep 0.5
  first_recovery=$(stat -c %i "$(recovery_files)")
  touch "$trigger"
  keys type:c Return
  await_end recovery_ended
}
recovery_ended() {
  local file
  file=$(recovery_files)
  [[ -n $file && $(stat -c %i "$file" 2>/dev/null) != "$first_recovery" ]]
}

# The next start offers the earlier list or the later one, and either saves as it was.
recovery_check() {
  local box
  box=$(window_named 'リストの復元')
  if [[ -z $box ]]; then
    found+=x
    fail "$what: no list offered back at the next start; state folder:" \
      "$(ls -A "$run/.state/zumok" | tr '\n' ' ')"
    return
  fi
  xdotool windowactivate --sync "$box" >/dev/null 2>&1
  keys Return
  sleep 0.3
  xdotool windowactivate --sync "$win" >/dev/null 2>&1
  keys ctrl+s
  for _ in $(seq 30); do
    same "$list" old && { found+=o; return; }
    same "$list" new && { found+=n; return; }
    sleep 0.1
  done
  found+=x
  fail "$what: the list offered back saved as $(shown "$list")"
}

# 追加保存 into other.txt, then Yes to deleting yotei.txt.
append_drive() {
  keys alt+f a
  local dialog box=""
  dialog=$(window_named '追加保存')
  if [[ -z $dialog ]]; then
    stuck="the file dialog 追加保存 did not open"
    return
  fi
  xdotool windowactivate --sync "$dialog" >/dev/null 2>&1
  keys ctrl+a "type:$run/other.txt"
  touch "$trigger"
  keys Return
  for _ in $(seq 300); do
    (( $(calls) >= n )) && break
    box=$(xdotool search --all --onlyvisible --pid "$pid" --name '^リストデータの消去$' 2>/dev/null |
          head -1)
    [[ -n $box ]] && break
    sleep 0.1
  done
  if [[ -n $box ]]; then
    xdotool windowactivate --sync "$box" >/dev/null 2>&1
    keys Return
  fi
  await_end append_ended
}
append_ended() { same "$run/other.txt" merged && [[ ! -e $list ]]; }

append_check() {
  local current target
  if same "$list" old; then current=old
  elif [[ ! -e $list ]]; then current=deleted
  else
    current=other
    fail "$what: after the next start yotei.txt holds $(shown "$list")"
  fi
  if same "$run/other.txt" target; then target=old
  elif same "$run/other.txt" merged; then target=new
  else
    target=other
    fail "$what: after the next start other.txt holds $(shown "$run/other.txt")"
  fi
  if [[ $current == deleted && $target == old ]]; then
    fail "$what: yotei.txt is deleted and other.txt never got its items"
    found+=x
  elif [[ $current == other || $target == other ]]; then
    found+=x
  else
    found+="${target:0:1}${current:0:1} "
  fi
}

# --- Every call of each save, one run each, and the run that ends short of the kill.
declare -A titles=([normal]="上書き保存 (temporary file)" [in-place]="上書き保存 in place"
                   [recovery]="recovery file" [append]="追加保存")
# What the marks of a run's outcome stand for; x is a failed check.
declare -A legends=([normal]="the list (o old, n new)" [in-place]="the list (o old, n new)"
                    [recovery]="the list offered back and saved (o earlier, n later)"
                    [append]="other.txt and yotei.txt (o old, n new, d deleted)")
for kind in $saves; do
  began=$SECONDS
  found=""
  for ((n = 1; n <= 150; n++)); do
    prepare "$kind"
    what="${titles[$kind]}, killed at call $n"
    if ! start_armed; then
      stop
      cleanup
      break
    fi
    outcome=stuck
    stuck="the save did not start"
    # Bash's own word on the program it saw killed says nothing the log does not.
    "${kind}_drive" 2> >(grep -v ' Killed ' >&2)
    if [[ $outcome == ended ]]; then
      count=$(calls)
      echo "${titles[$kind]}: $count calls, each one killed in a run of its own" \
        "($((SECONDS - began)) s):"
      for ((i = 1; i <= count; i++)); do echo "  $i $(call_at "$i")"; done
      echo "  after a kill at each call and a new start, ${legends[$kind]}: $found"
      (( count == n - 1 )) ||
        echo "  (the run that died at call $((n - 1)) had made more calls than this one)"
      stop
      cleanup
      break
    fi
    if [[ $outcome == stuck ]]; then
      fail "${titles[$kind]}, run $n: $stuck ($(calls) calls counted; windows: $(windows_shown))"
      stop
      cleanup
      break
    fi
    what="$what ($(call_at "$n"))"
    if start_plain; then
      "${kind}_check"
    else
      fail "$what: the program did not start again"
    fi
    stop
    cleanup
  done
done

finish "interrupted save"
