#!/usr/bin/env bash
# talvo-make-sample answers --help with its usage, and takes no option, known or mistyped, for the name of a file.
set -euo pipefail
make_sample=$1
folder=$(mktemp -d)
trap 'rm -rf "$folder"' EXIT
cd "$folder"

"$make_sample" --help | grep -q '^Usage: talvo-make-sample FILE'
for arguments in "-x" "--lattice 100" "--spelling"; do
    # shellcheck disable=SC2086 # each case is a list of arguments
    if "$make_sample" $arguments 2>/dev/null; then
        echo "talvo-make-sample $arguments did not refuse" >&2
        exit 1
    fi
done
if [[ -n $(ls -A) ]]; then
    echo "talvo-make-sample wrote: $(ls -A)" >&2
    exit 1
fi
