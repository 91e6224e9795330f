# SPDX-License-Identifier: GPL-3.0-or-later
# The catalogues, one per language; German is the language of the sources.
set(pinnwerk_ts_files
  ${CMAKE_CURRENT_LIST_DIR}/pinnwerk_en.ts
  ${CMAKE_CURRENT_LIST_DIR}/pinnwerk_sv.ts
  ${CMAKE_CURRENT_LIST_DIR}/pinnwerk_eo.ts
  ${CMAKE_CURRENT_LIST_DIR}/pinnwerk_tr.ts
  ${CMAKE_CURRENT_LIST_DIR}/pinnwerk_uk.ts
  ${CMAKE_CURRENT_LIST_DIR}/pinnwerk_ar.ts)
