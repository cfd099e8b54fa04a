#!/usr/bin/env bash
# Installs the dependencies, builds and runs every test.
set -euo pipefail
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
"$here/scripts/install-deps.sh"
# The armhf packages before anything is built: through multiarch they may
# bring the host's own packages (libc6-dev among them) up to their version,
# and whatever was compiled against the older headers would miss the
# compiler cache in every later run.
if "$here/scripts/install-deps-armhf.sh"; then armhf_tools=1; else armhf_tools=0; fi
. "$here/scripts/compiler-cache.sh"
"$here/scripts/build.sh"
# As root, two tests per core: the process tests spend most of their time
# waiting on the simulated card's real time, and one per core leaves the
# cores idle four fifths of the plain run. More would run the sanitizer
# build's programs, which keep the cores busy, slower than their time-outs.
# There are slots of queue memory for as many (QueueQuotaGate.h), and each
# test of several real-time programs books three of the places. An ordinary
# user's process tests take turns at one slot, so more at once would only
# wait.
if [ "$(id -u)" -eq 0 ]; then tests_at_once=$((2 * $(nproc))); else tests_at_once=$(nproc); fi
tests_at_once="${ZEL_TEST_JOBS:-$tests_at_once}"
cd "${ZEL_BUILD_DIR:-$here/build}"
ctest --output-on-failure -j"$tests_at_once" --timeout 600

# Every build type the README promises compiles with warnings as errors:
# the Release build of everything (GCC's optimiser warns where the plain
# build does not), compiled only, through the same compiler cache.
release="${ZEL_RELEASE_BUILD_DIR:-$here/build-release}"
cmake -S "$here" -B "$release" -DCMAKE_BUILD_TYPE=Release >/dev/null
cmake --build "$release" -j"$(nproc)" >"$release/build.log" 2>&1 || { tail -n 60 "$release/build.log" >&2; exit 1; }
echo "test.sh: the Release build compiled ($release)"

# Tests of code that two threads share (suites named *ThreadSafety) once more
# under ThreadSanitizer, in a build of their own; a data race fails them.
tsan="${ZEL_TSAN_BUILD_DIR:-$here/build-tsan}"
cmake -S "$here" -B "$tsan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEL_TSAN=ON >/dev/null
cmake --build "$tsan" -j"$(nproc)" --target framework_tests measurement_tests system_service_tests
ctest --test-dir "$tsan" --output-on-failure -R 'ThreadSafety\.' --no-tests=error --timeout 600

# Every fuzz target from its corpus for a short fixed run, in a clang build
# with AddressSanitizer and UndefinedBehaviorSanitizer of its own; a crash, a
# leak or a sanitizer report fails it.
fuzz="${ZEL_FUZZ_BUILD_DIR:-$here/build-fuzz}"
CC=clang CXX=clang++ cmake -S "$here" -B "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEL_FUZZ=ON >/dev/null
cmake --build "$fuzz" -j"$(nproc)" --target zel_fuzz_targets
LSAN_OPTIONS="suppressions=$here/cmake/lsan-suppressions.txt" \
  ctest --test-dir "$fuzz" --output-on-failure -L fuzz -j"$(nproc)" --no-tests=error --timeout 600

# The unit tests once more in the same build, under AddressSanitizer,
# UndefinedBehaviorSanitizer and the leak checker; a report fails the test.
cmake --build "$fuzz" -j"$(nproc)" --target zel_unit_tests
LSAN_OPTIONS="suppressions=$here/cmake/lsan-suppressions.txt" \
  ctest --test-dir "$fuzz" --output-on-failure -L sanitize -j"$tests_at_once" --no-tests=error --timeout 600

# The board's architecture: every program, library and test cross-built for
# armhf, the data model's, framework's and level engine's tests under
# qemu-arm, and every record's bytes compared with this build's. A failure
# there fails the run; a machine that cannot install the cross tools skips
# the stage and says so.
if [ "$armhf_tools" -eq 1 ]; then
  ZEL_BUILD_DIR="${ZEL_BUILD_DIR:-$here/build}" "$here/scripts/test-armhf.sh"
else
  echo "test.sh: armhf stage skipped: scripts/install-deps-armhf.sh could not install the cross compiler and the armhf libraries" >&2
fi
