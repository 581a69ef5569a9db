# What every end-to-end script shares: its own X server with a window manager, a work folder, and
# the program started, driven and stopped as a person would. Sourced with the program's path as
# $1 and the extra tools the script needs in the array e2e_tools. Exit 77 (skipped) only when no X
# server can be started.
bin=$(readlink -f "$1")

if [[ -z ${E2E_IN_X:-} ]]; then
  for tool in xvfb-run xdotool xprop openbox iconv "${e2e_tools[@]}"; do
    command -v "$tool" >/dev/null || { echo "SKIP: $tool is not installed (scripts/setup.sh installs it)"; exit 77; }
  done
  E2E_IN_X=1 exec xvfb-run -a -s '-screen 0 1280x1024x24' "$0" "$@"
  echo "SKIP: no X server could be started"; exit 77
fi
[[ -n ${DISPLAY:-} ]] || { echo "SKIP: no X server could be started"; exit 77; }

unset QT_QPA_PLATFORM
work=$(mktemp -d)
trap 'kill ${wm:-} 2>/dev/null; [[ -n ${pid:-} ]] && kill $pid 2>/dev/null; rm -rf "$work"' EXIT
# The window manager, the program and every tool under them write into a home of the session's
# own (openbox its log, Qt its caches), never into the user's.
export HOME="$work/home" XDG_CONFIG_HOME="$work/home/.config" XDG_DATA_HOME="$work/home/.local/share"
export XDG_STATE_HOME="$work/home/.local/state" XDG_CACHE_HOME="$work/home/.cache" XDG_RUNTIME_DIR="$work/home/.run"
mkdir -p "$XDG_CONFIG_HOME" "$XDG_DATA_HOME" "$XDG_STATE_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
openbox >/dev/null 2>&1 &
wm=$!
# The window manager must own the screen before the program maps its window: a window mapped while
# it was still taking the screen over was seen to stay unmapped for good.
for _ in $(seq 200); do
  xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id' && break
  sleep 0.05
done
failures=0
fail() { echo "FAIL: $*"; failures=$((failures + 1)); }

cp932() { printf "$1" | iconv -f UTF-8 -t CP932; }

# Starts a fresh copy of the program in its own program folder, settings and state homes; sets
# $pid and $win (the main window). A busy machine may take a while to show it. The command in the
# array e2e_launch, if any, runs the program (as another user, with more environment) and must
# end by exec'ing it, so that $pid is the program's. A copy already in place is kept, so that a
# script may take the write permission of the folder away beforehand.
e2e_launch=()
start() {
  local dir=$1
  shift
  cmp -s "$bin" "$dir/zumok" || cp "$bin" "$dir/zumok"
  (cd / && XDG_CONFIG_HOME="$dir/.config" XDG_STATE_HOME="$dir/.state" XDG_DATA_HOME="$dir/.data" \
    exec ${e2e_launch[@]+"${e2e_launch[@]}"} "$dir/zumok" "$@") &
  pid=$!
  win=""
  for _ in $(seq 300); do
    # --all: the window must be this process's and carry the name, not either one.
    win=$(xdotool search --all --onlyvisible --pid $pid --name 'ZUMok' 2>/dev/null | head -1)
    [[ -n $win ]] && break
    sleep 0.1
  done
  [[ -n $win ]] || { fail "the main window did not appear"; return 1; }
  sleep 0.5
  # Bounded: a question the start-up puts over the window (a list to recover) keeps the window
  # from becoming active, and xdotool would wait for that for many seconds.
  timeout 3 xdotool windowactivate --sync "$win" >/dev/null 2>&1
  return 0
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

# The visible window of the program whose title is exactly $1, waited for; empty when it does not
# come.
window_named() {
  local found=""
  for _ in $(seq 150); do
    found=$(xdotool search --all --onlyvisible --pid $pid --name "^$1\$" 2>/dev/null | head -1)
    [[ -n $found ]] && break
    sleep 0.1
  done
  echo "$found"
}

# Ends the script with the count of failed checks; $1 names what passed.
finish() {
  if (( failures > 0 )); then
    echo "$failures check(s) failed"
    exit 1
  fi
  echo "all $1 checks passed"
}
