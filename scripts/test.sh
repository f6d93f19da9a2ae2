#!/usr/bin/env bash
# Installs what is missing, builds the test build (AddressSanitizer + UndefinedBehaviorSanitizer) and runs
# every test with ctest in parallel. Then the fuzz targets (clang, libFuzzer) each run for a bounded time on a
# copy of their seed corpus, and the threaded tests (transports, IPC, logon, sessions) run once more under
# ThreadSanitizer. Every stage runs even when an earlier one failed (one flaky test must not hide the others'
# results); the end lists each stage's result and the script fails if any stage did. Any failing test, fuzz
# finding or sanitizer report fails its stage.
#
# KELVANE_FUZZ_SECONDS (default 30) sets each target's time; KELVANE_SKIP_FUZZ=1 / KELVANE_SKIP_TSAN=1 leave a
# stage out.
set -uo pipefail
top=$(cd "$(dirname "$0")/.." && pwd)
bash "$top/scripts/install-deps.sh" || exit 1
jobs=$(nproc)
# Test processes run two per core: most of a test's time is spent waiting on another process (a host starting, a
# viewer's turn, a time-out running out), and on a 2-core machine one test per core left the cores idle most of
# the run (a run's processes used about a fifth of the cores' time).
test_jobs=$((jobs * 2))
logs="$top/build/test-logs"
rm -rf "$logs"
mkdir -p "$logs"
export QT_QPA_PLATFORM=${QT_QPA_PLATFORM:-offscreen}
launcher=()
if command -v ccache > /dev/null; then
  launcher=(-DCMAKE_CXX_COMPILER_LAUNCHER=ccache -DCMAKE_C_COMPILER_LAUNCHER=ccache)
  # Paths below the checkout are hashed relative to it, so a clone in another folder reuses the compiled objects.
  export CCACHE_BASEDIR=${CCACHE_BASEDIR:-$top} CCACHE_NOHASHDIR=${CCACHE_NOHASHDIR:-1}
  # The test build's files are compiled with precompiled headers; ccache caches such a compile only when told that
  # the header's own time stamps and definitions may be left out of the hash (its contents are hashed).
  export CCACHE_SLOPPINESS=${CCACHE_SLOPPINESS:-pch_defines,time_macros,include_file_mtime,include_file_ctime}
fi

# Each stage's result, in order: "name|passed|failed|summary file". A stage that could not run (its build failed)
# counts as one failure.
results=()
record() { results+=("$1|$2|$3|${4:-}"); }

# Each stage's wall time, in order: "name|seconds", for the closing summary (a slow stage shows where it grew).
timings=()
stage_start=$SECONDS
# Records the time since the previous mark as the stage $1.
mark() {
  timings+=("$1|$((SECONDS - stage_start))")
  stage_start=$SECONDS
}

# Runs ctest in the folder $1 with the options after $3, its output also kept in $2; records the stage $3 from
# ctest's own summary line.
run_ctest() {
  local dir=$1 log=$2 stage=$3
  shift 3
  (cd "$dir" && ctest "$@") 2>&1 | tee "$log"
  local status=${PIPESTATUS[0]}
  local line total failed
  line=$(grep -E '^[0-9]+% tests passed, [0-9]+ tests? failed out of [0-9]+' "$log" | tail -n 1)
  if [ -n "$line" ]; then
    failed=$(sed -E 's/.* ([0-9]+) tests? failed out of.*/\1/' <<< "$line")
    total=$(sed -E 's/.* out of ([0-9]+).*/\1/' <<< "$line")
    # A ctest that failed without a failing test (an error of its own) still fails the stage.
    if [ "$status" != 0 ] && [ "$failed" = 0 ]; then failed=1; fi
    record "$stage" $((total - failed)) "$failed" "$log"
  else
    record "$stage" 0 1 "$log"
  fi
}

# ---- the sanitizer test build ----
build="$top/build/test"
echo "==> Configuring sanitizer test build in $build"
# Line tables are all a sanitizer report needs; full debug info would double the compile time.
if cmake -S "$top" -B "$build" -G Ninja -DCMAKE_BUILD_TYPE=Debug -DKELVANE_SANITIZE=ON -DKELVANE_BUILD_BENCH=OFF \
     -DCMAKE_CXX_FLAGS_DEBUG=-g1 -DCMAKE_C_FLAGS_DEBUG=-g1 "${launcher[@]}" &&
   echo "==> Building" && cmake --build "$build" --parallel "$jobs"; then
  mark "build"
  echo "==> Running tests"
  # The allocation-pair check is named, so a caller's own options cannot leave it off: memory allocated in one file
  # and freed by another's function (asio's, chosen by include order) showed only at the first outgoing connection,
  # which the Internet-ID tests make to their own server.
  ASAN_OPTIONS="${ASAN_OPTIONS:-detect_leaks=0:abort_on_error=1}:alloc_dealloc_mismatch=1" \
  UBSAN_OPTIONS=${UBSAN_OPTIONS:-print_stacktrace=1:halt_on_error=1} \
    run_ctest "$build" "$logs/ctest.log" "tests (AddressSanitizer, UBSan)" --output-on-failure \
      --parallel "$test_jobs" --timeout 600
  mark "tests"
