#!/usr/bin/env bash
# The board's architecture: installs the armhf packages, cross-builds every
# program and library, and the test executables it runs, into ./build-armhf
# (or $ZEL_ARMHF_BUILD_DIR) with warnings as errors, runs the data model's,
# the framework's and the level engine's unit tests under qemu-arm, and compares
# every record's bytes with those of the host build ($ZEL_BUILD_DIR or
# ./build, whose record_bytes_tests this script builds and runs first).
# Tests that need real-time audio, message queues or several processes stay
# on the host (README, "The board's architecture").
# With "build" it only installs and cross-builds, with "test" it only runs
# what an earlier "build" compiled; without an argument it does both.
set -euo pipefail
step="${1:-all}"
case "$step" in all | build | test) ;; *) echo "usage: $0 [build|test]" >&2; exit 2 ;; esac
here="$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)"
. "$here/scripts/compiler-cache.sh"
host="${ZEL_BUILD_DIR:-$here/build}"
arm="${ZEL_ARMHF_BUILD_DIR:-$here/build-armhf}"
jobs="${ZEL_ARMHF_JOBS:-$(nproc)}"

if [ "$step" != test ]; then
  "$here/scripts/install-deps-armhf.sh"
  # Line tables only: enough for a failure's backtrace under the emulator, and
  # a fifth less to compile than full debug information.
  cmake -S "$here" -B "$arm" -DCMAKE_BUILD_TYPE=RelWithDebInfo \
        -DCMAKE_C_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" -DCMAKE_CXX_FLAGS_RELWITHDEBINFO="-O2 -g1 -DNDEBUG" \
        -DCMAKE_TOOLCHAIN_FILE="$here/cmake/armhf-toolchain.cmake" -DZEL_HOST_BUILD_DIR="$host" \
        -DZEL_TEST_TARGETS="base_tests;datamodel_tests;framework_tests;record_bytes_tests;measurement_tests" >/dev/null
  cmake --build "$arm" -j"$jobs"
fi
[ "$step" != build ] || exit 0

# The host's bytes first: the armhf run compares with them.
cmake -S "$here" -B "$host" -DCMAKE_BUILD_TYPE=RelWithDebInfo >/dev/null
cmake --build "$host" -j"$jobs" --target record_bytes_tests
ctest --test-dir "$host" -L '^record_bytes_tests$' --output-on-failure --no-tests=error --timeout 300

# The level engine's suites are those of its folders' tests; the rest of the
# measurement program's executable, and the logging-lines thread among them,
# starts threads on queues and sound cards.
engine_suites="$(grep -hoE '^TEST(_F|_P)?\(\w+' \
                   "$here"/measurement/src/DSP/{SLM,Filters,LevelBlocks}/tests/*.cpp 2>/dev/null |
                 sed -E 's/^TEST(_F|_P)?\(//' | grep -vx 'CLoggingLinesThreadTest' | sort -u | paste -sd'|')"
# Of the framework's, those that start another program stay on the host:
# the emulator does not exec an armhf child (a death test's re-exec, a
# restart) nor preload the armhf queue-charge library into a host python.
host_only='^(ThreadBase\.WithoutRealTimeRightsTheProgramWarnsOnceAndEveryThreadRuns'
host_only+='|CMsgTracingTest\.SavedFilterComesBackAfterARestart'
host_only+='|CMsgTraceConfig\.SaveAndLoadKeepEveryFilterAndAnIndependentParserReadsIt)$'
ctest --test-dir "$arm" -L '^(base_tests|datamodel_tests|framework_tests|record_bytes_tests)$' \
      -E "$host_only" --output-on-failure --no-tests=error -j"$jobs" --timeout 600
ctest --test-dir "$arm" -L '^measurement_tests$' -R "^(${engine_suites})\\." \
      --output-on-failure --no-tests=error -j"$jobs" --timeout 600
