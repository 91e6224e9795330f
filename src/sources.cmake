# SPDX-License-Identifier: GPL-3.0-or-later
# The program's sources in their three layers, arrows only downwards. The
# program's build and the fuzz build both take their lists from here.
#
#   model    QtCore and QtGui only: what is on the board and how it is drawn,
#            measured, stored and printed. No widget header can be included.
#   widgets  the controls the window is made of and the Qt implementations
#            of messages, dialogs and outside services.
#   app      the two windows and their handlers, thin glue over the model.
set(pinnwerk_model_sources
  # model/
  model/errors.cpp model/errors.h
  model/exact_numbers.cpp model/exact_numbers.h
  # model/board/
  model/board/board.cpp model/board/board.h
  model/board/board_document.cpp model/board/board_document.h
  model/board/board_history.cpp model/board/board_history.h
  model/board/board_kind.cpp model/board/board_kind.h
  model/board/board_state.h
  model/board/pictures.cpp model/board/pictures.h
  model/board/pin_grid.cpp model/board/pin_grid.h
  # model/image/
  model/image/bitmap_file.cpp model/image/bitmap_file.h
  model/image/bmp_codec.cpp model/image/bmp_codec.h
  model/image/canvas.cpp model/image/canvas.h
  model/image/flood_fill.cpp model/image/flood_fill.h
  model/image/jpeg_image.cpp model/image/jpeg_image.h
  model/image/picture_pool.cpp model/image/picture_pool.h
  model/image/safe_save.cpp model/image/safe_save.h
  # model/measure/
  model/measure/area.cpp model/measure/area.h
  model/measure/band_geometry.cpp model/measure/band_geometry.h
  model/measure/shape_congruence.cpp model/measure/shape_congruence.h
  model/measure/shape_edit.cpp model/measure/shape_edit.h
  model/measure/shape_marks.cpp model/measure/shape_marks.h
  model/measure/shape_pins.cpp model/measure/shape_pins.h
  model/measure/shape_plane.cpp model/measure/shape_plane.h
  model/measure/shape_properties.cpp model/measure/shape_properties.h
  model/measure/shape_report.cpp model/measure/shape_report.h
  model/measure/shape_transform.cpp model/measure/shape_transform.h
  model/measure/share_picture.cpp model/measure/share_picture.h
  # model/sheet/
  model/sheet/home_page.cpp model/sheet/home_page.h
  model/sheet/protocol_sheet.cpp model/sheet/protocol_sheet.h
  # model/tasks/
  model/tasks/own_task_file.cpp model/tasks/own_task_file.h
  model/tasks/task_catalogue.cpp model/tasks/task_catalogue.h
  model/tasks/task_series.cpp model/tasks/task_series.h
  model/tasks/task_target.cpp model/tasks/task_target.h
  model/tasks/text_on_board.cpp model/tasks/text_on_board.h
  # model/texts/
  model/texts/captions.cpp model/texts/captions.h
  model/texts/catalogue.cpp model/texts/catalogue.h
  model/texts/language.cpp model/texts/language.h
  model/texts/menu_texts.cpp model/texts/menu_texts.h
  model/texts/user_store.cpp model/texts/user_store.h)

set(pinnwerk_widgets_sources
  # widgets/
  widgets/app_style.cpp widgets/app_style.h
  widgets/banded_style.cpp widgets/banded_style.h
  widgets/board_image.cpp widgets/board_image.h
  widgets/scaled_board.cpp widgets/scaled_board.h
  widgets/results_panel.cpp widgets/results_panel.h
  widgets/dialogs.cpp widgets/dialogs.h
  widgets/focus_frame.cpp widgets/focus_frame.h
  widgets/group_box.cpp widgets/group_box.h
  widgets/handler_guard.cpp widgets/handler_guard.h
  widgets/messages.cpp widgets/messages.h
  widgets/mirrored_places.cpp widgets/mirrored_places.h
  widgets/outside_services.cpp widgets/outside_services.h
  widgets/push_button.cpp widgets/push_button.h
  widgets/services.h
  widgets/spin_edit.cpp widgets/spin_edit.h
  widgets/text_box.cpp widgets/text_box.h
  widgets/window_font.h
  # widgets/printing/
  widgets/printing/sheet_printing.h)

set(pinnwerk_app_sources
  # app/
  app/background_image.cpp app/background_image.h
  app/command_line.cpp app/command_line.h
  app/first_paint_watcher.h
  app/main_window.cpp app/main_window.h
  app/manual.cpp app/manual.h
  app/menu_host.h
  app/own_tasks_window.cpp app/own_tasks_window.h
  app/pinboard_panel.cpp app/pinboard_panel.h
  app/pinboard_panel_band_input.cpp
  app/pinboard_panel_bands.cpp
  app/pinboard_panel_board_reset.cpp
  app/pinboard_panel_guide_lines.cpp
  app/pinboard_panel_highlight.cpp
  app/pinboard_panel_hint.cpp
  app/pinboard_panel_home_page.cpp
  app/pinboard_panel_language.cpp
  app/pinboard_panel_measure.cpp
  app/pinboard_panel_menus.cpp
  app/pinboard_panel_own_tasks.cpp
  app/pinboard_panel_pen.cpp
  app/pinboard_panel_printing.cpp
  app/pinboard_panel_snapshots.cpp
  app/pinboard_panel_solution_check.cpp
  app/pinboard_panel_startup.cpp
  app/pinboard_panel_tasks.cpp
  app/pinboard_panel_text_on_board.cpp
  app/pinboard_panel_ui.cpp app/pinboard_panel_ui.h
  app/window_scale.cpp app/window_scale.h
  # app/tools/
  app/tools/band_draw_tool.cpp app/tools/band_draw_tool.h
  app/tools/band_edit_tool.cpp app/tools/band_edit_tool.h
  app/tools/tool_host.h)

# Prefixes each list with a folder, for a build outside src/.
function(pinnwerk_sources_in folder)
  foreach(list pinnwerk_model_sources pinnwerk_widgets_sources pinnwerk_app_sources)
    list(TRANSFORM ${list} PREPEND ${folder}/ OUTPUT_VARIABLE prefixed)
    set(${list} ${prefixed} PARENT_SCOPE)
  endforeach()
endfunction()
