#!/usr/bin/env bash
# The library shows a host its C functions and nothing else, and needs
# nothing but the C library, the maths library and the C++ runtime.
set -euo pipefail
lib="$1"
expected="CopyFileWithProgress Clear HideDialog HideProgress InitCanvas InitDialog InitFramebuffer InitKeypad
InitMenu InitProgress RGB_to_RGBA Restore ShowDialog ShowMenu ShowProgress Update UpdateProgress WaitKey
WriteAlignedTextWithBackground WriteInvText WriteText WriteTextWithBackground getFontSize"
want=$(tr ' ' '\n' <<<"$expected" | sort)
have=$(nm -D --defined-only "$lib" | awk '{print $NF}' | sort)
if [ "$have" != "$want" ]; then
  echo "exported names differ from the C interface:"
  diff <(echo "$want") <(echo "$have") || true
  exit 1
fi
[ "$(wc -l <<<"$have")" -eq 23 ] || { echo "not 23 names"; exit 1; }
bad=$(ldd "$lib" | awk '{print $1}' | grep -Ev '^(linux-vdso\.so|/?.*ld-linux.*\.so|libc\.so|libm\.so|libstdc\+\+\.so|libgcc_s\.so)' || true)
if [ -n "$bad" ]; then
  echo "needs more than the C and C++ runtime: $bad"
  exit 1
fi
echo "1 passed, 0 failed"
