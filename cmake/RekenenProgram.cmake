# One exercise program of the suite, declared the same way for every program:
#
#   rekenen_program(<Program>
#     LOGIC <sources>                 pure logic: <program>_logic, on the frame's core
#     WINDOW <sources>                the window: <program>_window, on the frame's widgets
#     [WORKSHEET <sources>]           the printed worksheet: <program>_worksheet, on the page text;
#                                     the window is then built on the frame's sheet window, which
#                                     prints
#     [SHEET_WINDOW]                  the window tests use the worksheet windows' shared fixture
#     [KEYS]                          program.h has the program's own keys, `<program>::keys()`
#                                     (inline): every program's --help lists them
#     [LOGIC_TESTS <sources>]         unit tests of the logic
#     [WINDOW_TESTS <sources>]        window tests
#     [WORKSHEET_TESTS <sources>]     unit tests of the worksheet
#     [PRINT_TESTS <sources>]         window tests of printing, with the fake printer
#     [PUPIL <sources>])              how a pupil plays the window (tests/pupil.cpp): <program>_pupil,
#                                     listed for the shared window tests by frame::test::pupils()
#
# and the executable <Program> from main.cpp. Every unit test also runs under a comma locale, and
# every window test under the Dutch locale (see RekenenTests.cmake). The program's install entry is
# its line in packaging/CMakeLists.txt.
#
# Each call also records the program, so that the targets that take every window (the shared
# per-window tests, the random pupil, the start-up probe) name no window library by hand: once
# every program folder has been added, rekenen_window_libraries() gives them.
function(rekenen_program program)
  cmake_parse_arguments(P "SHEET_WINDOW;KEYS" ""
    "LOGIC;WINDOW;WORKSHEET;LOGIC_TESTS;WINDOW_TESTS;WORKSHEET_TESTS;PRINT_TESTS;PUPIL" ${ARGN})
  string(TOLOWER "${program}" name)
  set(dir ${CMAKE_CURRENT_SOURCE_DIR})
  set(frame_tests ${PROJECT_SOURCE_DIR}/frame/tests)

  add_library(${name}_logic STATIC ${P_LOGIC})
  target_include_directories(${name}_logic PUBLIC ${dir})
  target_link_libraries(${name}_logic PUBLIC frame_core PRIVATE rekenen_options)

  add_library(${name}_window STATIC ${P_WINDOW})
  target_link_libraries(${name}_window PUBLIC ${name}_logic frame_widgets PRIVATE rekenen_options)

  if(P_WORKSHEET)
    add_library(${name}_worksheet STATIC ${P_WORKSHEET})
    target_link_libraries(${name}_worksheet PUBLIC ${name}_logic frame_pagetext
                          PRIVATE rekenen_options)
    target_link_libraries(${name}_window PUBLIC ${name}_worksheet frame_sheetwindow)
  endif()

  set_property(GLOBAL APPEND PROPERTY REKENEN_PROGRAMS ${program})
  if(P_KEYS)
    set_property(GLOBAL APPEND PROPERTY REKENEN_KEYED_PROGRAMS ${program})
  endif()
  set_property(GLOBAL APPEND PROPERTY REKENEN_WINDOW_LIBRARIES ${name}_window)
  if(P_WORKSHEET)
    set_property(GLOBAL APPEND PROPERTY REKENEN_SHEET_WINDOW_LIBRARIES ${name}_window)
  endif()

  add_executable(${program} main.cpp)
  target_link_libraries(${program} PRIVATE ${name}_window frame_app rekenen_options)
  target_link_libraries(${program} PRIVATE rekenen_program_keys) # made once every program is in

  if(NOT REKENEN_TESTS)
    return()
  endif()
  if(P_PUPIL)
    add_library(${name}_pupil STATIC ${P_PUPIL})
    target_include_directories(${name}_pupil PUBLIC ${PROJECT_SOURCE_DIR} ${frame_tests})
    target_link_libraries(${name}_pupil PUBLIC ${name}_window frame_pupil Qt6::Test
                          PRIVATE rekenen_options)
    set_property(GLOBAL APPEND PROPERTY REKENEN_PUPIL_LIBRARIES ${name}_pupil)
  endif()
  if(P_LOGIC_TESTS)
    rekenen_unit_test(${name}_logic_tests COMMA_LOCALE
      SOURCES ${P_LOGIC_TESTS} ${frame_tests}/locale_main.cpp LIBS ${name}_logic)
  endif()
  if(P_WORKSHEET_TESTS)
    rekenen_unit_test(${name}_worksheet_tests COMMA_LOCALE
      SOURCES ${P_WORKSHEET_TESTS} ${frame_tests}/locale_main.cpp LIBS ${name}_worksheet)
  endif()
  if(P_WINDOW_TESTS)
    set(main)
    if(P_SHEET_WINDOW)
      set(main ${frame_tests}/sheet_tests_main.cpp)
    endif()
    rekenen_window_test(${name}_window_tests SOURCES ${main} ${P_WINDOW_TESTS}
      LIBS ${name}_window)
  endif()
  if(P_PRINT_TESTS)
    rekenen_window_test(${name}_worksheet_print_tests SOURCES ${P_PRINT_TESTS}
      LIBS ${name}_window frame_printing_testsupport)
  endif()
