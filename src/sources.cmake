# The program's sources in their three layers, arrows only downwards. The
# program's build and the fuzz build both take their lists from here.
#
#   model    QtCore and QtGui only: what is on the board and how it is drawn,
#            measured, stored and printed. No widget header can be included.
#   widgets  the controls the window is made of and the Qt implementations
#            of messages, dialogs and outside services.
#   app      the two windows and their handlers, thin glue over the model.
set(pinnwerk_model_sources
  board/board.cpp board/board.h
  board/board_document.cpp board/board_document.h
  board/board_history.cpp board/board_history.h
  board/board_kind.cpp board/board_kind.h
  board/board_state.h
  board/pictures.cpp board/pictures.h
  board/pin_grid.cpp board/pin_grid.h
  lang/captions.cpp lang/captions.h
  lang/menu_texts.cpp lang/menu_texts.h
  measure/area.cpp measure/area.h
  measure/band_geometry.cpp measure/band_geometry.h
  measure/share_picture.cpp measure/share_picture.h
  outside/home_page.cpp outside/home_page.h
  outside/protocol_sheet.cpp outside/protocol_sheet.h
  platform/bitmap_file.cpp platform/bitmap_file.h
  platform/bmp_codec.cpp platform/bmp_codec.h
  platform/canvas.cpp platform/canvas.h
  platform/picture_pool.cpp platform/picture_pool.h
  platform/errors.cpp platform/errors.h
  platform/flood_fill.cpp platform/flood_fill.h
  platform/jpeg_image.cpp platform/jpeg_image.h
  platform/safe_save.cpp platform/safe_save.h
  platform/user_store.cpp platform/user_store.h
  tasks/task_catalogue.cpp tasks/task_catalogue.h
  tasks/text_on_board.cpp tasks/text_on_board.h)

set(pinnwerk_widgets_sources
  outside/outside_services.cpp outside/outside_services.h
  platform/app_style.cpp platform/app_style.h
  platform/banded_style.cpp platform/banded_style.h
  platform/board_image.cpp platform/board_image.h
  platform/dialogs.cpp platform/dialogs.h
  platform/focus_frame.cpp platform/focus_frame.h
  platform/group_box.cpp platform/group_box.h
  platform/handler_guard.cpp platform/handler_guard.h
  platform/messages.cpp platform/messages.h
  platform/push_button.cpp platform/push_button.h
  platform/services.h
  platform/spin_edit.cpp platform/spin_edit.h
  platform/window_font.h
  printing_module/sheet_printing.h
  tasks/text_box.cpp tasks/text_box.h)

set(pinnwerk_app_sources
  app/background_image.cpp app/background_image.h
  app/first_paint_watcher.h
  app/form1.cpp app/form1.h
  app/form1_band_input.cpp
  app/form1_bands.cpp
  app/form1_board_reset.cpp
  app/form1_guide_lines.cpp
  app/form1_highlight.cpp
  app/form1_hint.cpp
  app/form1_home_page.cpp
  app/form1_language.cpp
  app/form1_measure.cpp
  app/form1_own_tasks.cpp
  app/form1_pen.cpp
  app/form1_printing.cpp
  app/form1_snapshots.cpp
  app/form1_solution_check.cpp
  app/form1_startup.cpp
  app/form1_tasks.cpp
  app/form1_text_on_board.cpp
  app/form2.cpp app/form2.h
  app/main_window.cpp app/main_window.h
  app/manual.cpp app/manual.h
  app/window_scale.cpp app/window_scale.h)

# Prefixes each list with a folder, for a build outside src/.
function(pinnwerk_sources_in folder)
  foreach(list pinnwerk_model_sources pinnwerk_widgets_sources pinnwerk_app_sources)
    list(TRANSFORM ${list} PREPEND ${folder}/ OUTPUT_VARIABLE prefixed)
    set(${list} ${prefixed} PARENT_SCOPE)
  endforeach()
endfunction()
