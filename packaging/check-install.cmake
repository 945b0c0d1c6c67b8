# Test of the install tree: installs the build into a temporary prefix (with a blank in it) and,
# for prefix /usr, into a staging folder through DESTDIR; checks the programs, the start file, the
# command, the desktop entries and the icons; and starts the installed menu once to see that it
# finds its start file beside itself and copies it to the desktop.
# In: BUILD_DIR, WORK_DIR, PROGRAMS, PROGRAM_DIR, BIN_DIR, DATA_DIR, MAN_DIR.

cmake_minimum_required(VERSION 3.25)

if(NOT PROGRAMS)
  message(FATAL_ERROR "no program of the suite is built")
endif()

# The desktop entries are checked by the platform's own validator; a check that cannot run fails.
find_program(validate desktop-file-validate)
if(NOT validate)
  message(FATAL_ERROR "desktop-file-validate not found: install desktop-file-utils "
                      "(scripts/deps.sh does)")
endif()

function(install_into prefix destdir)
  set(ENV{DESTDIR} "${destdir}")
  execute_process(COMMAND ${CMAKE_COMMAND} --install "${BUILD_DIR}" --prefix "${prefix}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  unset(ENV{DESTDIR})
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "install into ${destdir}${prefix} failed:\n${out}")
  endif()
endfunction()

function(expect_executable path)
  execute_process(COMMAND test -f "${path}" -a -x "${path}" RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "missing or not executable: ${path}")
  endif()
endfunction()

function(expect_line file line)
  file(STRINGS "${file}" lines)
  if(NOT line IN_LIST lines)
    message(FATAL_ERROR "${file} lacks the line\n  ${line}\nit holds:\n${lines}")
  endif()
endfunction()

