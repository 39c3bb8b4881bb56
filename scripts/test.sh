#!/usr/bin/env bash
# Builds everything with the sanitizers and warnings as errors, and the release game with warnings as
# errors, then runs every test.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/test" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DSKIRMISH_SANITIZE=ON -DSKIRMISH_WERROR=ON
cmake --build "$root/build/test"
# The release game as scripts/play.sh builds it, held to the same warnings.
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKIRMISH_TESTS=OFF -DSKIRMISH_BENCH=OFF -DSKIRMISH_WERROR=ON
cmake --build "$root/build/release" --target skirmish
cd "$root/build/test"
ctest --output-on-failure -j "$(nproc)"
