# Test of the Debian package: packs the build with CPack, unpacks the package with dpkg-deb and
# checks its control data (the dependencies named, and installable on this system, also where the
# package is installed already), its file list (every program the build made, its desktop entry
# and icons, the menu's command and start file, the AppStream metainfo), that the platform's
# validators accept the desktop entries and the metainfo, that the programs are stripped, and that
# the packed menu starts.
# In: BUILD_DIR, WORK_DIR, PROGRAMS (the programs the build made), PROGRAM_DIR, BIN_DIR, DATA_DIR,
#     METAINFO (file name of the metainfo).

cmake_minimum_required(VERSION 3.25)

foreach(tool cpack dpkg-deb desktop-file-validate appstreamcli file apt-get apt-config)
  string(MAKE_C_IDENTIFIER "${tool}" var)
  find_program(${var} ${tool})
  if(NOT ${var})
    message(FATAL_ERROR "${tool} not found: scripts/deps.sh test installs it")
  endif()
endforeach()
if(NOT PROGRAMS)
  message(FATAL_ERROR "no program of the suite is built")
endif()

function(run)
  execute_process(COMMAND ${ARGN} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE err)
  if(NOT rc EQUAL 0)
    string(REPLACE ";" " " command "${ARGN}")
    message(FATAL_ERROR "${command} failed (${rc}):\n${out}\n${err}")
  endif()
  set(out "${out}" PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
file(MAKE_DIRECTORY "${WORK_DIR}")
run(${cpack} -G DEB --config "${BUILD_DIR}/CPackConfig.cmake" -B "${WORK_DIR}")
file(GLOB debs "${WORK_DIR}/*.deb")
list(LENGTH debs count)
if(NOT count EQUAL 1)
  message(FATAL_ERROR "expected one package, found: ${debs}")
endif()

# Control data.
run(${dpkg_deb} --field "${debs}" Package)
string(STRIP "${out}" name)
if(NOT name STREQUAL "rekenen")
  message(FATAL_ERROR "the package is called ${name}")
endif()
run(${dpkg_deb} --field "${debs}" Depends)
string(STRIP "${out}" depends)
foreach(needed libqt6widgets6 libqt6printsupport6 qt6-translations-l10n fonts-liberation)
  if(NOT depends MATCHES "(^|, )${needed}( |,|$)")
    message(FATAL_ERROR "Depends lacks ${needed}: ${depends}")
  endif()
endforeach()
# Installable here: apt resolves every dependency (a simulation, nothing is installed), whether
# or not the package is installed already (--reinstall: else apt only says that this version is
# installed). Simulated on the system as it is, and as if this version were installed: apt then
# reads dpkg's status from a copy that says so.
run(${apt_config} shell status Dir::State::status/f)
string(REGEX REPLACE "^status='([^']*)'.*" "\\1" system_status "${out}")
file(READ "${system_status}" status)
# The package's own entry (if any) replaced by the one dpkg writes when it installs this package:
# its control data with the state "installed".
string(REGEX REPLACE "(^|\n)Package: rekenen\n[^\n]*(\n[^\n]+)*" "" status "${status}")
run(${dpkg_deb} --field "${debs}")
string(REPLACE "Package: rekenen\n" "Package: rekenen\nStatus: install ok installed\n" entry
       "${out}")
string(STRIP "${status}" status)
string(STRIP "${entry}" entry)
file(WRITE "${WORK_DIR}/status-installed" "${status}\n\n${entry}\n")
foreach(state IN ITEMS "${system_status}" "${WORK_DIR}/status-installed")
  run(${apt_get} --simulate --quiet --reinstall -o "Dir::State::status=${state}" install "${debs}")
  if(NOT out MATCHES "\nInst rekenen ")
    message(FATAL_ERROR "apt would not install the package (dpkg status ${state}):\n${out}")
  endif()
endforeach()

# File list: everything the build made, in the places the install rules name.
run(${dpkg_deb} --contents "${debs}")
string(REGEX MATCHALL "\\./[^\n]*" entries "${out}")
set(files)
foreach(entry IN LISTS entries)
  string(REGEX REPLACE "^\\.(/[^ ]*).*" "\\1" path "${entry}")
  list(APPEND files "${path}")
endforeach()
set(expected "/usr/${BIN_DIR}/rekenen" "/usr/${PROGRAM_DIR}/Setup"
             "/usr/${DATA_DIR}/metainfo/${METAINFO}" "/usr/${MAN_DIR}/man1/rekenen.1.gz")
foreach(program IN LISTS PROGRAMS)
  string(TOLOWER "${program}" lower)
  set(id "rekenen-${lower}")
  if(program STREQUAL "Rekenen")
    set(id rekenen)
  endif()
  list(APPEND expected "/usr/${PROGRAM_DIR}/${program}"
       "/usr/${DATA_DIR}/applications/${id}.desktop")
  foreach(size 16 48 256)
    list(APPEND expected "/usr/${DATA_DIR}/icons/hicolor/${size}x${size}/apps/${id}.png")
  endforeach()
endforeach()
foreach(path IN LISTS expected)
  if(NOT path IN_LIST files)
    message(FATAL_ERROR "the package lacks ${path}; it holds:\n${out}")
  endif()
endforeach()
# Nothing but the programs the build made and the start file in the programs' folder.
set(in_folder)
foreach(path IN LISTS files)
  if(path MATCHES "^/usr/${PROGRAM_DIR}/([^/]+)$")
    list(APPEND in_folder "${CMAKE_MATCH_1}")
  endif()
endforeach()
set(wanted ${PROGRAMS} Setup)
list(SORT in_folder)
list(SORT wanted)
if(NOT in_folder STREQUAL wanted)
  message(FATAL_ERROR "the programs' folder holds [${in_folder}], expected [${wanted}]")
endif()

# What it ships passes the platform's validators, and the programs are stripped.
set(root "${WORK_DIR}/root")
run(${dpkg_deb} --extract "${debs}" "${root}")
file(GLOB entries "${root}/usr/${DATA_DIR}/applications/*.desktop")
foreach(entry IN LISTS entries "${root}/usr/${PROGRAM_DIR}/Setup")
  # The validator wants the suffix; the start file is checked through a copy.
  get_filename_component(base "${entry}" NAME_WE)
  configure_file("${entry}" "${WORK_DIR}/validate/${base}.desktop" COPYONLY)
  run(${desktop_file_validate} "${WORK_DIR}/validate/${base}.desktop")
  if(NOT out STREQUAL "")
    message(FATAL_ERROR "${entry}:\n${out}")
  endif()
endforeach()
run(${appstreamcli} validate --no-net --pedantic "${root}/usr/${DATA_DIR}/metainfo/${METAINFO}")
foreach(program IN LISTS PROGRAMS)
  run(${file} --brief "${root}/usr/${PROGRAM_DIR}/${program}")
  if(NOT out MATCHES ", stripped" OR out MATCHES "not stripped")
    message(FATAL_ERROR "${program} is not stripped: ${out}")
  endif()
endforeach()

# The packed menu starts: it makes its desktop item in a fresh home.
if("Rekenen" IN_LIST PROGRAMS)
  set(home "${WORK_DIR}/home")
  file(MAKE_DIRECTORY "${home}/Desktop")
  set(copy "${home}/Desktop/Rekenen.desktop")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env HOME=${home} XDG_CONFIG_HOME=${home}/.config
            QT_QPA_PLATFORM=offscreen
            sh -c "\"$1\" & menu=$!; i=0
                   while [ ! -f \"$2\" ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i+1)); done
                   kill $menu" check "${root}/usr/${PROGRAM_DIR}/Rekenen" "${copy}")
  if(NOT EXISTS "${copy}")
    message(FATAL_ERROR "the packed menu did not start (no desktop item was made)")
  endif()
endif()
message(STATUS "package ${debs} holds: ${PROGRAMS}")
