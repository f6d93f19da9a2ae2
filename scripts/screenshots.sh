#!/usr/bin/env bash
# Renders each desktop-interface window to docs/images/<name>.png: builds the renderer (in build/shots, Release,
# no sanitizers) and runs it on a private Xvfb display, so the windows are drawn by the X11 platform as a user
# sees them. New windows are added to the table in tests/ui/render_windows.cpp.
#   scripts/screenshots.sh [name...]    (no names: every window)
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
build="$top/build/shots"
launcher=()
if command -v ccache >/dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
fi
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVANE_BUILD_BENCH=OFF "${launcher[@]}" >/dev/null
cmake --build "$build" --target render_windows --parallel "${KELVANE_JOBS:-4}"

# A display of our own: Xvfb picks a free number and tells it on the descriptor given.
runtime=$(mktemp -d)
exec {displayfd}<> <(:)
Xvfb -displayfd "$displayfd" -screen 0 1280x1024x24 -nolisten tcp -noreset -auth /dev/null >"$runtime/xvfb.log" 2>&1 &
xvfb=$!
cleanup() { kill "$xvfb" 2>/dev/null || true; wait "$xvfb" 2>/dev/null || true; rm -rf "$runtime"; }
trap cleanup EXIT
read -r -u "$displayfd" number || { cat "$runtime/xvfb.log" >&2; exit 1; }
chmod 700 "$runtime"
DISPLAY=":$number" QT_QPA_PLATFORM=xcb XDG_RUNTIME_DIR="$runtime" "$build/tests/ui/render_windows" \
  "$top/docs/images" "$@"
echo "Windows rendered to $top/docs/images"
