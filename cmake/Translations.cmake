# SPDX-License-Identifier: GPL-3.0-or-later
# The program's texts are written in Slovak; translations/velmorat_<language>.ts are the Qt
# Linguist catalogues of the other languages. The build turns them into .qm files embedded in
# the program (":/i18n/velmorat_en.qm", platform/CMakeLists.txt). Developers bring them up to
# date with the sources by hand, never at a normal build:
#   cmake --build build-dev --target velmorat_update_translations
set(VELMORAT_TS_FILES ${PROJECT_SOURCE_DIR}/translations/velmorat_en.ts)

# What lupdate collects: tr() and QCoreApplication::translate in the Qt layers, and the Qt-free
# layers' texts marked VELMORAT_TRANSLATE_NOOP(context, text) (platform/text/Translatable.h),
# read as QT_TRANSLATE_NOOP.
set(VELMORAT_LUPDATE_OPTIONS -I . -locations relative -source-language sk_SK -extensions cpp,h
  -tr-function-alias QT_TRANSLATE_NOOP+=VELMORAT_TRANSLATE_NOOP)
set(VELMORAT_TRANSLATED_FOLDERS model platform charts sweep specfun app)

add_custom_target(velmorat_update_translations
  COMMAND Qt6::lupdate ${VELMORAT_LUPDATE_OPTIONS} ${VELMORAT_TRANSLATED_FOLDERS}
    -ts ${VELMORAT_TS_FILES}
  WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
  COMMENT "Collecting the program's texts into translations/*.ts"
  VERBATIM)
