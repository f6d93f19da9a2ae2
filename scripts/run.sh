#!/usr/bin/env bash
# Installs what is missing, builds the Release host and starts it for the current user.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/install-deps.sh"
build="$top/build/release"
echo "==> Configuring Release build in $build"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVANE_BUILD_TESTS=OFF -DKELVANE_BUILD_BENCH=OFF
echo "==> Building"
cmake --build "$build" --parallel "$(nproc)"
host="$build/host/kelvane-host"
if [ ! -x "$host" ]; then
  echo "==> Built the libraries. The kelvane-host executable is not part of the build yet; nothing to start."
  exit 0
fi
echo "==> Starting $host"
exec "$host" "$@"
