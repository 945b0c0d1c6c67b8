# Helpers for the two kinds of test: plain logic tests (GoogleTest) and window tests (Qt Test,
# on the offscreen platform). Each test also runs once under a locale with a decimal comma where
# asked, to prove that nothing depends on the process locale.

function(rekenen_unit_test name)
  cmake_parse_arguments(T "COMMA_LOCALE" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  target_link_libraries(${name} PRIVATE ${T_LIBS} GTest::gtest rekenen_options)
  add_test(NAME ${name} COMMAND ${name})
  set_tests_properties(${name} PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
  if(T_COMMA_LOCALE)
    add_test(NAME ${name}_comma_locale COMMAND ${name})
    set_tests_properties(${name}_comma_locale PROPERTIES
      ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=nl_NL.UTF-8;LANG=nl_NL.UTF-8;REKENEN_EXPECT_COMMA_LOCALE=1")
  endif()
endfunction()

# LAUNCHER: a command the test runs under (the accessibility bus, say).
function(rekenen_window_test name)
  cmake_parse_arguments(T "" "" "SOURCES;LIBS;LAUNCHER" ${ARGN})
  add_executable(${name} ${T_SOURCES})
  # frame_app: the programs' start-up, which the tests' main() runs as the programs do.
  target_link_libraries(${name} PRIVATE ${T_LIBS} frame_app Qt6::Test rekenen_options)
  # The shared fixture of the worksheet windows' tests.
  target_include_directories(${name} PRIVATE ${PROJECT_SOURCE_DIR}/frame/tests)
  add_test(NAME ${name} COMMAND ${T_LAUNCHER} $<TARGET_FILE:${name}>)
  set_tests_properties(${name} PROPERTIES
    ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LC_ALL=nl_NL.UTF-8;LANG=nl_NL.UTF-8"
    TIMEOUT 300)
endfunction()
