#!/usr/bin/env bash
# Installs what is missing, builds with the sanitizers and runs every test. Arguments go to ctest.
set -euo pipefail
cd "$(dirname "$0")"
source scripts/setup.sh

install_missing_packages
build check
ctest --preset check --parallel "$(nproc)" "$@"
