#!/usr/bin/env bash
# Renders each desktop-interface window offscreen to docs/images/*.png: builds the renderer (in build/shots,
# Release, no sanitizers) and runs it on Qt's offscreen platform.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build/shots"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVANE_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target render_windows --parallel "${KELVANE_JOBS:-4}"
QT_QPA_PLATFORM=offscreen "$build/tests/ui/render_windows" "$top/docs/images"
echo "Windows rendered to $top/docs/images"
