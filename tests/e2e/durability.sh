#!/usr/bin/env bash
# What a save leaves behind must survive a power cut in the order it was done: the folder that
# holds the renamed list is synced before the recovery file of the unsaved list goes, so that no
# moment on disk lacks both. Checked on the system calls of the real program under strace.
# Exit 77 (skipped) only when no X server can be started.
set -uo pipefail
e2e_tools=(strace)
source "$(dirname "$(readlink -f "$0")")/lib/session.sh"

dir="$work/saved"; mkdir -p "$dir/.config"
cp932 'a\r\n\r\n' > "$dir/yotei.txt"
trace="$work/trace.log"
# -D: strace is a detached grandchild, so the program keeps the pid the session knows it by.
e2e_launch=(strace -D -f -qq -o "$trace" -e trace=openat,rename,renameat,renameat2,fsync,fdatasync,unlink,unlinkat)

if start "$dir"; then
  keys Tab Tab type:milk Return
  # Long enough for the recovery file to be written.
  for _ in $(seq 50); do
    compgen -G "$dir/.state/zumok/recovery-*.zumok" >/dev/null && break
    sleep 0.1
  done
  compgen -G "$dir/.state/zumok/recovery-*.zumok" >/dev/null || fail "no recovery file was written"
  keys ctrl+s
  sleep 1
  stop
  sleep 0.5
  expected=$(cp932 'a\r\nmilk\r\n\r\n' | od -An -tx1)
  [[ $(od -An -tx1 < "$dir/yotei.txt") == "$expected" ]] || fail "yotei.txt was not saved"

  # Line numbers, in the order the calls were made: the rename onto the list, the sync of an
  # opened folder that is the list's, and the removal of the recovery file.
  folder=$(readlink -f "$dir")
  renamed=$(grep -nE "rename(at2?)?\(.*\"$folder/yotei\.txt\"" "$trace" | tail -1 | cut -d: -f1)
  removed=$(grep -nE "unlink(at)?\(.*recovery-[^\"]*\.zumok\"" "$trace" | tail -1 | cut -d: -f1)
  synced=""
  if [[ -n $renamed ]]; then
    # Each folder opened after the rename, and whether its descriptor was then synced.
    while IFS= read -r line; do
      number=${line%%:*}
      fd=${line##*= }
      if tail -n +"$number" "$trace" | grep -qE "^[0-9]+ +fsync\($fd\)"; then
        synced=$(tail -n +"$number" "$trace" | grep -nE "^[0-9]+ +fsync\($fd\)" | head -1 | cut -d: -f1)
        synced=$((number + synced - 1))
        break
      fi
    done < <(tail -n +"$renamed" "$trace" | grep -nE "openat\(AT_FDCWD, \"$folder\", [^)]*O_DIRECTORY" |
             awk -F: -v base="$renamed" '{ $1 = $1 + base - 1; print }' OFS=:)
  fi
  [[ -n $renamed ]] || fail "no rename onto yotei.txt in the trace"
  [[ -n $removed ]] || fail "the recovery file was not removed"
  [[ -n $synced ]] || fail "the list's folder was not synced after the rename"
  if [[ -n $renamed && -n $removed && -n $synced ]]; then
    (( renamed < synced && synced < removed )) ||
      fail "order: rename at $renamed, folder sync at $synced, recovery file removed at $removed"
  fi
fi

finish "durability"
