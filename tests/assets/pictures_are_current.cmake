# Draws every picture afresh and compares it byte for byte with the committed file:
# the drawing is repeatable, and assets/ holds what the sources draw.
#   cmake -DGENERATOR=... -DASSETS=... -DOUT=... -P pictures_are_current.cmake
file(REMOVE_RECURSE "${OUT}")
execute_process(
  COMMAND ${CMAKE_COMMAND} -E env OMP_NUM_THREADS=1 QT_QPA_PLATFORM=offscreen "${GENERATOR}" "${OUT}"
  RESULT_VARIABLE drawn)
if(NOT drawn EQUAL 0)
  message(FATAL_ERROR "drawing the pictures failed: ${drawn}")
endif()
file(GLOB fresh RELATIVE "${OUT}" "${OUT}/*.gif")
file(GLOB committed RELATIVE "${ASSETS}" "${ASSETS}/*.gif")
if(NOT fresh STREQUAL committed)
  message(FATAL_ERROR "drawn files ${fresh} differ from committed files ${committed}")
endif()
set(stale "")
foreach(name IN LISTS fresh)
  file(SHA256 "${OUT}/${name}" a)
  file(SHA256 "${ASSETS}/${name}" b)
  if(NOT a STREQUAL b)
    list(APPEND stale "${name}")
  endif()
endforeach()
if(stale)
  message(FATAL_ERROR "these pictures differ from what their sources draw (rerun the pictures target): ${stale}")
endif()
list(LENGTH fresh count)
message(STATUS "all ${count} pictures are current")
