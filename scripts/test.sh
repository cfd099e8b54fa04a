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
build="${ZEL_BUILD_DIR:-$here/build}"
release="${ZEL_RELEASE_BUILD_DIR:-$here/build-release}"
tsan="${ZEL_TSAN_BUILD_DIR:-$here/build-tsan}"
fuzz="${ZEL_FUZZ_BUILD_DIR:-$here/build-fuzz}"
# The CI's own builds carry line tables only, enough for a sanitizer's or a
# failure's backtrace; full debug information would cost a fifth of their
# compile time.
line_tables=(-DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG")

# The later stages' builds, compiled while the plain tests run: those tests
# spend most of their time waiting on the simulated card's real time, and
# the suite passes with every core busy. At a lower priority, so that the
# tests' programs come first, and in the order their stages run:
#  - the clang build with AddressSanitizer and UndefinedBehaviorSanitizer of
#    the fuzz targets and the unit tests, whose stages start as soon as it is
#    built, while the builds after it go on beside them;
#  - ThreadSanitizer's build of the tests of code that two threads share;
#  - the Release build (GCC's optimiser warns where the plain build does
#    not: every build type the README promises compiles with warnings as
#    errors) of everything but the test executables, compiled only: the test
#    sources compile unoptimised in every build type, so theirs would repeat
#    the plain build's;
#  - the board's architecture, cross-built, in a group of its own at a lower
#    priority still: it takes what the others leave, and goes on while the
#    sanitizer stages run, whose tests also wait on real time.
fuzz_built="$build/later-builds.fuzz-built"
later_builds() {
  renice -n 10 "$BASHPID" >/dev/null
  CC=clang CXX=clang++ cmake -S "$here" -B "$fuzz" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEL_FUZZ=ON "${line_tables[@]}" >/dev/null
  cmake --build "$fuzz" -j"$(nproc)" --target zel_fuzz_targets zel_unit_tests
  : >"$fuzz_built"
  cmake -S "$here" -B "$tsan" -DCMAKE_BUILD_TYPE=RelWithDebInfo -DZEL_TSAN=ON "${line_tables[@]}" >/dev/null
  cmake --build "$tsan" -j"$(nproc)" --target framework_tests measurement_tests system_service_tests
  cmake -S "$here" -B "$release" -DCMAKE_BUILD_TYPE=Release -DZEL_TEST_TARGETS=none >/dev/null
  cmake --build "$release" -j"$(nproc)"
}
board_build() {
  renice -n 15 "$BASHPID" >/dev/null
  ZEL_BUILD_DIR="$build" "$here/scripts/test-armhf.sh" build
}
# build_failed <log> <what>: the end of a background build's log, and out.
build_failed() {
  tail -n 60 "$1" >&2
  echo "test.sh: $2 failed (log: $1)" >&2
  exit 1
}
mkdir -p "$build"
rm -f "$fuzz_built"
later_log="$build/later-builds.log"
board_log="$build/board-build.log"
# Groups of their own, so that a failing plain run stops them whole.
set -m
( set -e; later_builds ) </dev/null >"$later_log" 2>&1 &
later=$!
board=
if [ "$armhf_tools" -eq 1 ]; then
  ( set -e; board_build ) </dev/null >"$board_log" 2>&1 &
  board=$!
fi
set +m
trap 'kill -- -"$later" 2>/dev/null || true; [ -z "$board" ] || kill -- -"$board" 2>/dev/null || true' EXIT
echo "test.sh: the later stages compile meanwhile (logs: $later_log, $board_log)"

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
ctest --test-dir "$build" --output-on-failure -j"$tests_at_once" --timeout 600

# The sanitizer build's stages as soon as it is built; the builds after it
# go on meanwhile.
while [ ! -e "$fuzz_built" ] && kill -0 "$later" 2>/dev/null; do sleep 1; done
[ -e "$fuzz_built" ] || { wait "$later" || true; build_failed "$later_log" "a later stage's build"; }

# Every fuzz target from its corpus for a short fixed run; a crash, a leak or
# a sanitizer report fails it.
LSAN_OPTIONS="suppressions=$here/cmake/lsan-suppressions.txt" \
  ctest --test-dir "$fuzz" --output-on-failure -L fuzz -j"$(nproc)" --no-tests=error --timeout 600

# The unit tests once more in the same build, under AddressSanitizer,
# UndefinedBehaviorSanitizer and the leak checker; a report fails the test.
LSAN_OPTIONS="suppressions=$here/cmake/lsan-suppressions.txt" \
  ctest --test-dir "$fuzz" --output-on-failure -L sanitize -j"$tests_at_once" --no-tests=error --timeout 600

wait "$later" || build_failed "$later_log" "a later stage's build"
trap '[ -z "$board" ] || kill -- -"$board" 2>/dev/null || true' EXIT
echo "test.sh: the Release build compiled ($release)"

# Tests of code that two threads share (suites named *ThreadSafety) once more
# under ThreadSanitizer; a data race fails them.
ctest --test-dir "$tsan" --output-on-failure -R 'ThreadSafety\.' --no-tests=error --timeout 600

# The board's architecture: the data model's, framework's and level engine's
# tests under qemu-arm, and every record's bytes compared with this build's.
# A failure there fails the run; a machine that cannot install the cross
# tools skips the stage and says so.
if [ "$armhf_tools" -eq 1 ]; then
  wait "$board" || build_failed "$board_log" "the armhf build"
  trap - EXIT
  ZEL_BUILD_DIR="$build" "$here/scripts/test-armhf.sh" test
else
  echo "test.sh: armhf stage skipped: scripts/install-deps-armhf.sh could not install the cross compiler and the armhf libraries" >&2
fi
