#!/usr/bin/env bash
# Replays a journal hidden, with a scratch folder for its home and its working directory. A folder beside the journal
# named as it is, with ".resources" for ".journal", becomes the resource folder of that home.
# Usage: replay.sh TALVO JOURNAL
set -euo pipefail
HOME=$(mktemp -d)
trap 'rm -rf "$HOME"' EXIT
export HOME XDG_RUNTIME_DIR=$HOME TZ=UTC
unset XDG_CACHE_HOME XDG_CONFIG_HOME XDG_DATA_HOME XDG_STATE_HOME
resources=${2%.journal}.resources
if [[ -d $resources ]]; then
    mkdir -p "$HOME/.local/share/talvo"
    cp -r "$resources" "$HOME/.local/share/talvo/resources"
fi
cd "$HOME"
"$1" --replay "$2" --hidden