endfunction()

# rekenen_window_libraries(<var> [SHEET]): the window libraries of every program declared so far,
# or with SHEET only those of the worksheet programs (built on the frame's sheet window).
function(rekenen_window_libraries var)
  cmake_parse_arguments(W "SHEET" "" "" ${ARGN})
  if(W_SHEET)
    get_property(libraries GLOBAL PROPERTY REKENEN_SHEET_WINDOW_LIBRARIES)
  else()
    get_property(libraries GLOBAL PROPERTY REKENEN_WINDOW_LIBRARIES)
  endif()
  set(${var} ${libraries} PARENT_SCOPE)
endfunction()

# rekenen_program_list(<file> TYPE <C++ type> FUNCTION <qualified name> HEADER <pattern>
#                      ENTRY <pattern> [INCLUDES <headers>] [PROGRAMS <global property>])
# Writes the source <file> that defines `const std::vector<TYPE>& FUNCTION()`: one ENTRY for each
# program declared so far, in the order the programs were added, with each program's HEADER
# included. In the patterns `@program@` stands for the program's folder ("delen") and `@Program@`
# for its name ("Delen"). A target that takes every program (the tests, the random pupil, the
# benches) compiles the file, so that no list of programs is written out by hand. With PROGRAMS
# only the programs in that global property are listed (REKENEN_KEYED_PROGRAMS: those with KEYS).
function(rekenen_program_list file)
  cmake_parse_arguments(L "" "TYPE;FUNCTION;HEADER;ENTRY;PROGRAMS" "INCLUDES" ${ARGN})
  if(NOT L_PROGRAMS)
    set(L_PROGRAMS REKENEN_PROGRAMS)
  endif()
  get_property(programs GLOBAL PROPERTY ${L_PROGRAMS})
  set(includes "")
  foreach(header IN LISTS L_INCLUDES)
    string(APPEND includes "#include \"${header}\"\n")
  endforeach()
  set(entries "")
  foreach(program IN LISTS programs)
    string(TOLOWER "${program}" folder)
    string(REPLACE "@program@" "${folder}" header "${L_HEADER}")
    string(REPLACE "@Program@" "${program}" header "${header}")
    string(APPEND includes "#include \"${header}\"\n")
    string(REPLACE "@program@" "${folder}" entry "${L_ENTRY}")
    string(REPLACE "@Program@" "${program}" entry "${entry}")
    string(APPEND entries "        ${entry},\n")
  endforeach()
  file(CONFIGURE OUTPUT "${file}" CONTENT "// Made by rekenen_program_list() from the programs of the build: edit no line here.
${includes}
#include <vector>

const std::vector<${L_TYPE}>& ${L_FUNCTION}() {
    static const std::vector<${L_TYPE}> list{
${entries}    };
    return list;
}
" @ONLY)
endfunction()
