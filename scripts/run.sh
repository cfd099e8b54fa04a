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

# The simulated sound card (measurement/alsa): the capture devices read
# silence, or $ZEL_SIM_CAPTURE_FILE (raw S32_LE, 4 channels at 96 kHz), the
# playback goes to $ZEL_SIM_PLAYBACK_FILE or nowhere, in real time; the driver's
# device nodes that the signal processing waits for exist under the root.
sim_conf="$build/measurement/alsa/zel-sim.conf"
if [ -f "$sim_conf" ]; then
  export ALSA_CONFIG_PATH="${ALSA_CONFIG_PATH:-$sim_conf}"
  capture="zelsim_capture:FILE=\"${ZEL_SIM_CAPTURE_FILE:-/dev/zero}\""
  export ZEL_ALSA_CAPTURE="${ZEL_ALSA_CAPTURE:-$capture}"
  export ZEL_ALSA_VOICE="${ZEL_ALSA_VOICE:-zelsim_capture}"
  export ZEL_ALSA_PLAYBACK="${ZEL_ALSA_PLAYBACK:-zelsim_playback:FILE=\"${ZEL_SIM_PLAYBACK_FILE:-/dev/null}\"}"
  mkdir -p "$ZEL_ROOT/dev/snd"
  for node in controlC0 pcmC0D0c pcmC0D2p pcmC0D3c; do
    touch "$ZEL_ROOT/dev/snd/$node"
  done
fi

pids=()
for prog in measurement/ZelNonTA remote-service/Kolt system-service/PavoCore; do
  if [ -x "$build/$prog" ]; then
    # A session of its own: Ctrl-C reaches only this script, which stops the
    # programs with SIGTERM so they end in their specified order.
    setsid "$build/$prog" &
    pids+=($!)
  fi
done
if ((${#pids[@]} == 0)); then
  echo "no program is built yet"
  exit 0
fi
trap 'kill -TERM "${pids[@]}" 2>/dev/null || true' INT TERM
wait "${pids[@]}" || true
