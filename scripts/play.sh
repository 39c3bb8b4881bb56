#!/usr/bin/env bash
# Builds the release game and starts it.
set -euo pipefail
root="$(cd "$(dirname "$0")/.." && pwd)"
"$root/scripts/install-deps.sh"
cmake -S "$root" -B "$root/build/release" -G Ninja -DCMAKE_BUILD_TYPE=Release -DSKIRMISH_TESTS=OFF -DSKIRMISH_BENCH=OFF
cmake --build "$root/build/release" --target skirmish
exec "$root/build/release/bin/skirmish" "$@"
