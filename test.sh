#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs the tests. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_missing_packages
build check
# Of the two-process monkey runs, whose course follows the timing of the processes, see docs/reliability.md.
ctest --preset check --parallel "$(nproc)" --label-exclude two-processes "$@"
