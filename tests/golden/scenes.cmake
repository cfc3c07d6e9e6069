# Renders each scene with the real program, on 1, 2 and 8 threads, and
# compares each PNG's pixels with those of the one kept beside it (the
# encoding may differ). Run with -DCURVELLA=<program> -DSAME_PIXELS=<tool>
# -DOUT=<folder>.
set(SCENES
  "explicit_2d|--eq|y=x/3+sin(x)"
  "implicit_2d|--eq|x^2+y^2=25|--eq|x*y=4|--scan|hv"
  "surface_3d|--eq|z=x^2/5-y^2/5|--view|3d"
  "implicit_3d|--eq|x^2+y^2+z^2=9|--view|3d"
  "table|${CMAKE_CURRENT_LIST_DIR}/table.txt"
  "attributes|${CMAKE_CURRENT_LIST_DIR}/attributes.txt"
  "points_3d|${CMAKE_CURRENT_LIST_DIR}/points_3d.txt|--view|3d")

file(MAKE_DIRECTORY ${OUT})
set(failed "")
foreach(scene IN LISTS SCENES)
  string(REPLACE "|" ";" args "${scene}")
  list(POP_FRONT args name)
  foreach(threads 1 2 8)
    set(picture ${OUT}/${name}-threads${threads}.png)
    file(REMOVE ${picture})
    execute_process(COMMAND ${CURVELLA} render ${args} -o ${picture} --size 400x300 --threads ${threads}
      RESULT_VARIABLE status ERROR_VARIABLE errors)
    if(NOT status EQUAL 0)
      list(APPEND failed "${name} on ${threads} threads (exit ${status}: ${errors})")
      continue()
    endif()
    execute_process(COMMAND ${SAME_PIXELS} ${picture} ${CMAKE_CURRENT_LIST_DIR}/${name}.png
      RESULT_VARIABLE differs ERROR_VARIABLE where)
    if(NOT differs EQUAL 0)
      list(APPEND failed "${name} on ${threads} threads (differs from ${CMAKE_CURRENT_LIST_DIR}/${name}.png: ${where}see ${picture})")
    endif()
  endforeach()
endforeach()
if(failed)
  list(JOIN failed "\n  " lines)
  message(FATAL_ERROR "Pictures changed:\n  ${lines}")
endif()
