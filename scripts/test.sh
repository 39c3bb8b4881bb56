#!/usr/bin/env bash
# Builds everything with the sanitizers and warnings as errors, then runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSKIRMISH_SANITIZE=ON -DSKIRMISH_WERROR=ON
cmake --build "$root/build/test"
cd "$root/build/test"
ctest --output-on-failure -j "$(nproc)"
