# --version and --help answer without a display and without touching a file:
# the program runs with no display variables and a home of its own, which must
# stay empty.
file(REMOVE_RECURSE ${WORK_DIR})
file(MAKE_DIRECTORY ${WORK_DIR}/home)
set(run ${CMAKE_COMMAND} -E env --unset=DISPLAY --unset=WAYLAND_DISPLAY --unset=QT_QPA_PLATFORM
        HOME=${WORK_DIR}/home XDG_CONFIG_HOME=${WORK_DIR}/home/config ${PROGRAM})

# arguments | the whole output (a regular expression)
set(cases
  "--version|^Valutor 1\\.1\n$"
  "--help|^Usage: valutor [^\n]*\n"
  "--unknown -x --version|^Valutor 1\\.1\n$")
foreach(case IN LISTS cases)
  string(REGEX REPLACE "\\|.*" "" arguments "${case}")
  string(REGEX REPLACE "^[^|]*\\|" "" expected "${case}")
  separate_arguments(parts UNIX_COMMAND "${arguments}")
  execute_process(COMMAND ${run} ${parts} RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE errors)
  if(NOT status EQUAL 0 OR NOT output MATCHES "${expected}" OR NOT errors STREQUAL "")
    message(FATAL_ERROR "valutor ${parts}: status ${status}, output '${output}', errors '${errors}'")
  endif()
endforeach()

# Output that cannot be written is a failure, not a silent success.
if(EXISTS /dev/full)
  execute_process(COMMAND ${run} --version RESULT_VARIABLE status OUTPUT_FILE /dev/full)
  if(status EQUAL 0)
    message(FATAL_ERROR "valutor --version > /dev/full: status 0")
  endif()
endif()

file(GLOB_RECURSE touched LIST_DIRECTORIES true ${WORK_DIR}/home/*)
if(touched)
  message(FATAL_ERROR "the options touched files: ${touched}")
endif()
file(REMOVE_RECURSE ${WORK_DIR})
