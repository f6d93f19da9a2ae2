#!/usr/bin/env bash
# Installs what is missing, builds the Release host and starts it in the agent role for the current user.
# Without a DISPLAY it starts a private Xvfb first, so a viewer always has a screen to see. Ctrl-C stops the
# host in order (no mutex record or socket file is left behind) and then the private Xvfb. When a host already
# runs (this user's agent, or the machine's daemon) it says so and ends. A host that ends by itself other than
# cleanly (a crash) is reported with its status, the rest of its processes (its tray) are ended, and run.sh
# exits non-zero.
# KELVANE_HOST_PROGRAM names a host executable already built (the tests run theirs): nothing is installed or
# built then.
set -euo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
if [ -n "${KELVANE_HOST_PROGRAM:-}" ]; then
  host="$KELVANE_HOST_PROGRAM"
else
  bash "$top/scripts/install-deps.sh"
  build="$top/build/release"
  echo "==> Configuring Release build in $build"
  cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Release -DKELVANE_BUILD_TESTS=OFF -DKELVANE_BUILD_BENCH=OFF
  echo "==> Building"
  cmake --build "$build" --parallel "$(nproc)" --target kelvane-host
  host="$build/app/kelvane-host"
fi

xvfb_pid=""
host_pid=""
errors=$(mktemp)
# How long the host may take to stop in order (its tray and work processes with it) before it is made to.
stop_wait_tenths=150
# Waits until the host's process group is gone; false when it is still there after the bound.
host_gone() {
  for _ in $(seq 1 "$stop_wait_tenths"); do
    kill -0 -- "-$host_pid" 2>/dev/null || return 0
    sleep 0.1
  done
  return 1
}
# The host runs in a process group of its own: Ctrl-C's signal goes to all of it, as a terminal's would. A host
# that does not end in order (one stuck before it handles the signal) is terminated, and then killed.
stop_host() {
  [ -n "$host_pid" ] || return 0
  kill -INT -- "-$host_pid" 2>/dev/null || true
  if ! host_gone; then
    # The terminal may be gone (hung up): a failed message must not end the stop here.
    echo "==> The host did not stop in order; terminating it." >&2 || true
    kill -TERM -- "-$host_pid" 2>/dev/null || true
    host_gone || kill -KILL -- "-$host_pid" 2>/dev/null || true
  fi
  wait "$host_pid" 2>/dev/null || true
  host_pid=""
}
cleanup() {
  stop_host
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -f "$errors"
}
trap cleanup EXIT
trap 'exit 130' INT TERM

if [ -z "${DISPLAY:-}" ]; then
  echo "==> No DISPLAY: starting a private Xvfb"
  # Xvfb takes the first free display number itself and names it once it accepts connections, so two starts at
  # the same time never meet on one display.
  display_file=$(mktemp)
  # In a session of its own: a Ctrl-C in the terminal goes to the terminal's whole foreground process group,
  # and an Xvfb there would end at once, under the host and its tray, before they stop in order. cleanup ends
  # it after the host.
  setsid Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  # A loaded machine may take a while to bring Xvfb up.
  for _ in $(seq 1 300); do
    [ -s "$display_file" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  n=$(head -n 1 "$display_file" | tr -dc '0-9')
  rm -f "$display_file"
  if [ -z "$n" ]; then
    echo "==> The private Xvfb did not start." >&2
    exit 1
  fi
  echo "==> The private Xvfb runs on :$n"
  export DISPLAY=":$n"
  # Nobody sees this display: the host shows no box here that would wait for a click.
  export KELVANE_PRIVATE_DISPLAY=":$n"
fi

# The agent keeps its options and logs in the user's application-data folder.
data_home="${XDG_DATA_HOME:-$HOME/.local/share}"
folder="$data_home/Kelvane Host"
options="$folder/host_settings.xml"
# The host's own lines: only what the technical log gained after it was started (a running host's start-up
# lines are already there).
log_bytes() { cat "$folder"/log/zoq_tech_*.log 2>/dev/null | wc -c || true; }
new_log() { cat "$folder"/log/zoq_tech_*.log 2>/dev/null | tail -c +"$((log_start + 1))" || true; }
log_start=$(log_bytes)
echo "==> Starting $host (agent role, user $(id -un), display $DISPLAY)"
# A job of a script ignores Ctrl-C's signal unless it runs under job control, which also gives it a process
# group of its own. Its standard error is kept too, to tell a second start; tee ignores the signal the host
# handles, so the host's last lines still reach the terminal.
set -m
"$host" "$@" 2> >(tee -i -a "$errors" >&2) &
host_pid=$!
set +m
# A loaded machine may take a while to bring the host up.
start_wait_tenths=300
started=""
for _ in $(seq 1 "$start_wait_tenths"); do
  if [[ $(new_log) == *"Host started"* ]]; then started=1; break; fi
  grep -q "already running" "$errors" 2>/dev/null && break
  kill -0 "$host_pid" 2>/dev/null || break
  sleep 0.1
done
if [ -z "$started" ]; then
  if grep -q "already running" "$errors" 2>/dev/null; then
    echo "==> A host already runs (this user's agent, or the machine's daemon): stop it first." >&2
    exit 1
  fi
  if ! kill -0 "$host_pid" 2>/dev/null; then
    status=0
    wait "$host_pid" || status=$?
    host_pid=""
    echo "==> The host ended before it started (status $status); see the lines above and $folder/log." >&2
    exit 1
  fi
fi
port=$(sed -n 's:.*<port>\([0-9]*\)</port>.*:\1:p' "$options" 2>/dev/null | head -n 1)
echo "==> Port:         $(( ${port:-5650} & 0xFFFF ))"
echo "==> Options file: $options"
echo "==> Log folder:   $folder/log"
echo "==> Ctrl-C stops the host. The host itself shows the password a viewer needs on this terminal."
# The shell's own Ctrl-C handling ends the wait; cleanup then stops the host in order.
status=0
wait "$host_pid" || status=$?
if [ "$status" -ne 0 ]; then
  # A host ended by a signal (a crash) or with an error: say so, end what it left in its process group (its tray
  # would wait on for a host that is gone) and pass the failure on.
  how="status $status"
  if [ "$status" -gt 128 ]; then
    signal_name=$(kill -l "$((status - 128))" 2>/dev/null || echo "$((status - 128))")
    how="signal SIG$signal_name, status $status"
  fi
  echo "==> The host ended abnormally ($how); see $folder/log." >&2
  stop_host
  exit "$status"
fi
host_pid=""
