# Runs at install time: writes a program's desktop entry with the program's installed path (which
# is only known once the prefix of this installation is) and installs it.
# In: REKENEN_TEMPLATE, REKENEN_STAGING, REKENEN_ID, REKENEN_NAME, REKENEN_GENERIC_NAME,
#     REKENEN_COMMENT, REKENEN_PROGRAM_DIR and REKENEN_DATA_DIR (below the prefix),
#     REKENEN_PROGRAM.

set(path "${CMAKE_INSTALL_PREFIX}/${REKENEN_PROGRAM_DIR}/${REKENEN_PROGRAM}")
include("${CMAKE_CURRENT_LIST_DIR}/desktop-exec.cmake")
rekenen_desktop_exec(REKENEN_EXEC "${path}")
set(REKENEN_ICON "${REKENEN_ID}")

configure_file("${REKENEN_TEMPLATE}" "${REKENEN_STAGING}/${REKENEN_ID}.desktop" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${REKENEN_DATA_DIR}/applications" TYPE FILE
     FILES "${REKENEN_STAGING}/${REKENEN_ID}.desktop")
