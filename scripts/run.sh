#!/usr/bin/env bash
# Installs what is missing, builds the Release host and starts it in the agent role for the current user.
# Without a DISPLAY it starts a private Xvfb first, so a viewer always has a screen to see. Ctrl-C stops the
# host in order (no mutex record or socket file is left behind) and then the private Xvfb. When a host already
# runs (this user's agent, or the machine's daemon) it says so and ends. A host that ends by itself other than
# cleanly (a crash) is reported with its status, the rest of its processes (its tray) are ended, and run.sh
# exits non-zero.
# The port is shown only once this host listens on it: a port another program holds is said to be held (and by
# what, where this account can see it) until the host, which keeps trying, has it. Ctrl-C stops the run at any
# moment, also during the start, and a second Ctrl-C during the stop does not cut it short.
# KELVANE_HOST_PROGRAM names a host executable already built (the tests run theirs): nothing is installed or
# built then.
set -euo pipefail
# A command that fails ends the script (set -e): it says which, so run.sh never ends non-zero without a word.
trap 'echo "==> run.sh stopped: \"$BASH_COMMAND\" failed with status $? (line $LINENO)." >&2' ERR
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
errors=""
display_file=""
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
# Runs to its end whatever arrives meanwhile: a second Ctrl-C (or a terminate, or the terminal's hang-up) would
# otherwise end the shell before the private Xvfb, which runs in a session of its own, and leave it running.
cleanup() {
  trap '' INT TERM HUP
  stop_host
  if [ -n "$xvfb_pid" ]; then
    kill "$xvfb_pid" 2>/dev/null || true
    wait "$xvfb_pid" 2>/dev/null || true
  fi
  rm -f "${errors:-}" "${display_file:-}"
}
interrupted() {
  trap '' INT TERM HUP
  exit 130
}
trap cleanup EXIT
trap interrupted INT TERM
# Between starting a process and noting its pid a stop waits, so cleanup always knows what to end.
interrupt_pending=""
hold_stops() { trap 'interrupt_pending=1' INT TERM; }
release_stops() {
  trap interrupted INT TERM
  [ -z "$interrupt_pending" ] || interrupted
}
errors=$(mktemp)

