# Fails when the program itself needs the widget or printing libraries:
# those belong to the window's module, so that the command line and
# `curvella render` start without loading them.
# Arguments: PROGRAM, MODULE (the window's module).
find_program(readelf readelf REQUIRED)
function(needed_libraries file out)
  execute_process(COMMAND ${readelf} -d ${file} RESULT_VARIABLE status OUTPUT_VARIABLE table ERROR_VARIABLE table)
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "readelf -d ${file} failed: ${table}")
  endif()
  string(REGEX MATCHALL "\\(NEEDED\\)[^\n]*\\[[^]\n]+\\]" lines "${table}")
  set(${out} "${lines}" PARENT_SCOPE)
endfunction()

needed_libraries(${PROGRAM} program)
needed_libraries(${MODULE} module)
# The table was read: the program draws, and the module holds the window.
if(NOT program MATCHES "libQt6Gui\\.so" OR NOT module MATCHES "libQt6Widgets\\.so")
  message(FATAL_ERROR "unexpected libraries: ${PROGRAM} needs ${program}; ${MODULE} needs ${module}")
endif()
foreach(library libQt6Widgets libQt6PrintSupport)
  if(program MATCHES "${library}\\.so")
    message(FATAL_ERROR "${PROGRAM} needs ${library}: ${program}")
  endif()
endforeach()
