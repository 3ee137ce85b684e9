#!/bin/sh
# Configures and builds into build/ (or the folder given), passing extra CMake options through.
set -e
dir="${1:-build}"; [ $# -gt 0 ] && shift
cmake -S "$(dirname "$0")/.." -B "$dir" -G Ninja "$@" >/dev/null
cmake --build "$dir" -j"$(nproc)"