# The manual page rekenen(1): compressed, naming the installed folders of the programs and the
# desktop entries, and formatted without a warning.
function(check_manual_page page program_dir applications_dir)
  if(NOT EXISTS "${page}")
    message(FATAL_ERROR "the manual page ${page} is missing")
  endif()
  execute_process(COMMAND gzip -dc "${page}" OUTPUT_VARIABLE text RESULT_VARIABLE rc)
  if(NOT rc EQUAL 0)
    message(FATAL_ERROR "${page} is not a gzip file")
  endif()
  if(NOT text MATCHES "\\.TH REKENEN 1" OR text MATCHES "@[A-Z_]+@")
    message(FATAL_ERROR "${page} is not the filled-in manual page")
  endif()
  string(FIND "${text}" "${program_dir}/Delen \\-\\-list\\-settings" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${page} does not name the programs' folder ${program_dir}")
  endif()
  string(FIND "${text}" ".IR ${applications_dir}/rekenen*.desktop ." at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${page} does not name the desktop entries' folder ${applications_dir}")
  endif()
  find_program(groff groff)
  if(NOT groff)
    message(FATAL_ERROR "groff not found: scripts/deps.sh test installs it (groff-base)")
  endif()
  execute_process(COMMAND sh -c "gzip -dc \"$1\" | \"$2\" -man -Tutf8 -ww -z" check
                          "${page}" "${groff}"
                  RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "${page} does not format cleanly:\n${out}")
  endif()
endfunction()

# root: where the files are now; prefix: the prefix the installed files refer to.
function(check_tree root prefix)
  set(programs_here "${root}/${PROGRAM_DIR}")
  foreach(program IN LISTS PROGRAMS)
    string(TOLOWER "${program}" lower)
    if(program STREQUAL "Rekenen")
      set(id rekenen)
    else()
      set(id "rekenen-${lower}")
    endif()
    expect_executable("${programs_here}/${program}")
    set(entry "${root}/${DATA_DIR}/applications/${id}.desktop")
    if(NOT EXISTS "${entry}")
      message(FATAL_ERROR "missing desktop entry ${entry}")
    endif()
    expect_line("${entry}" "[Desktop Entry]")
    expect_line("${entry}" "Type=Application")
    expect_line("${entry}" "Name=${program}")
    expect_line("${entry}" "Exec=\"${prefix}/${PROGRAM_DIR}/${program}\"")
    expect_line("${entry}" "Icon=${id}")
    foreach(size 16 48 256)
      if(NOT EXISTS "${root}/${DATA_DIR}/icons/hicolor/${size}x${size}/apps/${id}.png")
        message(FATAL_ERROR "missing ${size} pixel icon of ${program}")
      endif()
    endforeach()
    # The validator prints its errors and warnings but exits 0 on some of them: any output fails.
    execute_process(COMMAND ${validate} "${entry}" RESULT_VARIABLE rc OUTPUT_VARIABLE out
                    ERROR_VARIABLE out)
    if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
      message(FATAL_ERROR "${entry} is not a valid desktop entry:\n${out}")
    endif()
  endforeach()

  # Nothing but the built programs and the start file in the program folder.
  file(GLOB present RELATIVE "${programs_here}" "${programs_here}/*")
  set(expected ${PROGRAMS})
  if("Rekenen" IN_LIST PROGRAMS)
    list(APPEND expected Setup)
    set(command "${root}/${BIN_DIR}/rekenen")
    expect_executable("${command}")
    expect_line("${command}" "exec '${prefix}/${PROGRAM_DIR}/Rekenen' \"$@\"")
    check_manual_page("${root}/${MAN_DIR}/man1/rekenen.1.gz" "${prefix}/${PROGRAM_DIR}"
                      "${prefix}/${DATA_DIR}/applications")
    # The start file is the desktop entry of the desktop item, runnable as launchers must be.
    set(item "${programs_here}/Setup")
    expect_executable("${item}")
    expect_line("${item}" "[Desktop Entry]")
    expect_line("${item}" "Exec=\"${prefix}/${PROGRAM_DIR}/Rekenen\"")
    set(icon "${DATA_DIR}/icons/hicolor/256x256/apps/rekenen.png")
    expect_line("${item}" "Icon=${prefix}/${icon}")
    if(NOT EXISTS "${root}/${icon}")
      message(FATAL_ERROR "the desktop item's icon ${root}/${icon} is missing")
    endif()
  endif()
  list(SORT present)
  list(SORT expected)
  if(NOT present STREQUAL expected)
    message(FATAL_ERROR "program folder holds [${present}], expected [${expected}]")
  endif()
endfunction()

file(REMOVE_RECURSE "${WORK_DIR}")
set(prefix "${WORK_DIR}/prefix met spatie")
install_into("${prefix}" "")
check_tree("${prefix}" "${prefix}")

install_into("/usr" "${WORK_DIR}/staging")
check_tree("${WORK_DIR}/staging/usr" "/usr")

# The installed menu, started through its command, copies its start file to the user's desktop.
if("Rekenen" IN_LIST PROGRAMS)
  set(home "${WORK_DIR}/home")
  file(MAKE_DIRECTORY "${home}/Desktop")
  set(copy "${home}/Desktop/Rekenen.desktop")
  execute_process(
    COMMAND ${CMAKE_COMMAND} -E env HOME=${home} XDG_CONFIG_HOME=${home}/.config
            QT_QPA_PLATFORM=offscreen
            sh -c "\"$1\" & menu=$!; i=0
                   while [ ! -f \"$2\" ] && [ $i -lt 300 ]; do sleep 0.1; i=$((i+1)); done
                   kill $menu" check "${prefix}/${BIN_DIR}/rekenen" "${copy}"
    RESULT_VARIABLE rc)
  if(NOT EXISTS "${copy}")
    message(FATAL_ERROR "the installed menu made no desktop copy")
  endif()
  file(SHA256 "${copy}" copied)
  file(SHA256 "${prefix}/${PROGRAM_DIR}/Setup" original)
  if(NOT copied STREQUAL original)
    message(FATAL_ERROR "the desktop copy differs from the start file")
  endif()
  expect_executable("${copy}")
  execute_process(COMMAND ${validate} "${copy}" RESULT_VARIABLE rc OUTPUT_VARIABLE out
                  ERROR_VARIABLE out)
  if(NOT rc EQUAL 0 OR NOT out STREQUAL "")
    message(FATAL_ERROR "the desktop item is not a valid desktop entry:\n${out}")
  endif()
endif()
message(STATUS "install tree holds: ${PROGRAMS}")
