#!/usr/bin/env bash
# Drives the package builder; the arguments are the command that runs it.
set -euo pipefail
command=("$@")
zpk() { "${command[@]}" "$@"; }
fails() {
    local expected=$1 message=$2 status=0
    zpk "${@:3}" 2>error || status=$?
    [[ $status == "$expected" ]] && grep -q -- "$message" error || { echo "zpk ${*:3}: $status, $(<error)"; exit 1; }
}

work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
cd "$work"
mkdir -p game/ui
seq 100000 >game/ui/numbers.txt
: >game/empty

zpk pack game game.zpk --version 12
listing=$(zpk list game.zpk)
[[ $listing == "version 12"*" 588895 "*" Resources/ui/numbers.txt" ]]
zpk extract game.zpk copy
diff -r game copy
[[ $(zpk --help) == Usage* ]]

fails 2 "unknown command" unpack
fails 2 "whole number" pack game game.zpk --version 1x
fails 1 "not a folder" pack nowhere game.zpk
fails 1 "not a valid package" list game/empty
: >game/EMPTY
fails 1 "cannot tell" pack game game.zpk
[[ $(zpk list game.zpk) == "$listing" && ! -e game.zpk.part ]]
