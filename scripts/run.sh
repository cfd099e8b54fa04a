#!/usr/bin/env bash
# Installs, builds and starts the system's programs under a temporary root,
# logging to this terminal, until Ctrl-C.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/install-deps.sh"
"$here/scripts/build.sh"
build="${ZEL_BUILD_DIR:-$here/build}"

export ZEL_ROOT="${ZEL_ROOT:-$(mktemp -d -t zelroot.XXXXXX)}"
export ZEL_IPC_PREFIX="${ZEL_IPC_PREFIX:-zelrun$$_}"
export ZEL_LOG_STDERR=1
echo "root folder: $ZEL_ROOT"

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
frontis="$build/display/Frontis"
if [ -x "$frontis" ]; then
  "$build/display/FrontisFileFrame" "$ZEL_ROOT/dev/fb0"
  echo "snapshot of the display: ZEL_ROOT=$ZEL_ROOT $build/display/FrontisSnapshot /tmp/frontis.png"
  if [ ! -x "$build/system-service/PavoCore" ] && [ -x "$build/measurement/tools/ZelSimSystemService" ]; then
    setsid "$build/measurement/tools/ZelSimSystemService" &
    helpers+=($!)
  fi
elif [ -x "$build/measurement/tools/ZelSimDisplay" ]; then
  echo "watch a measurement: ZEL_ROOT=$ZEL_ROOT $build/measurement/tools/ZelSimDisplay"
fi

# PavoCore's block devices under the root: one SD card at start (more with
# scripts/sim-storage.sh).
mkdir -p "$ZEL_ROOT/sim/storage"
[ -f "$ZEL_ROOT/sim/storage/devices" ] || echo "/dev/mmcblk0p1 vfat" >"$ZEL_ROOT/sim/storage/devices"

pids=()
for prog in measurement/ZelNonTA remote-service/Kolt system-service/PavoCore; do
  if [ -x "$build/$prog" ]; then
    # A session of its own: Ctrl-C reaches only this script, which stops the
    # programs with SIGTERM, so that each stops its threads in its own
    # shutdown order.
    setsid "$build/$prog" &
    pids+=($!)
  fi
done
if [ -x "$frontis" ]; then
  # Standard input off the terminal: its console switch would leave the
  # terminal without echo.
  setsid "$frontis" </dev/null &
  pids+=($!)
fi
if ((${#pids[@]} == 0)); then
  echo "no program is built yet"
  ((${#helpers[@]} == 0)) || kill -TERM "${helpers[@]}" 2>/dev/null || true
  exit 0
fi
trap 'kill -TERM "${pids[@]}" 2>/dev/null || true' INT TERM
wait "${pids[@]}" || true
# The tone generator ends after the programs, which read from it.
((${#helpers[@]} == 0)) || kill -TERM "${helpers[@]}" 2>/dev/null || true
# Frontis's shared frame and semaphores outlive it by design.
rm -f "/dev/shm/${ZEL_IPC_PREFIX}ShadowFrameBuffer" "/dev/shm/sem.${ZEL_IPC_PREFIX}SEM" "/dev/shm/sem.${ZEL_IPC_PREFIX}SEMFB"
