# Sourced by the build and test scripts, with $here the clone's top folder.
# Where a compiler cache is installed, every build folder of every clone of
# the same user shares it: a second run compiles only what changed. Paths
# under the clone are hashed relative to it, so a fresh clone elsewhere hits
# the cache too. A launcher chosen by the caller is kept.
# Sourced from a shell of one's own, $here is the clone this script is in:
# an empty base folder would hash every path absolutely, and each clone or
# worktree would compile everything again.
here="${here:-$(cd "$(dirname "${BASH_SOURCE[0]}")/.." && pwd)}"
if command -v ccache >/dev/null 2>&1; then
  export CMAKE_C_COMPILER_LAUNCHER="${CMAKE_C_COMPILER_LAUNCHER:-ccache}"
  export CMAKE_CXX_COMPILER_LAUNCHER="${CMAKE_CXX_COMPILER_LAUNCHER:-ccache}"
  export CCACHE_BASEDIR="${CCACHE_BASEDIR:-$here}"
  export CCACHE_NOHASHDIR="${CCACHE_NOHASHDIR:-1}"
  # Five build trees with debug information (plain, ThreadSanitizer, clang,
  # armhf, Release) can outgrow ccache's default 5 GB, which then evicts the
  # objects the next run needs.
  export CCACHE_MAXSIZE="${CCACHE_MAXSIZE:-40G}"
fi
# Ninja for a new build folder: it compiles a target's sources while the
# libraries it links are still being built, where the Makefiles wait for
# each library whole. A folder made with another generator keeps its own.
if [ -z "${CMAKE_GENERATOR:-}" ] && command -v ninja >/dev/null 2>&1; then
  export CMAKE_GENERATOR=Ninja
fi
