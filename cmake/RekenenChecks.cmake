# A program's own benchmark and fuzz target, declared in its folder beside its sources:
#
#   rekenen_bench(<target> SOURCES <sources> LIBS <libraries>)
#       a benchmark on Google Benchmark (run by hand; see bench/README.md), built with
#       REKENEN_BENCH; it lands in build/bench/ with the suite's other benchmarks
#   rekenen_fuzz_target(<target> SOURCES <sources> LIBS <libraries> CORPUS <folder> [DICT <file>])
#       a libFuzzer target (clang), built with REKENEN_FUZZ; it lands in <build>/fuzz/, and the
#       list <build>/fuzz-targets.txt (one line each: the target, its corpus folder and its dict
#       or "-", folders from the source root) tells scripts/test-extra.sh what to run, so no list of targets is written by hand
#
# Both are defined before the program folders are added, and do nothing in a build without them.

if(REKENEN_BENCH)
  find_package(benchmark REQUIRED)
endif()

function(rekenen_bench target)
  if(NOT REKENEN_BENCH)
    return()
  endif()
  cmake_parse_arguments(B "" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${B_SOURCES})
  target_link_libraries(${target} PRIVATE ${B_LIBS} benchmark::benchmark rekenen_options)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/bench)
endfunction()

if(REKENEN_FUZZ)
  if(NOT CMAKE_CXX_COMPILER_ID MATCHES "Clang")
    message(FATAL_ERROR "REKENEN_FUZZ needs clang (libFuzzer): -DCMAKE_CXX_COMPILER=clang++")
  endif()
  if(NOT CMAKE_CXX_FLAGS MATCHES "fuzzer-no-link")
    message(WARNING "CMAKE_CXX_FLAGS lacks -fsanitize=fuzzer-no-link: the libraries under test "
                    "get no coverage feedback and the fuzzers search blindly")
  endif()
endif()

set(REKENEN_FUZZ_FLAGS -fsanitize=fuzzer,address,undefined -fno-sanitize-recover=undefined
                       -fno-omit-frame-pointer)

function(rekenen_fuzz_target target)
  if(NOT REKENEN_FUZZ)
    return()
  endif()
  cmake_parse_arguments(F "" "CORPUS;DICT" "SOURCES;LIBS" ${ARGN})
  add_executable(${target} ${F_SOURCES})
  target_include_directories(${target} PRIVATE ${PROJECT_SOURCE_DIR}/fuzz) # check.h
  target_compile_options(${target} PRIVATE ${REKENEN_FUZZ_FLAGS})
  target_link_options(${target} PRIVATE ${REKENEN_FUZZ_FLAGS})
  target_link_libraries(${target} PRIVATE ${F_LIBS} rekenen_options)
  set_target_properties(${target} PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR}/fuzz)
  set(dict "-")
  if(F_DICT)
    file(RELATIVE_PATH dict ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${F_DICT})
  endif()
  file(RELATIVE_PATH corpus ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR}/${F_CORPUS})
  set_property(GLOBAL APPEND PROPERTY REKENEN_FUZZ_TARGETS "${target} ${corpus} ${dict}")
endfunction()

# Writes <build>/fuzz-targets.txt once every folder has declared its targets.
function(rekenen_fuzz_target_list)
  if(NOT REKENEN_FUZZ)
    return()
  endif()
  get_property(targets GLOBAL PROPERTY REKENEN_FUZZ_TARGETS)
  list(JOIN targets "\n" lines)
  file(WRITE ${PROJECT_BINARY_DIR}/fuzz-targets.txt "${lines}\n")
endfunction()
