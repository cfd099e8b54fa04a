# One static library per subsystem folder: every .cpp below it except those
# under a tests/ folder; every tests/*.cpp below it builds the subsystem's
# single test executable. Globbing keeps the parallel work on one subsystem
# from fighting over a source list.
function(zel_subsystem_library target dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp ${dir}/*.c)
  list(FILTER srcs EXCLUDE REGEX "/tests/")
  list(FILTER srcs EXCLUDE REGEX "/main\\.cpp$")
  list(FILTER srcs EXCLUDE REGEX "/bench/")
  list(FILTER srcs EXCLUDE REGEX "/fuzz/")
  list(FILTER srcs EXCLUDE REGEX "/profiles/")
  list(FILTER srcs EXCLUDE REGEX "/testing/")
  zel_batched_library(${target} STATIC ${srcs})
endfunction()

# The ZEL_FUZZ build compiles the unit-test executables too (zel_unit_tests)
# and runs them once more under its sanitizers (label "sanitize").
set(ZEL_UNIT_TEST_PROPERTIES)
# The ThreadSanitizer build: every test, and every program a test starts (it
# inherits the environment), reads the suppressions of reports inside
# libraries the project does not own.
set(ZEL_TSAN_TEST_ENV)
if(ZEL_TSAN)
  set(ZEL_TSAN_TEST_ENV ENVIRONMENT "TSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/cmake/tsan-suppressions.txt")
  set(ZEL_UNIT_TEST_PROPERTIES ${ZEL_TSAN_TEST_ENV})
endif()
if(ZEL_FUZZ)
  if(NOT TARGET zel_unit_tests)
    add_custom_target(zel_unit_tests)
  endif()
  set(ZEL_UNIT_TEST_PROPERTIES LABELS sanitize)
endif()

# Test sources are two thirds of what the test command compiles. They carry
# line tables only (ZEL_TEST_DEBUG_FLAGS), enough for a failure's or a
# sanitizer's backtrace; a developer who steps through a test sets it to -g.
# Every test executable is set up here.
set(ZEL_TEST_DEBUG_FLAGS "-g1" CACHE STRING "Debug-information flags of the test sources in builds with debug information")
# A build that runs only some of the test executables (the board's, under
# the emulator) names them: the others stay out of its default target.
set(ZEL_TEST_TARGETS "" CACHE STRING "Test executables the default target builds (empty: every one)")
# No precompiled header: clang's holds the build folder's absolute path, so
# every source that used it missed the compiler cache in a fresh clone,
# which costs more than parsing the test framework's headers once per source.
function(zel_test_compile_setup target)
  # Optimising the long test bodies costs a sixth of their compile time (in
  # the Release build and under the sanitizers half), and unoptimised they no
  # longer hide a call on a destroyed object; the code under test keeps its
  # optimisation in every build type.
  target_compile_options(${target} PRIVATE $<$<CONFIG:RelWithDebInfo,Debug>:${ZEL_TEST_DEBUG_FLAGS}> -O0)
  if(ZEL_TEST_TARGETS AND NOT target IN_LIST ZEL_TEST_TARGETS)
    set_target_properties(${target} PROPERTIES EXCLUDE_FROM_ALL TRUE)
  endif()
endfunction()

# zel_test_build_paths(<target> <macro> <path> [<macro> <path> ...]): each
# macro gives the test a path of the build folder (a program, a file the
# build writes) as a C string. The compiled code holds it relative to the
# build folder, and BuildPaths.h makes it whole when the test runs: a test's
# object is then the same in every clone, and the compiler cache serves a
# fresh clone at another place. zel_test_folders: ZEL_TEST_SOURCE_DIR and
# ZEL_TEST_BINARY_DIR the same way.
function(zel_test_build_paths target)
  set(args ${ARGN})
  while(args)
    list(POP_FRONT args macro path)
    target_compile_definitions(${target} PRIVATE
      "${macro}=::zeltest::inBuild(\"$<PATH:RELATIVE_PATH,${path},${CMAKE_BINARY_DIR}>\")")
  endwhile()
endfunction()
function(zel_test_folders target)
  target_compile_definitions(${target} PRIVATE "ZEL_TEST_SOURCE_DIR=::zeltest::sourceFolderText()"
                                               "ZEL_TEST_BINARY_DIR=::zeltest::inBuild(\".\")")
endfunction()

# Sources compile in batches, each batch one source that includes up to
# ZEL_TEST_BATCH test sources or ZEL_PRODUCT_BATCH sources of the programs,
# of one folder at a time: a test source alone spends three quarters of its
# time in the test framework's and the project's headers, a program's source
# half, which a batch parses once. A source of its own is a batch of one.
# The batch source includes its members by paths relative to itself, so that
# it reads the same in every clone and the compiler cache serves a fresh one
# (CMake's own unity build writes absolute paths). The members share one
# translation unit: helpers in their anonymous namespaces need names of
# their own. A source named in zel_compile_alone compiles alone; so does
# every C source.
set(ZEL_TEST_BATCH 8 CACHE STRING "Test sources compiled together as one translation unit (1: each alone)")
set(ZEL_PRODUCT_BATCH 8 CACHE STRING "Sources of the programs and libraries compiled together as one translation unit (1: each alone)")
function(zel_source_batches target out size)
  set(batches)
  if(size LESS_EQUAL 1)
    set(${out} ${ARGN} PARENT_SCOPE)
    return()
  endif()
  set(folder_of_batch)
  set(members)
  set(index 0)
  # The sources come sorted, so that a folder's run is whole and a new
  # source shifts the batches of its own folder only.
  set(srcs)
  foreach(src IN LISTS ARGN)
    get_filename_component(src "${src}" ABSOLUTE)
    list(APPEND srcs "${src}")
  endforeach()
  list(SORT srcs)
  list(APPEND srcs "<end>")
  foreach(src IN LISTS srcs)
    get_filename_component(folder "${src}" DIRECTORY)
    list(LENGTH members count)
    if(count GREATER 0 AND (NOT folder STREQUAL folder_of_batch OR count EQUAL size OR src STREQUAL "<end>"))
      if(count EQUAL 1)
        list(APPEND batches ${members})
      else()
        set(batch "${CMAKE_CURRENT_BINARY_DIR}/${target}.batches/batch${index}.cpp")
        get_filename_component(batch_dir "${batch}" DIRECTORY)
        set(text "// Generated: sources compiled as one translation unit.\n")
        foreach(member IN LISTS members)
          file(RELATIVE_PATH rel "${batch_dir}" "${member}")
          string(APPEND text "#include \"${rel}\"\n")
        endforeach()
        # Written only when it changed, so that a new configure run
        # recompiles nothing.
        file(CONFIGURE OUTPUT "${batch}" CONTENT "${text}")
        list(APPEND batches "${batch}")
        math(EXPR index "${index} + 1")
      endif()
      set(members)
    endif()
    if(src STREQUAL "<end>")
      break()
    endif()
    get_source_file_property(alone "${src}" SKIP_UNITY_BUILD_INCLUSION)
    if(alone OR NOT src MATCHES "\\.cpp$")
      list(APPEND batches "${src}")
    else()
      set(folder_of_batch "${folder}")
      list(APPEND members "${src}")
    endif()
  endforeach()
  set(${out} ${batches} PARENT_SCOPE)
endfunction()
# zel_compile_alone(<source> ...), before the library's call: sources that
# compile each alone. Those whose file-local helpers share a name with a
# neighbour's, whose headers meet a neighbour's macros, and those a link
# must be able to take without their neighbours: a static library's batch
# is linked whole, so one source that a program or a test needs brings in
# its neighbours and whatever they call, and overrides a test's weak
# stand-in that a neighbour defines.
function(zel_compile_alone)
  set_source_files_properties(${ARGN} PROPERTIES SKIP_UNITY_BUILD_INCLUSION TRUE)
endfunction()
# GCC takes a batch's members for headers, where a type of an anonymous
# namespace as a base or member of another's would be a fault.
function(zel_batched_target target)
  target_compile_options(${target} PRIVATE $<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>)
endfunction()
# zel_batched_library(<target> <STATIC|OBJECT> <source> ... [OBJECTS <object> ...]):
# a library of the programs whose sources compile in batches of
# ZEL_PRODUCT_BATCH; OBJECTS (another library's $<TARGET_OBJECTS:...>) go in
# as they are.
function(zel_batched_library target type)
  cmake_parse_arguments(PARSE_ARGV 2 lib "" "" "OBJECTS")
  zel_source_batches(${target} batches ${ZEL_PRODUCT_BATCH} ${lib_UNPARSED_ARGUMENTS})
  add_library(${target} ${type} ${batches} ${lib_OBJECTS})
  zel_batched_target(${target})
endfunction()

set(ZEL_REAL_TIME_TEST_CORES 3 CACHE STRING "Cores ctest books for each test that runs several programs in real time")
function(zel_subsystem_tests target dir)
  file(GLOB_RECURSE srcs CONFIGURE_DEPENDS ${dir}/*.cpp)
  list(FILTER srcs INCLUDE REGEX "/tests/[^/]*\\.cpp$")
  # The ThreadSanitizer build runs only the *ThreadSafety suites: it compiles
  # the test sources that hold one and the support sources that hold no test.
  # ZEL_TSAN_WHOLE_SUITE compiles every test, for a run by hand (too long for
  # CI).
  if(ZEL_TSAN AND NOT ZEL_TSAN_WHOLE_SUITE)
    set(kept)
    foreach(src IN LISTS srcs)
      file(STRINGS ${src} suite REGEX "ThreadSafety" LIMIT_COUNT 1)
      file(STRINGS ${src} test REGEX "^(TEST|TEST_F|TEST_P|TYPED_TEST)\\(" LIMIT_COUNT 1)
      if(suite OR NOT test)
        list(APPEND kept ${src})
      endif()
    endforeach()
    set(srcs ${kept})
  endif()
  if(NOT srcs)
    return()
  endif()
  zel_source_batches(${target} batches ${ZEL_TEST_BATCH} ${srcs})
  add_executable(${target} ${batches})
  zel_test_compile_setup(${target})
  zel_batched_target(${target})
  target_link_libraries(${target} PRIVATE ${ARGN} GTest::gtest_main GTest::gmock Threads::Threads)
  zel_test_folders(${target})
  # Every queue a test opens goes through the queue-quota slots first.
  target_link_libraries(${target} PRIVATE zel_queue_gate)
  # The programs a test starts preload the queue-charge library: it is
  # built before the test (an object library passes no build order on).
  add_dependencies(${target} zel_queue_charge)
  target_link_options(${target} PRIVATE "LINKER:--wrap=mq_open,--wrap=__mq_open_2")
  # A test may wait its turn for the slot behind many long process tests
  # (each holder may keep it for 5 min): the time-out leaves room for that.
  # Each test carries its executable's name as a label, so that a stage can
  # choose executables (ctest -L) without knowing their test names; in the
  # sanitizer build the label is "sanitize" alone (the discovered tests take
  # one label: a list would reach set_tests_properties split).
  if(ZEL_FUZZ)
    set(label sanitize)
  else()
    set(label ${target})
  endif()
  # <target>_REAL_TIME_TESTS, set before the call: a gtest filter of the
  # tests that each run several programs on the simulated card in real time.
  # ctest books ZEL_REAL_TIME_TEST_CORES of its places for each, so that a
  # run starts no more of them at once than the machine keeps in real time
  # (an underrun tone fails a calibration, a key lost under load a run).
  if(DEFINED ${target}_REAL_TIME_TESTS)
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 TEST_FILTER "-${${target}_REAL_TIME_TESTS}"
                         PROPERTIES TIMEOUT 1800 LABELS ${label} ${ZEL_TSAN_TEST_ENV})
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 TEST_FILTER "${${target}_REAL_TIME_TESTS}"
                         PROPERTIES TIMEOUT 1800 LABELS ${label} PROCESSORS ${ZEL_REAL_TIME_TEST_CORES}
                         ${ZEL_TSAN_TEST_ENV})
  else()
    gtest_discover_tests(${target} DISCOVERY_TIMEOUT 60 PROPERTIES TIMEOUT 1800 LABELS ${label} ${ZEL_TSAN_TEST_ENV})
  endif()
  if(ZEL_FUZZ)
    add_dependencies(zel_unit_tests ${target})
  endif()
endfunction()

# A libFuzzer target (with ZEL_FUZZ): src beside its seed corpus
# (<name>.corpus/) and dictionary (<name>.dict), linked with the libraries
# given. CTest (label "fuzz") runs it from its corpus for a fixed number of
# inputs from a fixed seed, so that the suite's time stays bounded and a run
# repeats; what it finds new goes to a folder of the build, never into the
# seed corpus. Long runs are made by hand (README), and what they reach is
# merged into the seed corpus (-merge=1), so that the short run starts from
# it. RUNS n: a target whose inputs cost much time each (files, big
# decoders) runs n inputs instead of ZEL_FUZZ_SMOKE_RUNS.
if(ZEL_FUZZ AND NOT TARGET zel_fuzz_targets)
  add_custom_target(zel_fuzz_targets)
endif()
function(zel_fuzz_target src)
  cmake_parse_arguments(PARSE_ARGV 1 fuzz "" "RUNS" "")
  if(NOT fuzz_RUNS)
    set(fuzz_RUNS ${ZEL_FUZZ_SMOKE_RUNS})
  endif()
  get_filename_component(name ${src} NAME_WE)
  get_filename_component(dir ${src} DIRECTORY)
  add_executable(${name} ${src})
  target_link_options(${name} PRIVATE -fsanitize=fuzzer)
  target_link_libraries(${name} PRIVATE ${fuzz_UNPARSED_ARGUMENTS})
  add_dependencies(zel_fuzz_targets ${name})
  set(args -seed=1 -runs=${fuzz_RUNS} -max_len=4096 -timeout=10 -rss_limit_mb=2048
           -artifact_prefix=${CMAKE_CURRENT_BINARY_DIR}/${name}-)
  if(EXISTS ${dir}/${name}.dict)
    list(APPEND args -dict=${dir}/${name}.dict)
  endif()
  set(work ${CMAKE_CURRENT_BINARY_DIR}/${name}.found)
  file(MAKE_DIRECTORY ${work})
  set(corpus)
  if(IS_DIRECTORY ${dir}/${name}.corpus)
    set(corpus ${dir}/${name}.corpus)
  endif()
  # A root of its own: whatever the target's code reaches of the outside
  # world (logs, files) stays in the build.
  set(root ${CMAKE_CURRENT_BINARY_DIR}/${name}.root)
  file(MAKE_DIRECTORY ${root})
  add_test(NAME ${name}_run COMMAND ${name} ${args} ${work} ${corpus})
  set_tests_properties(${name}_run PROPERTIES TIMEOUT 300 LABELS fuzz ENVIRONMENT "ZEL_ROOT=${root}")
endfunction()
set(ZEL_FUZZ_SMOKE_RUNS 300000 CACHE STRING "Inputs of each fuzz target's run in the test suite")