if [ -z "${DISPLAY:-}" ]; then
  echo "==> No DISPLAY: starting a private Xvfb"
  # Xvfb takes the first free display number itself and names it once it accepts connections, so two starts at
  # the same time never meet on one display.
  display_file=$(mktemp)
  # In a session of its own: a Ctrl-C in the terminal goes to the terminal's whole foreground process group,
  # and an Xvfb there would end at once, under the host and its tray, before they stop in order. cleanup ends
  # it after the host.
  hold_stops
  setsid Xvfb -displayfd 3 -screen 0 1920x1080x24 -nolisten tcp -noreset 3>"$display_file" >/dev/null 2>&1 &
  xvfb_pid=$!
  release_stops
  # A loaded machine may take a while to bring Xvfb up.
  for _ in $(seq 1 300); do
    [ -s "$display_file" ] && break
    kill -0 "$xvfb_pid" 2>/dev/null || break
    sleep 0.1
  done
  n=$(head -n 1 "$display_file" | tr -dc '0-9')
  rm -f "$display_file"
  display_file=""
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
# The number in the options file's <port> element; nothing while the file or the element is not there yet (a first
# start makes the file while it starts).
options_port() { sed -n 's:.*<port>\([0-9]*\)</port>.*:\1:p' "$options" 2>/dev/null | head -n 1 || true; }
# The port of options that name none: a first start's, also one whose options could not be saved.
default_port=5650
# The inodes of the sockets listening on TCP port $1, IPv4 and IPv6.
listening_inodes() {
  local hex
  hex=$(printf ':%04X' "$1")
  awk -v port="$hex" '$4 == "0A" && substr($2, length($2) - 4) == port { print $10 }' \
    /proc/net/tcp /proc/net/tcp6 2>/dev/null || true
}
# The first descriptor under the /proc folders $2... that is socket inode $1; nothing when none is (or this account
# cannot look).
socket_descriptor() {
  local inode=$1
  shift
  find "$@" -maxdepth 1 -lname "socket:\[$inode\]" -print -quit 2>/dev/null || true
}
# The pid of the process holding socket inode $1; nothing when this account cannot see it.
socket_pid() {
  local fd pid
  fd=$(socket_descriptor "$1" /proc/[0-9]*/fd)
  [ -n "$fd" ] || return 0
  pid=${fd#/proc/}
  echo "${pid%%/*}"
}
# Process $1's name and pid as "name (pid N)". The name is the other program's to choose: its control characters
# (line feeds, escapes, C1 as UTF-8) are replaced before it reaches the terminal.
holder_name() {
  local name
  name=$(cat "/proc/$1/comm" 2>/dev/null || echo "?")
  name=$(printf '%s' "$name" | LC_ALL=C tr '\001-\037\177' '?' | LC_ALL=C sed -e 's/\xc2[\x80-\x9f]/?/g')
  echo "$name (pid $1)"
}
# Whether process $1 is a host of this account (this program, or one of the same name): the host started here
# refuses to run beside it and says so itself, so its port is not "held".
own_host() {
  [ -O "/proc/$1" ] || return 1
  [ "/proc/$1/exe" -ef "$host" ] && return 0
  # The kernel keeps the first 15 bytes of a program's name.
  [ "$(cat "/proc/$1/comm" 2>/dev/null)" = "$(basename "$host" | cut -c1-15)" ]
}
# A second start of the host (this user's agent, or the machine's daemon, runs) says so on standard error with
# one of these lines, in English whatever the host's language.
refused() {
  grep -q -F -e "Is already running." -e "Host or Agent is already running." "$errors" 2>/dev/null
}
echo "==> Starting $host (agent role, user $(id -un), display $DISPLAY)"
# A job of a script ignores Ctrl-C's signal unless it runs under job control, which also gives it a process
# group of its own. Its standard error is kept too, to tell a second start; tee ignores the signal the host
# handles, so the host's last lines still reach the terminal.
hold_stops
set -m
"$host" "$@" 2> >(tee -i -a "$errors" >&2) &
host_pid=$!
set +m
release_stops
# The host has started once its own process listens on the port its options name (saved by then, also on a first
# start). A port another program holds is said once; the host keeps trying, and so does this wait.
start_note_tenths=300
tenths=0
listens=""
said_held=""
while :; do
  refused && break
  kill -0 "$host_pid" 2>/dev/null || break
  port=$(options_port)
  [ -n "$port" ] || port=$default_port
  if [ -n "$port" ]; then
    port=$(( port & 0xFFFF ))
    holders=()
    own_holds=""
    for inode in $(listening_inodes "$port"); do
      if [ -n "$(socket_descriptor "$inode" "/proc/$host_pid/fd")" ]; then
        listens=1
        break
      fi
      holder_pid=$(socket_pid "$inode")
      if [ -n "$holder_pid" ] && own_host "$holder_pid"; then
        own_holds=1
      elif [ -n "$holder_pid" ]; then
        holders+=("$(holder_name "$holder_pid")")
      else
        holders+=("")
      fi
    done
    [ -n "$listens" ] && break
    if [ ${#holders[@]} -gt 0 ] && [ -z "$own_holds" ] && [ -z "$said_held" ]; then
      holder=$(printf '%s\n' "${holders[@]}" | sed '/^$/d' | sort -u | paste -sd ',' - | sed 's/,/, /g')
      echo "==> Port $port is held by ${holder:-a program of another account}: a viewer there would not reach" \
        "this host. The host keeps trying and the port is shown here once it listens; stop that program or" \
        "change the port in $options. Ctrl-C stops this run." >&2
      said_held=1
    fi
  fi
  tenths=$((tenths + 1))
  if [ "$tenths" -eq "$start_note_tenths" ] && [ -z "$said_held" ]; then
    echo "==> The host does not listen yet; still waiting (Ctrl-C stops it)." >&2
  fi
  sleep 0.1
done
if [ -z "$listens" ]; then
  if refused; then
    echo "==> A host already runs (this user's agent, or the machine's daemon): stop it first." >&2
    exit 1
  fi
  status=0
  wait "$host_pid" || status=$?
  host_pid=""
  echo "==> The host ended before it listened (status $status); see the lines above and $folder/log." >&2
  exit 1
fi
echo "==> Port:         $port"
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
