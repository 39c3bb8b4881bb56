#!/usr/bin/env bash
# Fails when a logic library needs SDL or the SDL backend: an undefined symbol of SDL's libraries or
# one the backend library defines. Arguments: the backend library, then the logic libraries.
set -euo pipefail
backend="$1"
shift
backend_symbols="$(nm --defined-only --extern-only --format=just-symbols "$backend" | sort -u)"
status=0
for library in "$@"; do
  needed="$(nm --undefined-only --format=just-symbols "$library" | sort -u)"
  found="$( (grep -E '^(SDL_|IMG_|TTF_|Mix_)' <<<"$needed" || true; comm -12 <(cat <<<"$needed") <(cat <<<"$backend_symbols")) | sort -u)"
  if [[ -n "$found" ]]; then
    echo "$(basename "$library") needs the SDL backend:" >&2
    c++filt <<<"$found" >&2
    status=1
  fi
done
exit "$status"
