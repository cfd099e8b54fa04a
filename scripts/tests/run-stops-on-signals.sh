#!/usr/bin/env bash
# scripts/run.sh under a private root, ended by Ctrl-C (SIGINT), SIGTERM and
# a closed terminal (SIGHUP): it returns only once every program it started
# has ended, and nothing of the run is left — no process, message queue,
# shared-memory object or socket file. A program that ends by itself is
# named with its status and the others are stopped the same way; an offset
# the programs refuse starts nothing.
# Usage: run-stops-on-signals.sh <build folder>
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/../.." && pwd)"
build="$(cd "$1" && pwd)"
# Background jobs of a script ignore SIGINT unless job control is on.
set -m

# An offset the programs refuse is refused before anything starts, with
# their words and their exit status.
for bad in 70000 -50400 12a 99999999999; do
  root="$(mktemp -d -t zelrunoff.XXXXXX)"
  out="$(ZEL_RUN_NO_BUILD=1 ZEL_BUILD_DIR="$build" ZEL_ROOT="$root" ZEL_PORT_OFFSET="$bad" \
    bash "$here/scripts/run.sh" </dev/null 2>&1)" && code=0 || code=$?
  rm -rf "$root"
  if ((code != 2)) || ! grep -q "^ZEL_PORT_OFFSET=$bad " <<<"$out" || grep -q "control API" <<<"$out"; then
    echo "FAIL: ZEL_PORT_OFFSET=$bad: status $code, output: $out"
    exit 1
  fi
done

# The programs' queues take most of the user's queue memory: wait for the
# slot that the test executables share.
exec 9>"${TMPDIR:-/tmp}/zel-queue-quota.lock"
flock -w 240 9 || { echo "FAIL: the queue-quota slot did not come free within 240 s"; exit 1; }

queues=(qorQueueMfCore qorQueueSignalProc qorQueueRecording qorQueueVoiceNoteRec qorQueueSensorData
        qorQueuePeriodicEvent qorQueuePostProc qorQueueSohAdcData qorQueueNoiseLocToDsp qorQueueM8OneWire
        qorQueueAccessoryExpl qorQueueDspWorker qorZelQMsgTraceMfCore
        qorQueuePavoCore qorQueuePavoPeriodicEvent qorQueueFileExpl qorZelQMsgTraceOsCore
        qorThrdRemCtlWrk qorKoltQMsgTrace qorThrdStreamCore qorQueueWeather qorQueueRemoteCore qorQueueWITmr
        qorQueueSdi12Itf qorQueueSdi12ATmr)

# The queues of the prefix that still exist; they are removed, so that a
# failed run does not leave the tests after it short of queue memory.
queues_left()
{
  python3 - "$1" "${queues[@]}" <<'PY'
import ctypes, os, sys
rt = ctypes.CDLL("librt.so.1", use_errno=True)
rt.mq_open.restype = ctypes.c_int
for name in sys.argv[2:]:
    path = ("/" + sys.argv[1] + name).encode()
    fd = rt.mq_open(path, os.O_RDONLY)
    if fd >= 0:
        print(name)
        rt.mq_close(fd)
        rt.mq_unlink(path)
PY
}

running()
{
  [ -r "/proc/$1/stat" ] && [ "$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1)" != Z ]
}

failures=0
fail()
{
  echo "FAIL ($signal): $*"
  failures=$((failures + 1))
}

# INT, TERM, HUP: the signal reaches run.sh. KOLT: a program ends by itself
# (here by a SIGTERM of its own); run.sh names it with its status and stops
# the others.
for signal in INT TERM HUP KOLT; do
  root="$(mktemp -d -t zelrunsig.XXXXXX)"
  prefix="zrs$$_${signal}_"
  # Above the ephemeral ports, which the other tests' connections take.
  offset=$((10600 + RANDOM % 3600))
  log="$root.log"
  ZEL_RUN_NO_BUILD=1 ZEL_BUILD_DIR="$build" ZEL_ROOT="$root" ZEL_IPC_PREFIX="$prefix" ZEL_PORT_OFFSET="$offset" \
    bash "$here/scripts/run.sh" </dev/null >"$log" 2>&1 &
  script=$!

  # Up when the control API greets and the measurement core runs. Beside a
  # busy test run the start can take a while.
  core=0
  api=0
  for _ in $(seq 1 600); do
    ((core)) || ! grep -q "thread ParamAndStatus is running" "$log" || core=1
    ((api)) || ! timeout 2 bash -c "exec 3<>/dev/tcp/127.0.0.1/$((51300 + offset)); head -c 16 <&3" 2>/dev/null |
      grep -q "Zel Control API" || api=1
    ((core && api)) && break
    sleep 0.1
  done
  ((core)) || fail "the measurement core did not run within 60 s"
  ((api)) || fail "the control API did not greet within 60 s"
  if ! ((core && api)); then
    echo "--- what the programs reported before the stop ---"
    grep -E "CRIT|ERROR|FATAL|cannot|Cannot|failed|exit" "$log" | head -n 40 || true
  fi

  grep -q "^IPC prefix: $prefix " "$log" || fail "the IPC prefix was not printed"
  if [ "$signal" = KOLT ]; then
    kolt=$(grep -las "ZEL_IPC_PREFIX=$prefix" /proc/[0-9]*/environ 2>/dev/null |
      sed 's|/proc/\([0-9]*\)/environ|\1|' | while read -r pid; do
        [ "$(cat "/proc/$pid/comm" 2>/dev/null)" = Kolt ] && echo "$pid"; done || true)
    [ -n "$kolt" ] || fail "no Kolt process found"
    kill -TERM $kolt 2>/dev/null || true
  else
    kill -"$signal" "$script" 2>/dev/null || fail "run.sh had already returned: $(grep "ended with status" "$log" || true)"
  fi
  for _ in $(seq 1 400); do
    running "$script" || break
    sleep 0.1
  done
  if running "$script"; then
    fail "run.sh did not return within 40 s"
    kill -KILL "$script" 2>/dev/null || true
  fi
  wait "$script" 2>/dev/null && code=0 || code=$?
  if [ "$signal" = KOLT ]; then
    grep -q "^Kolt ended with status 0" "$log" || fail "run.sh did not name the program that ended"
    ((code != 0)) || fail "run.sh returned 0 after a program ended"
  fi

  left=$(grep -las "ZEL_IPC_PREFIX=$prefix" /proc/[0-9]*/environ 2>/dev/null | sed 's|/proc/\([0-9]*\)/environ|\1|' || true)
  [ -z "$left" ] || { fail "processes left: $left"; kill -KILL $left 2>/dev/null || true; }
  sockets=$(find "$root/sockets_priv" "$root/sockets_unpriv" -type s 2>/dev/null || true)
  [ -z "$sockets" ] || fail "socket files left: $sockets"
  shm=$(ls /dev/shm | grep -F "$prefix" || true)
  [ -z "$shm" ] || fail "shared memory left: $shm"
  mq=$(queues_left "$prefix")
  [ -z "$mq" ] || fail "queues left: $mq"
  grep -q "did not stop within" "$log" && fail "a program had to be killed: $(grep "did not stop within" "$log")"

  ((failures == 0)) || { echo "--- log of the run ---"; tail -n 40 "$log"; }
  rm -rf "$root" "$log"
  rm -f /dev/shm/*"$prefix"* 2>/dev/null || true
done
((failures == 0)) && echo "run.sh stops everything it started on INT, TERM and HUP and when a program ends"
exit $((failures > 0))
