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
