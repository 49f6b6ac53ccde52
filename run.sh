#!/usr/bin/env bash
# Installs what is missing, builds and starts talvo with the given arguments.
# Without arguments it opens the sample house or, where there is no display, replays the guided tour.
set -euo pipefail
root=$(cd "$(dirname "$0")" && pwd)

(
    cd "$root"
    source scripts/setup.sh
    install_missing_packages
    build release
) >&2

talvo=$root/build/release/bin/talvo
if (($#)); then
    exec "$talvo" "$@"
elif [[ -n ${DISPLAY:-}${WAYLAND_DISPLAY:-} ]]; then
    exec "$talvo" "$root/build/release/share/talvo/house.tlx"
fi
echo "There is no display, so the guided tour is replayed hidden."
"$talvo" --replay "$root/samples/tour.journal" --hidden
echo "The tour replayed as recorded."
