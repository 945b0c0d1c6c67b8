# Runs at install time, once the prefix of this installation is known. Installs:
# - the command "rekenen", a small script that starts the menu by its installed path;
# - the menu's start file "Setup" beside the programs: a desktop entry that starts the installed
#   menu. The menu copies it to the user's desktop as "Rekenen.desktop" at every start. It is
#   runnable, as file managers require of launchers on the desktop.
# In: REKENEN_SCRIPT_TEMPLATE, REKENEN_ITEM_TEMPLATE, REKENEN_STAGING, and below the prefix:
#     REKENEN_PROGRAM_DIR, REKENEN_BIN_DIR, REKENEN_DATA_DIR.

set(menu "${CMAKE_INSTALL_PREFIX}/${REKENEN_PROGRAM_DIR}/Rekenen")
string(REPLACE "'" "'\\''" quoted "${menu}")
set(REKENEN_MENU_QUOTED "'${quoted}'")
configure_file("${REKENEN_SCRIPT_TEMPLATE}" "${REKENEN_STAGING}/rekenen" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${REKENEN_BIN_DIR}" TYPE PROGRAM
     FILES "${REKENEN_STAGING}/rekenen")

include("${CMAKE_CURRENT_LIST_DIR}/desktop-exec.cmake")
rekenen_desktop_exec(REKENEN_EXEC "${menu}")
# By its full path: the desktop item must show its icon also where the prefix is not one the
# desktop searches for icons (an installation in a home folder).
set(REKENEN_ICON "${CMAKE_INSTALL_PREFIX}/${REKENEN_DATA_DIR}/icons/hicolor/256x256/apps/rekenen.png")
configure_file("${REKENEN_ITEM_TEMPLATE}" "${REKENEN_STAGING}/Setup" @ONLY)
file(INSTALL DESTINATION "${CMAKE_INSTALL_PREFIX}/${REKENEN_PROGRAM_DIR}" TYPE PROGRAM
     FILES "${REKENEN_STAGING}/Setup")
