#!/usr/bin/env bash
# ./run, ./test and ./serve on a machine that lacks two packages: root installs them, a user with sudo installs them
# through it, and a user without sudo is shown the one command to run as root and is stopped before anything else.
#   WithoutRootTest.sh REPOSITORY
set -euo pipefail
repository=$1
scratch=$(mktemp -d)
trap 'rm -rf "$scratch"' EXIT

# A copy of the scripts, with a package list of one package that every Debian has and two that none has.
mkdir -p "$scratch/repo/scripts" "$scratch/tools"
cp "$repository"/{run,test,serve} "$scratch/repo/"
cp "$repository"/scripts/*.sh "$scratch/repo/scripts/"
printf '# Packages\nbash\nglimmerfold-missing-one\nglimmerfold-missing-two\n' >"$scratch/repo/packages.txt"
missing="glimmerfold-missing-one glimmerfold-missing-two"

# The machine's own tools that the scripts need, and stand-ins that note each call in place of doing it.
for tool in bash env dirname readlink grep dpkg-query cat; do ln -s "$(command -v "$tool")" "$scratch/tools/$tool"; done
for tool in apt-get cmake sudo; do
    printf '#!/bin/sh\necho "%s $*" >>"%s/calls"\n' "$tool" "$scratch" >"$scratch/tools/$tool"
    chmod +x "$scratch/tools/$tool"
done
mv "$scratch/tools/sudo" "$scratch/sudo"

passes=0 failures=0
check() {
    if [ "$2" = "$3" ]; then
        passes=$((passes + 1))
    else
        printf 'FAILED: %s\n  expected: %s\n  got:      %s\n' "$1" "$3" "$2"
        failures=$((failures + 1))
    fi
}

# user id, with sudo, the calls expected, and the end of what the script prints
cases=(
    "1000|no||apt-get update && apt-get install -y --no-install-recommends $missing"
    "0|no|apt-get update;apt-get install -y --no-install-recommends $missing|"
    "1000|yes|sudo apt-get update;sudo env DEBIAN_FRONTEND=noninteractive apt-get install -y --no-install-recommends $missing|"
)
for row in "${cases[@]}"; do
    IFS='|' read -r uid with_sudo expected_calls expected_line <<<"$row"
    printf '#!/bin/sh\n[ "$1" = -u ] && echo %s || exec /usr/bin/id "$@"\n' "$uid" >"$scratch/tools/id"
    chmod +x "$scratch/tools/id"
    [ "$with_sudo" = no ] || mv "$scratch/sudo" "$scratch/tools/sudo"
    for script in run test serve; do
        rm -f "$scratch/calls"
        status=0
        output=$(cd "$scratch/repo" && PATH="$scratch/tools" "./$script" 2>&1) || status=$?
        calls=$(head -2 "$scratch/calls" 2>/dev/null | paste -sd ';' || true)
        name="$script as user $uid, sudo: $with_sudo"
        check "$name: calls" "$calls" "$expected_calls"
        if [ -n "$expected_line" ]; then
            check "$name: last line" "$(tail -1 <<<"$output")" "$expected_line"
            check "$name: fails" "$([ $status -ne 0 ] && echo yes || echo no)" yes
        fi
    done
    [ "$with_sudo" = no ] || mv "$scratch/tools/sudo" "$scratch/sudo"
done

echo "$passes passed, $failures failed"
[ $failures -eq 0 ]
