#!/usr/bin/env bash
# Runs the tests together, in a shuffled order, a share of them in each of a few processes, which shows whatever one
# test leaves behind for another. The seed picks the shares and the orders; a failure prints the line that repeats it.
# With a PART of 3, only a third of the tests, which the seed picks too.
#   tests/OneProcessTest.sh TEST-BINARY [PROCESSES [PART]]    with ONE_PROCESS_SEED=N for a given seed
set -uo pipefail
binary=$(readlink -f "$1")
processes=${2:-1}
part=${3:-1}
seed=${ONE_PROCESS_SEED:-$((RANDOM % 99999 + 1))}

# These need a process of their own:
#   Audio: the sound library reads its settings, and so the device it plays on, once in a process.
#   LargePages: how much of the heap there is left to fold depends on what the tests before had folded and freed.
alone='Audio.*:LargePages.*'

# Kept when something fails.
logs=$(mktemp -d "$(dirname "$binary")/one-process.XXXX")
"$binary" --gtest_list_tests --gtest_filter="-$alone" | awk '
    /^[^ ]/ { suite = $1 }
    /^  / { print suite $1 }' >"$logs/all"
tests=$(($(wc -l <"$logs/all") / part))
shuf --random-source=<(yes "$seed") "$logs/all" | head -n "$tests" |
    awk -v n="$processes" -v logs="$logs" '{ print > (logs "/share" NR % n) }'
echo "seed $seed: $tests tests in $processes processes"

# Through a pipe, as ctest runs a test: a limit on the size of files must not stop the log.
for share in "$logs"/share*; do
    (cd "$logs" && GTEST_FILTER=$(paste -sd: "$share") timeout 1800 "$binary" --gtest_shuffle \
        --gtest_random_seed="$seed" 2>&1 | cat >"$share.log"
    echo "${PIPESTATUS[0]}" >"$share.rc") &
done
wait

failed=0
for share in "$logs"/share*[0-9]; do
    [ "$(cat "$share.rc")" = 0 ] && continue
    failed=1
    echo "In one process, $(basename "$share") failed with status $(cat "$share.rc"):"
    grep -E '^\[  FAILED  \] .* \([0-9]+ ms\)$' "$share.log" || tail -n 20 "$share.log"
done
passed=$(cat "$logs"/share*.log | grep -cE '^\[       OK \]')
echo "$passed tests passed together"
if [ "$failed" = 1 ]; then
    echo "Each process's log is in $logs. To repeat: ONE_PROCESS_SEED=$seed $0 $1 $processes $part"
    exit 1
fi
rm -rf "$logs"
