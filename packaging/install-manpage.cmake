# Runs at install time: writes the manual page rekenen(1) with the installed folders of the
# programs and the desktop entries (only known once the prefix of this installation is),
# compresses it as Debian's manual pages are, and installs it.
# In: REKENEN_MAN_TEMPLATE, REKENEN_STAGING, REKENEN_PROGRAM_DIR, REKENEN_DATA_DIR and
#     REKENEN_MAN_DIR (below the prefix), REKENEN_VERSION.

set(PROGRAM_DIR "${CMAKE_INSTALL_PREFIX}/${REKENEN_PROGRAM_DIR}")
set(APPLICATIONS_DIR "${CMAKE_INSTALL_PREFIX}/${REKENEN_DATA_DIR}/applications")
configure_file("${REKENEN_MAN_TEMPLATE}" "${REKENEN_STAGING}/man/rekenen.1" @ONLY)
# -n: no name or time in the header, so the same page compresses to the same bytes.
execute_process(COMMAND gzip -9 -n -c "${REKENEN_STAGING}/man/rekenen.1"
                OUTPUT_FILE "${REKENEN_STAGING}/man/rekenen.1.gz" RESULT_VARIABLE rc)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "gzip failed on the manual page (${rc})")
endif()
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${REKENEN_MAN_DIR}/man1" TYPE FILE
     FILES "${REKENEN_STAGING}/man/rekenen.1.gz")
