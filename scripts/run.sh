#!/usr/bin/env bash
# Installs, builds and starts the system's programs under a temporary root,
# logging to this terminal, until Ctrl-C (or SIGTERM, or the terminal
# closing): then it stops every program it started and returns once all have
# ended; a program that ends by itself ends the run the same way.
# ZEL_RUN_NO_BUILD=1 skips the installation and the build (for a build
# that is there already).
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
build="${ZEL_BUILD_DIR:-$here/build}"
if [ "${ZEL_RUN_NO_BUILD:-0}" != 1 ]; then
  log="$build/run-build.log"
  mkdir -p "$build"
  echo "run.sh: installs the Debian packages the system needs (once), builds its programs into $build and starts" \
    "them under a root folder of their own. A first build takes about 3 to 5 minutes on 8 cores, a later one" \
    "seconds; the build's whole log goes to $log."
  "$here/scripts/install-deps.sh"
  . "$here/scripts/compiler-cache.sh"
  # Only what this script starts; scripts/test.sh builds the tests. One
  # line of progress (a percentage) instead of every compiler line.
  : >"$log"
  built=0
  if cmake -S "$here" -B "$build" -DCMAKE_BUILD_TYPE=RelWithDebInfo >>"$log" 2>&1; then
    # Ninja counts its steps ("[12/345]"); the Makefiles' percentage steps
    # back between targets. The line shows the highest yet, a terminal as it
    # grows, a log every tenth.
    highest=-1
    while IFS= read -r line; do
      printf '%s\n' "$line" >>"$log"
      percent=-1
      if [[ "$line" =~ ^\[([0-9]+)/([0-9]+)\] ]] && ((BASH_REMATCH[2] > 0)); then
        percent=$((BASH_REMATCH[1] * 100 / BASH_REMATCH[2]))
      elif [[ "$line" =~ ^\[\ *([0-9]+)%\] ]]; then
        percent=${BASH_REMATCH[1]}
      fi
      if ((percent > highest)); then
        shown=$((highest / 10))
        highest=$percent
        if [ -t 1 ]; then printf '\rbuilding: %3s %%' "$highest"; elif ((highest / 10 > shown)); then echo "building: $highest %"; fi
      fi
    done < <(cmake --build "$build" -j"$(nproc)" --target zel_run_programs 2>&1; echo "build status $?")
    [ -t 1 ] && echo
    tail -n 1 "$log" | grep -qx "build status 0" && built=1
  fi
  if ((!built)); then
    echo "run.sh: the build failed; its last lines (the whole log is $log):" >&2
    tail -n 40 "$log" >&2
    exit 1
  fi
  echo "run.sh: built; starting the programs"
fi

