# The pictures the program carries, built into a target as Qt resources.
# Stored uncompressed: the program reads them in place at start-up.
function(pinnwerk_add_pictures target)
  set(dir ${CMAKE_CURRENT_FUNCTION_LIST_DIR})
  qt_add_resources(${target} pictures
    PREFIX /pictures
    OPTIONS --no-compress
    BASE ${dir}
    FILES
      ${dir}/background.jpg
      ${dir}/icon32.bmp
      ${dir}/protocol_board.png)
  # The board photograph is shown from where it lies, which needs its
  # pixels on a whole-pixel boundary: alone in its resource data, their
  # place follows from the file alone.
  qt_add_resources(${target} photograph
    PREFIX /pictures
    OPTIONS --no-compress
    BASE ${dir}
    FILES
      ${dir}/feld.bmp)
endfunction()
