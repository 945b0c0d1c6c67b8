# Test of the suite as part of a larger build, as distributions' super-builds add it: a minimal
# outer project (which includes nothing of its own, GNUInstallDirs neither) adds the source tree
# with add_subdirectory, builds it as a Release build (without the tests and benches), and
# installs it into a temporary prefix through DESTDIR. Every installed file must lie below the
# prefix, and the programs, desktop entries and icons must be there.
# The build folder is kept between runs, so that a later run only builds what changed.
# In: SOURCE_DIR, WORK_DIR, GENERATOR, CXX_COMPILER, WARNINGS_AS_ERRORS (ON or OFF).

cmake_minimum_required(VERSION 3.25)

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${command} failed (${rc}):\n${out}")
  endif()
endfunction()

set(outer "${WORK_DIR}/outer")
set(build "${WORK_DIR}/build")
set(root "${WORK_DIR}/root")
set(prefix "/opt/rekenen")
file(MAKE_DIRECTORY "${outer}")
file(CONFIGURE OUTPUT "${outer}/CMakeLists.txt" @ONLY CONTENT [[
cmake_minimum_required(VERSION 3.25)
project(Outer LANGUAGES CXX)
add_subdirectory([==[@SOURCE_DIR@]==] rekenen)
]])

run(${CMAKE_COMMAND} -S "${outer}" -B "${build}" -G "${GENERATOR}"
    "-DCMAKE_CXX_COMPILER=${CXX_COMPILER}" -DCMAKE_BUILD_TYPE=Release
    "-DCMAKE_COMPILE_WARNING_AS_ERROR=${WARNINGS_AS_ERRORS}"
    -DREKENEN_TESTS=OFF -DREKENEN_BENCH=OFF -DREKENEN_FUZZ=OFF)
run(${CMAKE_COMMAND} --build "${build}")

file(REMOVE_RECURSE "${root}")
set(ENV{DESTDIR} "${root}")
run(${CMAKE_COMMAND} --install "${build}" --prefix "${prefix}")
unset(ENV{DESTDIR})

file(GLOB_RECURSE installed LIST_DIRECTORIES false RELATIVE "${root}" "${root}/*")
if(NOT installed)
  message(FATAL_ERROR "nothing was installed")
endif()
set(outside)
foreach(path IN LISTS installed)
  if(NOT "/${path}" MATCHES "^${prefix}/")
    list(APPEND outside "/${path}")
  endif()
endforeach()
if(outside)
  list(JOIN outside "\n  " outside)
  message(FATAL_ERROR "installed outside the prefix ${prefix}:\n  ${outside}")
endif()

foreach(path lib/rekenen/Rekenen lib/rekenen/Delen lib/rekenen/Setup bin/rekenen
             share/applications/rekenen.desktop share/applications/rekenen-delen.desktop
             share/icons/hicolor/48x48/apps/rekenen.png
             share/icons/hicolor/48x48/apps/rekenen-delen.png
             share/metainfo/org.example.rekenen.metainfo.xml)
  if(NOT EXISTS "${root}${prefix}/${path}")
    message(FATAL_ERROR "the super-build did not install ${prefix}/${path}")
  endif()
endforeach()
list(LENGTH installed count)
message(STATUS "super-build installed ${count} files below ${prefix}")
