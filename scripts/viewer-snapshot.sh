#!/usr/bin/env bash
# Runs the scripted viewer against a running host (the one scripts/run.sh started, by default on this machine):
# it logs on with the password, opens the remote screen and saves what it decoded as a PNG file.
# Usage: bash scripts/viewer-snapshot.sh <port> <password> [out.png] [host]
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if [ $# -lt 2 ]; then
  echo "usage: $0 <port> <password> [out.png] [host]" >&2
  exit 2
fi
build="$top/build/viewer"
if [ ! -f "$build/build.ninja" ]; then
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVANE_BUILD_BENCH=OFF >/dev/null
fi
cmake --build "$build" --parallel "$(nproc)" --target kelvane-viewer-snapshot >/dev/null
"$build/tests/viewer/kelvane-viewer-snapshot" --port "$1" --password "$2" --out "${3:-screen.png}" \
  --host "${4:-127.0.0.1}"
