# Sourced by ./test --soak: the survival checks at length, on every core. See docs/testing.md.

# The preset, the test, how many seeds, and the length of each round: inputs, kills, outages, damaged files, or seconds
# of slow clients or of fuzzing.
soak_plan() {
    cat <<'PLAN'
release   SoakKills.LeaveEachDealWholeOrUnmade                    10    50
release   SoakDisk.AStartAndRandomPlayLeaveTheFilesWhole/Full     10  2000
release   SoakDisk.AStartAndRandomPlayLeaveTheFilesWhole/ReadOnly 10  2000
release   SoakSlowClients.LeaveOrdinaryRequestsPromptAndTheStopQuick  1    60
release   SoakServerFuzz.LeavesTheServerAndBrokerUpFlatAndAnswering   2   300
release   SoakDamagedFiles.NoCrashNoSilentLossAndTheOtherFilesUntouched 4 200
sanitize  SoakNetwork.PlayGoesOnWhileServerAndBrokerStallStopAndRestart 10 10
sanitize  SoakRandomPlay.FromTheFirstStart                       100  2000
sanitize  SoakRandomPlay.FromARichSave                           400  2000
release   BrokerClusterTest.PlayersOnTwoNodesMeetChatAndFormAParty  10     1
release   ClusterBrokerTest.*                                      10     1
release   ClusterDatabaseTest.*                                    10     1
release   ClusterSplitTest.*                                        5     1
PLAN
    build/sanitize/glimmerfold-fuzz --gtest_list_tests |
        awk '/^Fuzz/ { suite = $1 } /^  / { print "fuzz", suite $1, 1, 600 }'
}

# soak_round PRESET TEST SEED LENGTH
soak_round() {
    local command=(env "SOAK_SEED=$3" "SOAK_LENGTH=$4" "build/$1/glimmerfold-tests")
    [ "$1" != fuzz ] || command=(build/sanitize/glimmerfold-fuzz "-seed=$3" "-max_total_time=$4")
    command+=("--gtest_filter=$2")
    local log=build/soak/${2//\//.}.$3.log scratch verdict=passed
    scratch=$(mktemp -d)
    # Through a pipe, since a round on a full disk cannot write a file.
    TMPDIR=$scratch "${command[@]}" 2>&1 | cat >"$log"
    [ "${PIPESTATUS[0]}" -eq 0 ] || verdict=FAILED
    rm -rf "$scratch"
    echo "$verdict ${command[*]}"
    [ $verdict = passed ] || { echo "    see $log"; return 1; }
}

# soak [PATTERN]: the checks whose names match.
soak() {
    build release
    build sanitize all glimmerfold-fuzz
    mkdir -p build/soak
    export -f soak_round
    soak_plan | grep -E "${1:-.}" | awk '{ for (seed = 1; seed <= $3; ++seed) print $1, $2, seed, $4 }' |
        xargs -r -P "$(nproc)" -L 1 bash -c 'soak_round "$@"' -
}
