# Test from outside the process: installs the build into a temporary prefix and plays one round of
# the installed Delen through the desktop's accessibility bus, as a screen reader hears it
# (check-accessibility.py, under scripts/accessibility-bus.sh). A missing tool fails the test.
# In: SOURCE_DIR, BUILD_DIR, WORK_DIR, PROGRAM_DIR.

cmake_minimum_required(VERSION 3.25)

file(REMOVE_RECURSE "${WORK_DIR}")
execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${WORK_DIR}/prefix"
                RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "install into ${WORK_DIR}/prefix failed:\n${out}")
endif()

execute_process(
  COMMAND bash "${SOURCE_DIR}/scripts/accessibility-bus.sh" /usr/bin/python3
          "${SOURCE_DIR}/packaging/check-accessibility.py" "${WORK_DIR}/prefix/${PROGRAM_DIR}/Delen"
  RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "the round through the accessibility bus failed (${rc})")
endif()
file(REMOVE_RECURSE "${WORK_DIR}")
