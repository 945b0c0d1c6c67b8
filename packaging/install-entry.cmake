# Runs at install time: writes a program's desktop entry with the program's installed path (which
# is only known once the prefix of this installation is) and installs it.
# In: REKENEN_TEMPLATE, REKENEN_STAGING, REKENEN_ID, REKENEN_NAME, REKENEN_GENERIC_NAME,
#     REKENEN_COMMENT, REKENEN_PROGRAM_DIR (below the prefix), REKENEN_PROGRAM.

set(path "${CMAKE_INSTALL_PREFIX}/${REKENEN_PROGRAM_DIR}/${REKENEN_PROGRAM}")
# The Exec key: the path in double quotes, escaped for the quoting ( \ " ` $ ), then for the
# string value ( \ ), and % doubled, as desktop entries require.
set(exec "${path}")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "\"" "\\\"" exec "${exec}")
string(REPLACE "`" "\\`" exec "${exec}")
string(REPLACE "$" "\\$" exec "${exec}")
set(exec "\"${exec}\"")
string(REPLACE "\\" "\\\\" exec "${exec}")
string(REPLACE "%" "%%" exec "${exec}")
set(REKENEN_EXEC "${exec}")
set(REKENEN_ICON "${REKENEN_ID}")

configure_file("${REKENEN_TEMPLATE}" "${REKENEN_STAGING}/${REKENEN_ID}.desktop" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/share/applications" TYPE FILE
     FILES "${REKENEN_STAGING}/${REKENEN_ID}.desktop")
