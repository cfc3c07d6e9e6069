# Installs the build into a scratch prefix and checks what a package would
# hold: the files in their standard places, valid desktop entry and
# metadata, and a program that runs from there.
# Arguments: BUILD (build folder), PREFIX (scratch), BINDIR, DATADIR, MANDIR,
# MODULEDIR, VERSION (as the program prints it).
file(REMOVE_RECURSE ${PREFIX})
execute_process(COMMAND ${CMAKE_COMMAND} --install ${BUILD} --prefix ${PREFIX}
  RESULT_VARIABLE status OUTPUT_QUIET)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "cmake --install failed: ${status}")
endif()

set(id io.curvella.Curvella)
foreach(path
    ${BINDIR}/curvella
    ${MODULEDIR}/curvella_sound.so
    ${MODULEDIR}/curvella_window.so
    ${DATADIR}/curvella/help/index.html
    ${DATADIR}/curvella/icons/open_u.ico
    ${DATADIR}/curvella/sounds/open.wav
    ${DATADIR}/applications/${id}.desktop
    ${DATADIR}/icons/hicolor/scalable/apps/${id}.svg
    ${DATADIR}/metainfo/${id}.metainfo.xml
    ${MANDIR}/man1/curvella.1)
  if(NOT EXISTS ${PREFIX}/${path})
    message(FATAL_ERROR "not installed: ${path}")
  endif()
endforeach()

find_program(desktop_validate desktop-file-validate REQUIRED)
find_program(appstream_validate appstreamcli REQUIRED)
execute_process(COMMAND ${desktop_validate} ${PREFIX}/${DATADIR}/applications/${id}.desktop
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0 OR NOT out STREQUAL "")
  message(FATAL_ERROR "desktop entry: ${out}")
endif()
execute_process(COMMAND ${appstream_validate} validate --no-net ${PREFIX}/${DATADIR}/metainfo/${id}.metainfo.xml
  RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "metadata: ${out}")
endif()

# The installed program finds everything it needs outside the build tree.
execute_process(COMMAND ${PREFIX}/${BINDIR}/curvella --version RESULT_VARIABLE status OUTPUT_VARIABLE out)
# The package is named after the version the program reports.
if(NOT status EQUAL 0 OR NOT out STREQUAL "Curvella ${VERSION}\n")
  message(FATAL_ERROR "installed --version failed (${status}): ${out}")
endif()
execute_process(COMMAND ${PREFIX}/${BINDIR}/curvella render --eq "y=x" -o ${PREFIX}/check.png
  RESULT_VARIABLE status ERROR_VARIABLE out)
if(NOT status EQUAL 0 OR NOT EXISTS ${PREFIX}/check.png)
  message(FATAL_ERROR "installed render failed (${status}): ${out}")
endif()
# The window's module is found and loads with all it needs: the window gets
# as far as asking for a display, which here does not exist.
execute_process(COMMAND ${CMAKE_COMMAND} -E env QT_QPA_PLATFORM=curvella-none ${PREFIX}/${BINDIR}/curvella
  WORKING_DIRECTORY ${PREFIX} RESULT_VARIABLE status OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT out MATCHES "curvella-none" OR out MATCHES "Cannot open the window")
  message(FATAL_ERROR "installed window did not start (${status}): ${out}")
endif()
