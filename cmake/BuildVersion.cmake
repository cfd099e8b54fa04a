# Writes the build's version line, "<project version> <commit>" (with
# "-modified" when the sources differ from the commit), to OUT, only when it
# changed. scripts/run.sh and the tests' temporary roots lay it as the root's
# "/etc/build", so that the greeting, *IDN? and the About page name the
# build that answers. Run at every build: a commit changes no CMake input.
execute_process(COMMAND git -C "${SOURCE_DIR}" rev-parse --short=10 HEAD
                OUTPUT_VARIABLE commit OUTPUT_STRIP_TRAILING_WHITESPACE ERROR_QUIET RESULT_VARIABLE git_status)
if(NOT git_status EQUAL 0 OR commit STREQUAL "")
  set(commit "unknown-commit")
else()
  execute_process(COMMAND git -C "${SOURCE_DIR}" status --porcelain --untracked-files=no
                  OUTPUT_VARIABLE changes ERROR_QUIET)
  if(NOT changes STREQUAL "")
    string(APPEND commit "-modified")
  endif()
endif()
set(line "${VERSION} ${commit}\n")
if(EXISTS "${OUT}")
  file(READ "${OUT}" old)
endif()
if(NOT "${old}" STREQUAL "${line}")
  file(WRITE "${OUT}" "${line}")
endif()
