# SPDX-License-Identifier: GPL-3.0-or-later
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

  # The pictures of the other boards: PNG files, decoded only when their
  # board is first chosen, so that they cost the start nothing.
  qt_add_resources(${target} boards
    PREFIX /pictures
    OPTIONS --no-compress
    BASE ${dir}
    FILES
      ${dir}/boards/board_3x3.png
      ${dir}/boards/board_4x4.png
      ${dir}/boards/board_6x6.png
      ${dir}/boards/board_7x7.png
      ${dir}/boards/board_8x8.png
      ${dir}/boards/board_9x9.png
      ${dir}/boards/board_10x10.png
      ${dir}/boards/board_11x11.png
      ${dir}/boards/board_isometric.png
      ${dir}/boards/board_circle.png)

  # The board's first snapshot, taken at every start, is the photograph with
  # a white column beside it; made from the photograph at build time and
  # carried ready to show, it costs the start nothing.
  add_executable(pinnwerk_start_snapshot ${dir}/tools/start_snapshot.cpp
    ${dir}/../src/model/image/bmp_codec.cpp)
  target_include_directories(pinnwerk_start_snapshot PRIVATE ${dir}/../src)
  set_target_properties(pinnwerk_start_snapshot PROPERTIES AUTOMOC OFF)
  set(made ${CMAKE_CURRENT_BINARY_DIR}/pictures)
  add_custom_command(
    OUTPUT ${made}/start_snapshot.bmp
    COMMAND ${CMAKE_COMMAND} -E make_directory ${made}
    COMMAND pinnwerk_start_snapshot ${dir}/feld.bmp ${made}/start_snapshot.bmp
    DEPENDS pinnwerk_start_snapshot ${dir}/feld.bmp
    COMMENT "Making the board's start snapshot"
    VERBATIM)
  qt_add_resources(${target} start_snapshot
    PREFIX /pictures
    OPTIONS --no-compress
    BASE ${made}
    FILES
      ${made}/start_snapshot.bmp)
endfunction()
