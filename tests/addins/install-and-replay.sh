#!/usr/bin/env bash
# Installs the program into a scratch prefix, builds the add-ins of the given folders against that package alone, and
# replays their journals with the installed program, hidden, in one scratch home.
# Usage: install-and-replay.sh BUILD_DIR JOURNAL_DIR ADDIN_SOURCE...
# Each JOURNAL_DIR/<add-in folder name>*.journal is replayed in name order; one whose name ends in -missing without
# any add-in.
set -euo pipefail
build=$1 journals=$2
shift 2
work=$(mktemp -d)
trap 'rm -rf "$work"' EXIT
export HOME=$work/home XDG_RUNTIME_DIR=$work/home TZ=UTC
unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME
mkdir -m 700 "$HOME"

cmake --install "$build" --prefix "$work/prefix" >/dev/null
for source in "$@"; do
    name=$(basename "$source")
    cmake -S "$source" -B "$work/addins/$name" -G Ninja -DCMAKE_PREFIX_PATH="$work/prefix" -DCMAKE_BUILD_TYPE=Debug \
        >/dev/null
    cmake --build "$work/addins/$name" >/dev/null
done

cd "$HOME"
for source in "$@"; do
    name=$(basename "$source")
    for journal in "$journals/$name"*.journal; do
        echo "Replaying $(basename "$journal")"
        if [[ $journal == *-missing.journal ]]; then
            "$work/prefix/bin/talvo" --replay "$journal" --hidden
        else
            "$work/prefix/bin/talvo" --addins "$work/addins/$name" --replay "$journal" --hidden
        fi
    done
done
