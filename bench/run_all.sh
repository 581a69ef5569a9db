#!/bin/sh
# Prints every benchmark figure. Build first (Release or RelWithDebInfo), e.g.
#   cmake --build build -j2 --target biglist_bench listfile_bench undo_bench
# then: bench/run_all.sh [build folder] [rounds]
# The big-list figures end with the commands that read the whole list of a million items
# (search, auto-arrange, print preview, Ctrl+S against iconv, the decoder); for those alone:
#   BIGLIST_WHOLE_ONLY=1 build/bench/biglist_bench [rounds]
set -e
build=${1:-build}
rounds=${2:-5}
echo "== big lists"
"$build/bench/biglist_bench" "$rounds"
echo
echo "== undo and redo"
"$build/bench/undo_bench" "$rounds"
echo
echo "== list files"
"$build/bench/listfile_bench"
echo
echo "== recovery file"
"$build/bench/recovery_bench"
