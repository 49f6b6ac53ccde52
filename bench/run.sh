#!/usr/bin/env bash
# Installs what is missing, builds and runs the benchmarks on a display of their own. Arguments go to talvo-bench.
set -euo pipefail
root=$(cd "$(dirname "$0")/.." && pwd)

(
    cd "$root"
    source scripts/setup.sh
    install_missing_packages
    build release --target talvo-bench
) >&2

exec xvfb-run --auto-servernum --server-args='-screen 0 2048x1200x24' "$root/build/release/bin/talvo-bench" "$@"
