# Test from outside the process: installs the build into a temporary prefix and starts every
# installed program as a lesson's launcher does (check-launchers.py): each setting checked with
# --check, then every program on a virtual screen with its presets and --lock, read back through
# the desktop's accessibility bus (scripts/accessibility-bus.sh). A missing tool fails the test.
# In: SOURCE_DIR, BUILD_DIR, WORK_DIR, PROGRAM_DIR, PROGRAMS.

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK_DIR}/prefix"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install into ${WORK_DIR}/prefix failed:\n${out}")
endif()

# The menu has no settings of its own: the exercise programs are started.
set(programs ${PROGRAMS})
list(REMOVE_ITEM programs Rekenen)
# Each program on a bus and a screen of its own: a program that has ended can keep the bus's
# registry waiting on it for longer than the next program takes to show.
set(failed)
foreach(program IN LISTS programs)
  execute_process(
    COMMAND bash "${SOURCE_DIR}/scripts/accessibility-bus.sh" /usr/bin/python3
            "${SOURCE_DIR}/packaging/check-launchers.py" --screen
            "${WORK_DIR}/prefix/${PROGRAM_DIR}" ${program}
    RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    list(APPEND failed ${program})
  endif()
endforeach()
if(failed)
  message(FATAL_ERROR "not started as their launchers ask: ${failed}")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
