# Runs at install time: writes the small script that starts the menu by its installed path and
# installs it twice: as the menu's start file "Setup" beside the programs (the source of the
# desktop copy) and as the command "rekenen".
# In: REKENEN_TEMPLATE, REKENEN_STAGING, REKENEN_PROGRAM_DIR and REKENEN_BIN_DIR (below the
# prefix).

set(menu "${CMAKE_INSTALL_PREFIX}/${REKENEN_PROGRAM_DIR}/Rekenen")
string(REPLACE "'" "'\\''" quoted "${menu}")
set(REKENEN_MENU_QUOTED "'${quoted}'")
configure_file("${REKENEN_TEMPLATE}" "${REKENEN_STAGING}/rekenen" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${REKENEN_PROGRAM_DIR}" TYPE PROGRAM
     FILES "${REKENEN_STAGING}/rekenen" RENAME Setup)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${REKENEN_BIN_DIR}" TYPE PROGRAM
     FILES "${REKENEN_STAGING}/rekenen")