else
  mark "build"
  echo "==> The sanitizer test build failed; its tests are not run"
  record "tests (AddressSanitizer, UBSan): build" 0 1
fi

# The clang builds: optimised enough for the fuzzer's and ThreadSanitizer's speed, with line tables for reports.
lean_flags="-O1 -gline-tables-only -DNDEBUG"

# ---- fuzzing ----
if [ "${KELVANE_SKIP_FUZZ:-0}" != 1 ]; then
  fuzz_build="$top/build/fuzz"
  fuzz_seconds=${KELVANE_FUZZ_SECONDS:-30}
  echo "==> Configuring the fuzz build (clang, libFuzzer, AddressSanitizer, UBSan) in $fuzz_build"
  if CC=clang CXX=clang++ cmake -S "$top" -B "$fuzz_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
       -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$lean_flags" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$lean_flags" "${launcher[@]}" \
       -DKELVANE_FUZZ=ON -DKELVANE_BUILD_BENCH=OFF &&
     echo "==> Building the fuzz targets" &&
     cmake --build "$fuzz_build" --target kelvane_fuzzers --parallel "$jobs"; then
    mark "fuzz build"
    work="$fuzz_build/fuzz-run"
    rm -rf "$work"
    mkdir -p "$work"
    targets=()
    for corpus in "$top"/tests/fuzz/corpus/*/; do targets+=("$(basename "$corpus")"); done
    echo "==> Fuzzing ${#targets[@]} targets for ${fuzz_seconds} s each, $jobs at a time: ${targets[*]}"
    # One target: a fresh copy of its seeds (new inputs land there, the committed seeds stay as they are) and a
    # findings folder for anything that crashes, leaks, outgrows the memory limit or hangs. Its verdict goes to
    # a file of its own, since the targets run side by side.
    run_target() {
      local name=$1
      mkdir -p "$work/$name/corpus" "$work/$name/findings"
      cp "$top/tests/fuzz/corpus/$name/"* "$work/$name/corpus/"
      if (cd "$work/$name" && ASAN_OPTIONS=detect_leaks=1:abort_on_error=1 \
            UBSAN_OPTIONS=print_stacktrace=1:halt_on_error=1 \
            "$fuzz_build/tests/fuzz/$name" -max_total_time="$fuzz_seconds" -timeout=25 -rss_limit_mb=4096 \
            -print_final_stats=1 -artifact_prefix="$work/$name/findings/" corpus > log 2>&1); then
        echo clean > "$work/$name/verdict"
        echo "    $name: clean, $(grep -m1 -o 'stat::number_of_executed_units: [0-9]*' "$work/$name/log" \
          | awk '{print $2}') inputs"
      else
        echo "    $name: FINDING (inputs in $work/$name/findings/), end of its log:"
        tail -n 60 "$work/$name/log" | sed 's/^/      /'
        return 1
      fi
    }
    export -f run_target
    export top work fuzz_build fuzz_seconds
    printf '%s\n' "${targets[@]}" | xargs -P "$jobs" -I{} bash -c 'run_target {}'
    clean=0
    found=()
    for name in "${targets[@]}"; do
      if [ -f "$work/$name/verdict" ]; then clean=$((clean + 1)); else found+=("$name"); fi
    done
    if [ ${#found[@]} -eq 0 ]; then
      echo "==> Fuzzing: every target ran clean for ${fuzz_seconds} s"
    else
      echo "==> Fuzzing found a fault in: ${found[*]}"
      printf '%s\n' "${found[@]}" > "$logs/fuzz.failed"
    fi
    record "fuzzing" "$clean" "${#found[@]}" "$logs/fuzz.failed"
    mark "fuzz run"
  else
    mark "fuzz build"
    echo "==> The fuzz build failed; no target is run"
    record "fuzzing: build" 0 1
  fi
fi

# ---- ThreadSanitizer ----
if [ "${KELVANE_SKIP_TSAN:-0}" != 1 ]; then
  tsan_build="$top/build/tsan"
  # The threaded test programs. Left out: the tests that start another program through QProcess (the IPC peer,
  # the session agent, kelvane-host, openssl). Qt starts processes with clone(), after which this toolchain's
  # ThreadSanitizer runtime aborts in the child; those programs' threads are covered by the in-process tests here.
  tsan_targets=(
    transport_test_msg_transport transport_test_msg_transport_frames transport_test_openssl_msg_transport
    transport_test_openssl_msg_transport_turns transport_test_tcp_server transport_test_tcp_server_children
    transport_test_tcp_socket transport_test_io_handler transport_test_ipc_manager transport_test_ipc_socket
    host_test_logon host_test_auth_kinds host_test_auth_throttle host_test_host_session host_test_control_session
    host_test_host_module host_test_cmd_channel host_test_term_session_manager
    host_test_peer_limits host_test_auth_admission foundation_test_encryption
    screen_test_screen_threads screen_test_screen_capture screen_test_screen_capture_loop
    screen_test_screen_event screen_test_screen_event_mac screen_test_clipboard_gui
    filetransfer_test_ftp_task
    internetid_test_custom_server_connect
    internetid_test_internet_id_manager internetid_test_internet_id_link internetid_test_settings_ipc
    filetransfer_test_ftp_channel
    ui_test_interact_dialog_front_end
    ui_test_settings_custom_server
    ui_test_internet_id_dialogs
    ui_test_notification_panel
  )
  # Also left out: the TLS fixture (its certificate comes from the openssl program) and the IPC manager's counts of
  # threads and of their wake-ups (the sanitizer's own background thread is counted among them).
  tsan_exclude='_NOT_BUILT|TlsFixture\.|IpcManagerTest\.ThousandShortConversationsLeaveNothingBehind|SettingsIpc\.AnotherUser'
  tsan_exclude+='|IpcManagerTest\.AnIdleConversationSleepsUntilItHasWork'
  # The panel's tests that start a program (the two-screen run of itself, the recording or refusing pkexec).
  tsan_exclude+='|NotificationPanelScreens\.StopsOnePixelShortWithTwoScreens|NotificationPanel\.TheDaemonsSettingsRunAsRoot'
  tsan_exclude+='|NotificationPanel\.TheDaemonsSettingsRefusedSayHowToOpenThem'
  # The panel's screen-geometry tests run the panel in a program of its own on a screen of the size they set.
  tsan_exclude+='|NotificationPanel\.ACrowdOfLogonsLeavesTheControllingSession|NotificationPanel\.APanelMovedOntoAShorterScreen'
  # The settings socket's tests whose other accounts' connections or sockets come from a program run through setpriv.
  tsan_exclude+='|SettingsIpc\.ConnectionsOf|SettingsIpc\.AnythingAtTheDaemonsSocketNameMakesWay'
  tsan_exclude+='|SettingsIpc\.RootAndTheConsoleUserFindAPlace|SettingsIpc\.RefusedConnectionsAreLoggedAsACount'
  tsan_exclude+='|SettingsIpc\.AnotherAccountRacingForTheDaemonsSocketName|SettingsIpc\.AFolderRefilledAfterItCameOut'
  tsan_exclude+='|SettingsIpc\.RefusedFramesFromAnotherAccount'
  echo "==> Configuring the ThreadSanitizer build (clang) in $tsan_build"
  if CC=clang CXX=clang++ cmake -S "$top" -B "$tsan_build" -G Ninja -DCMAKE_BUILD_TYPE=RelWithDebInfo \
       -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="$lean_flags" -DCMAKE_C_FLAGS_RELWITHDEBINFO="$lean_flags" "${launcher[@]}" \
       -DKELVANE_TSAN=ON -DKELVANE_BUILD_BENCH=OFF &&
     echo "==> Building the threaded tests under ThreadSanitizer: ${tsan_targets[*]}" &&
     cmake --build "$tsan_build" --target "${tsan_targets[@]}" --parallel "$jobs"; then
    mark "tsan build"
    echo "==> Running the threaded tests under ThreadSanitizer (any report fails its test)"
    # Only the programs built above have tests to list; the others show up as *_NOT_BUILT and are left out.
    TSAN_OPTIONS=${TSAN_OPTIONS:-ignore_noninstrumented_modules=1:second_deadlock_stack=1} \
      run_ctest "$tsan_build" "$logs/tsan.log" "threaded tests (ThreadSanitizer)" --output-on-failure \
        --parallel "$test_jobs" --timeout 900 -E "$tsan_exclude"
    mark "tsan tests"
  else
    mark "tsan build"
    echo "==> The ThreadSanitizer build failed; its tests are not run"
    record "threaded tests (ThreadSanitizer): build" 0 1
  fi
fi

# ---- the closing summary: every stage, then each failing ctest stage's own summary, then the totals ----
passed=0
failed=0
echo
echo "==> Stages"
for r in "${results[@]}"; do
  IFS='|' read -r stage p f file <<< "$r"
  passed=$((passed + p))
  failed=$((failed + f))
  if [ "$f" = 0 ]; then echo "    $stage: $p passed"; else echo "    $stage: FAILED, $p passed, $f failed"; fi
done
for r in "${results[@]}"; do
  IFS='|' read -r stage p f file <<< "$r"
  [ "$f" != 0 ] || continue
  echo
  echo "==> $stage"
  if [ -n "$file" ] && [ -f "$file" ]; then
    case "$file" in
      *.log) sed -n '/^[0-9]*% tests passed, /,$p' "$file" ;;
      *) sed 's/^/    fault found: /' "$file" ;;
    esac
  fi
done
echo
echo "==> Stage times"
total=0
for t in "${timings[@]}"; do
  IFS='|' read -r stage seconds <<< "$t"
  total=$((total + seconds))
  printf '    %-11s %3dm %02ds\n' "$stage:" $((seconds / 60)) $((seconds % 60))
done
printf '    %-11s %3dm %02ds\n' "all:" $((total / 60)) $((total % 60))
echo
echo "$passed passed, $failed failed"
[ "$failed" = 0 ]