# The programs' own test of the offset, so that the ports printed below are
# the ones they serve (or none start): a whole number of int's range that
# keeps the system's ports 50400 to 51313 within 1 to 65535.
offset="${ZEL_PORT_OFFSET:-0}"
# Leading zeros count as decimal, as the programs read them.
if ! [[ "$offset" =~ ^(-?)0*([0-9]{1,10})$ ]] ||
  ! value=$((${BASH_REMATCH[1]}10#${BASH_REMATCH[2]})) || ((value < -2147483648 || value > 2147483647)); then
  echo "ZEL_PORT_OFFSET=$offset is not a whole number" >&2
  exit 2
fi
if ((50400 + value < 1 || 51313 + value > 65535)); then
  echo "ZEL_PORT_OFFSET=$offset moves the system's ports (50400 to 51313) outside 1 to 65535" >&2
  exit 2
fi
offset=$value
if [ -n "${ZEL_ROOT:-}" ]; then
  echo "root folder: $ZEL_ROOT (kept: settings and measurements stay there for the next run)"
else
  export ZEL_ROOT="$(mktemp -d -t zelroot.XXXXXX)"
  echo "root folder: $ZEL_ROOT (temporary; set ZEL_ROOT to a folder of yours to keep settings across runs)"
fi
export ZEL_IPC_PREFIX="${ZEL_IPC_PREFIX:-zelrun$$_}"
export ZEL_LOG_STDERR=1
# Queue memory is counted per user across all processes, so another run of
# the same user (or a test suite) beside this one could leave the programs
# none: raised where the user may, otherwise left as it is.
ulimit -q unlimited 2>/dev/null || ulimit -S -q "$(ulimit -H -q)" 2>/dev/null || true
# The input and snapshot tools started with only ZEL_ROOT read this run's
# prefix and port offset here (display/tools/RunSettings.h).
mkdir -p "$ZEL_ROOT/run"
printf 'ZEL_IPC_PREFIX=%s\nZEL_PORT_OFFSET=%s\n' "$ZEL_IPC_PREFIX" "$offset" >"$ZEL_ROOT/run/zel-run.env"
echo "IPC prefix: $ZEL_IPC_PREFIX (the input and snapshot tools read it from the root; another client of this" \
  "run needs it beside the root folder: ZEL_ROOT=$ZEL_ROOT ZEL_IPC_PREFIX=$ZEL_IPC_PREFIX)"
echo "control API: 127.0.0.1:$((51300 + offset)) (try: socat - TCP:127.0.0.1:$((51300 + offset)), then *IDN?)"
echo "streams: 127.0.0.1:$((51310 + offset)) to $((51313 + offset)); trace consoles (UDP):" \
  "ZelNonTA $((50400 + offset)), Kolt $((50401 + offset)), PavoCore $((50402 + offset))"

# The simulated sound card (measurement/alsa): by default the measurement
# input is a steady 1 kHz sine of 94 dB SPL at the default 0.02 V/Pa, fed
# without end through a named pipe by ZelSimTone; $ZEL_SIM_CAPTURE_FILE (raw
# S32_LE, 4 channels at 96 kHz, read once, then silence) replaces it. The
# playback goes to $ZEL_SIM_PLAYBACK_FILE or nowhere, in real time; the
# driver's device nodes that the signal processing waits for exist under the
# root.
sim_conf="$build/measurement/alsa/zel-sim.conf"
tone="$build/measurement/tools/ZelSimTone"
helpers=()
if [ -f "$sim_conf" ]; then
  export ALSA_CONFIG_PATH="${ALSA_CONFIG_PATH:-$sim_conf}"
  input="${ZEL_SIM_CAPTURE_FILE:-}"
  if [ -z "$input" ] && [ -x "$tone" ]; then
    input="$ZEL_ROOT/sim/capture.fifo"
    mkdir -p "$ZEL_ROOT/sim"
    rm -f "$input"
    mkfifo "$input"
    setsid "$tone" --loop "$input" &
    helpers+=($!)
    echo "measurement input: 1 kHz, 94 dB SPL at 0.02 V/Pa"
  fi
  capture="zelsim_capture:FILE=\"${input:-/dev/zero}\""
  export ZEL_ALSA_CAPTURE="${ZEL_ALSA_CAPTURE:-$capture}"
  export ZEL_ALSA_VOICE="${ZEL_ALSA_VOICE:-zelsim_capture}"
  export ZEL_ALSA_PLAYBACK="${ZEL_ALSA_PLAYBACK:-zelsim_playback:FILE=\"${ZEL_SIM_PLAYBACK_FILE:-/dev/null}\"}"
  mkdir -p "$ZEL_ROOT/dev/snd"
  for node in controlC0 pcmC0D0c pcmC0D2p pcmC0D3c; do
    touch "$ZEL_ROOT/dev/snd/$node"
  done
fi
# Frontis, the measurement display, draws on a file frame under the root and
# holds the local display's socket. Where PavoCore is not built,
# ZelSimSystemService plays the system service so that ZelNonTA opens its
# displays.
# ZEL_RUN_WITHOUT_FRONTIS=1 leaves the local display's socket to
# ZelSimDisplay: the measurement program talks to one local display.
frontis="$build/display/Frontis"
[ "${ZEL_RUN_WITHOUT_FRONTIS:-0}" != 1 ] || frontis=""
if [ -n "$frontis" ] && [ -x "$frontis" ]; then
  "$build/display/FrontisFileFrame" "$ZEL_ROOT/dev/fb0"
  echo "snapshot of the display: ZEL_ROOT=$ZEL_ROOT $build/display/FrontisSnapshot /tmp/frontis.png"
  echo "keys of the display: ZEL_ROOT=$ZEL_ROOT $build/display/DisplayInput key <code> tap" \
       "(50 start, 53 stop, 152 next screen, 152 hold 1000 lock, 149 main menu, 150 back)"
  # The keypad and the two display programs' touch panels are pipes, held
  # open here, so that a program's reader never meets their end between two
  # runs of the input tool.
  mkdir -p "$ZEL_ROOT/dev/input"
  for device in event0 event2 event2.pavo; do
    [ -p "$ZEL_ROOT/dev/input/$device" ] || mkfifo "$ZEL_ROOT/dev/input/$device"
    exec {fd}<>"$ZEL_ROOT/dev/input/$device"
  done
  echo "a key (149 Enter) or a touch: ZEL_ROOT=$ZEL_ROOT $build/display/DisplayInput key 149 tap (or: touch <x> <y>)"
  if [ ! -x "$build/system-service/PavoCore" ] && [ -x "$build/measurement/tools/ZelSimSystemService" ]; then
    setsid "$build/measurement/tools/ZelSimSystemService" &
    helpers+=($!)
  fi
elif [ -x "$build/measurement/tools/ZelSimDisplay" ]; then
  echo "watch a measurement: ZEL_ROOT=$ZEL_ROOT ZEL_IPC_PREFIX=$ZEL_IPC_PREFIX $build/measurement/tools/ZelSimDisplay"
fi

# The build's version (cmake/BuildVersion.cmake: the project's version and
# the commit) as the root's firmware version, so that the control API's
# greeting, *IDN? and the About page name the build that answers.
if [ -f "$build/etc-build" ]; then
  mkdir -p "$ZEL_ROOT/etc"
  cp "$build/etc-build" "$ZEL_ROOT/etc/build"
  echo "firmware version: $(cat "$ZEL_ROOT/etc/build")"
fi
# The keys of the measurement files' checksums, made once per root and kept
# with it (mode 0600), so that measurement/tools/zel-verify-checksum.py
# checks this root's files with the README's command.
protected="$ZEL_ROOT/root/ZelProtected.conf"
if [ ! -f "$protected" ]; then
  mkdir -p "$ZEL_ROOT/root"
  (umask 077
   printf 'text_checksum_key_secret = %s\ntext_checksum_iv = %s\n' \
     "$(od -An -tx1 -N32 /dev/urandom | tr -d ' \n')" "$(od -An -tx1 -N16 /dev/urandom | tr -d ' \n')" >"$protected")
fi

# The dialog library's fonts where it reads them, under the root.
if compgen -G "$build/fbdialog/fonts/*.tf" >/dev/null; then
  mkdir -p "$ZEL_ROOT/usr/share/fonts/pixdlg"
  cp "$build"/fbdialog/fonts/*.tf "$ZEL_ROOT/usr/share/fonts/pixdlg/"
fi

# PavoCore's block devices under the root: one SD card at start (more with
# scripts/sim-storage.sh).
mkdir -p "$ZEL_ROOT/sim/storage"
[ -f "$ZEL_ROOT/sim/storage/devices" ] || echo "/dev/mmcblk0p1 vfat" >"$ZEL_ROOT/sim/storage/devices"

pids=()
declare -A names=()
for prog in measurement/ZelNonTA remote-service/Kolt system-service/PavoCore; do
  if [ -x "$build/$prog" ]; then
    # A session of its own: Ctrl-C reaches only this script, which stops the
    # programs with SIGTERM, so that each stops its threads in its own
    # shutdown order.
    setsid "$build/$prog" &
    pids+=($!)
    names[$!]="${prog##*/}"
  fi
done
if [ -n "$frontis" ] && [ -x "$frontis" ]; then
  # Standard input off the terminal: its console switch would leave the
  # terminal without echo.
  setsid "$frontis" </dev/null &
  pids+=($!)
  names[$!]=Frontis
fi
# Pavo, the system display, after PavoCore and Frontis: it draws into the
# shared frame that Frontis shows while the system service has the screen.
pavo="$build/system-display/Pavo"
if [ -x "$pavo" ]; then
  echo "snapshot of the system display: ZEL_ROOT=$ZEL_ROOT $build/display/FrontisSnapshot --system-display /tmp/pavo.png"
  echo "past the first-start page: ZEL_ROOT=$ZEL_ROOT $build/display/DisplayInput onboarded"
  echo "first-start pages by touch, without a network manager: ZEL_ROOT=$ZEL_ROOT $build/display/DisplayInput network-available"
  # Its touches come through a pipe of its own; the input tool writes each
  # to both.
  EW_TOUCHDEVICE=/dev/input/event2.pavo setsid "$pavo" </dev/null &
  pids+=($!)
  names[$!]=Pavo
fi
if ((${#pids[@]} == 0)); then
  echo "no program is built yet"
  ((${#helpers[@]} == 0)) || kill -TERM "${helpers[@]}" 2>/dev/null || true
  exit 0
fi

# Whether the process is there and not yet ended (an ended child stays a
# zombie, which kill -0 still finds, until it is waited for).
running()
{
  [ -r "/proc/$1/stat" ] && [ "$(sed 's/.*) //' "/proc/$1/stat" 2>/dev/null | cut -c1)" != Z ]
}

# Sends SIGTERM to the processes given, waits until each has ended, and kills
# what is still there after the wait. Its messages may find the terminal gone
# (after a hang-up): they never stop the stop.
stop_processes()
{
  local deadline=$((SECONDS + 15)) pid
  kill -TERM "$@" 2>/dev/null || true
  for pid in "$@"; do
    while running "$pid" && ((SECONDS < deadline)); do
      sleep 0.1
    done
    if running "$pid"; then
      echo "run.sh: process $pid did not stop within 15 s of SIGTERM: killed" >&2 || true
      kill -KILL "$pid" 2>/dev/null || true
    fi
    wait "$pid" 2>/dev/null || true
  done
}

# The programs run in sessions of their own, so that only this script hears
# the terminal's signals: it passes them on as SIGTERM, which stops each
# program in its own shutdown order.
# The system runs whole or not at all: a program that ends by itself (or
# refuses to start: no queue memory, a second copy) is named with its exit
# status, and the others are stopped.
stopping=0
ended=""
status=0
trap 'stopping=1' INT TERM HUP
while ((!stopping)) && [ -z "${ended:-}" ]; do
  # A program that ended before the wait began is not seen by wait -n; its
  # status is kept for wait.
  for pid in "${pids[@]}"; do
    if ! running "$pid"; then
      ended=$pid
      if wait "$pid" 2>/dev/null; then status=0; else status=$?; fi
      break
    fi
  done
  [ -z "${ended:-}" ] || break
  # Returns when a program ends (its id in $ended) or a signal arrives.
  if wait -n -p ended "${pids[@]}" 2>/dev/null; then status=0; else status=$?; fi
done
trap '' INT TERM HUP
if [ -n "${ended:-}" ]; then
  echo "${names[$ended]:-process $ended} ended with status $status: stopping the other programs" >&2 || true
fi
stop_processes "${pids[@]}"
# The tone generator ends after the programs, which read from it.
((${#helpers[@]} == 0)) || stop_processes "${helpers[@]}"
# Frontis's shared frame and semaphores, and the semaphore that guards the
# board's EEPROM, outlive the programs that use them by design: no program
# knows it is the last.
rm -f "/dev/shm/${ZEL_IPC_PREFIX}ShadowFrameBuffer" "/dev/shm/sem.${ZEL_IPC_PREFIX}SEM" \
  "/dev/shm/sem.${ZEL_IPC_PREFIX}SEMFB" "/dev/shm/sem.${ZEL_IPC_PREFIX}ZelEEpromLock"
# A program goes with its prefix's instance lock; one that had to be killed
# leaves it.
rm -f "/dev/shm/${ZEL_IPC_PREFIX}"{ZelNonTA,Kolt,PavoCore,Frontis,Pavo}.lock
rm -f "$ZEL_ROOT/run/zel-run.env"
# The display programs' receive queues, where the queue file system is
# mounted (a display that ended in order removed its own).
[ ! -d /dev/mqueue ] || rm -f "/dev/mqueue/${ZEL_IPC_PREFIX}"Socket_Messages_{Ui,Pavo}
# A run that a program ended is a failed run.
[ -z "${ended:-}" ] || exit 1
