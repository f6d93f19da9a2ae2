#!/usr/bin/env bash
# Installs what is missing, builds the Release host and starts it in the agent role for the current user.
# Without a DISPLAY it starts a private Xvfb first, so a viewer always has a screen to see. Ctrl-C stops the
# host in order (no mutex record or socket file is left behind) and then the private Xvfb.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/install-deps.sh"
build="$top/build/release"
echo "==> Configuring Release build in $build"
cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVANE_BUILD_TESTS=OFF -DKELVANE_BUILD_BENCH=OFF
echo "==> Building"
cmake --build "$build" --parallel "$(nproc)" --target kelvane-host
host="$build/app/kelvane-host"

xvfb_pid=""
host_pid=""
cleanup() {
  if [ -n "$host_pid" ] && kill -0 "$host_pid" 2>/dev/null; then
    kill -INT "$host_pid" 2>/dev/null || true
    wait "$host_pid" 2>/dev/null || true
  fi
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
}
trap cleanup EXIT
trap 'exit 130' INT TERM

if [ -z "${DISPLAY:-}" ]; then
  # The first display number nobody uses.
  n=50
  while [ -e "/tmp/.X11-unix/X$n" ] || [ -e "/tmp/.X$n-lock" ]; do n=$((n + 1)); done
  echo "==> No DISPLAY: starting a private Xvfb on :$n"
  Xvfb ":$n" -screen 0 1920x1080x24 -nolisten tcp -noreset >/dev/null 2>&1 &
  xvfb_pid=$!
  for _ in $(seq 1 50); do [ -e "/tmp/.X11-unix/X$n" ] && break; sleep 0.1; done
  export DISPLAY=":$n"
fi

# The agent keeps its options and logs in the user's application-data folder.
data_home="${XDG_DATA_HOME:-$HOME/.local/share}"
folder="$data_home/Kelvane Host"
options="$folder/host_settings.xml"
echo "==> Starting $host (agent role, user $(id -un), display $DISPLAY)"
"$host" "$@" &
host_pid=$!
for _ in $(seq 1 100); do
  [ -s "$options" ] && grep -q "Host started" "$folder"/log/zoq_tech_*.log 2>/dev/null && break
  kill -0 "$host_pid" 2>/dev/null || break
  sleep 0.1
done
port=$(sed -n 's:.*<port>\([0-9]*\)</port>.*:\1:p' "$options" 2>/dev/null | head -n 1)
echo "==> Port:         $(( ${port:-5650} & 0xFFFF ))"
echo "==> Options file: $options"
echo "==> Log folder:   $folder/log"
echo "==> Ctrl-C stops the host. The host itself shows the password a viewer needs on this terminal."
# The shell's own Ctrl-C handling ends the wait; cleanup then stops the host in order.
wait "$host_pid" || true
host_pid=""
