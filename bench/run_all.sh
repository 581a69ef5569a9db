#!/bin/sh
# Prints every benchmark figure. Build first (Release or RelWithDebInfo), e.g.
#   cmake --build build -j2 --target biglist_bench listfile_bench undo_bench
# then: bench/run_all.sh [build folder] [rounds]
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
