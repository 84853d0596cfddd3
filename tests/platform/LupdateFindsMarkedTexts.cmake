# SPDX-License-Identifier: GPL-3.0-or-later
# Runs lupdate with the options of velmorat_update_translations over a scratch tree holding a
# model text marked VELMORAT_TRANSLATE_NOOP (at namespace scope, in a function, in a struct)
# and a platform text given to QCoreApplication::translate; fails unless every text is found
# under its own context. Run as
#   cmake -DLUPDATE=<lupdate> -DOPTIONS=<options, separated by |> -DWORK=<scratch> -P …
cmake_policy(VERSION 3.25)
string(REPLACE "|" ";" options "${OPTIONS}")
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK}/model ${WORK}/platform)
file(WRITE ${WORK}/model/Sample.cpp [=[
#include "platform/text/Translatable.h"
namespace model {
namespace {
const char* const Missing = VELMORAT_TRANSLATE_NOOP("model", "V políčku nie je číslo.");
}
const char* Warning() { return VELMORAT_TRANSLATE_NOOP("model", "Obvod špirály leží mimo."); }
struct TCheck {
  const char* Text() const { return VELMORAT_TRANSLATE_NOOP("model", "Počet závitov chýba."); }
};
}  // namespace model
]=])
file(WRITE ${WORK}/platform/Sample.cpp [=[
#include <QCoreApplication>
QString Failed() { return QCoreApplication::translate("platform", "Obrázok sa nepodarilo uložiť."); }
]=])
execute_process(COMMAND ${LUPDATE} ${options} model platform -ts ${WORK}/check_en.ts
  WORKING_DIRECTORY ${WORK} RESULT_VARIABLE rc OUTPUT_VARIABLE out ERROR_VARIABLE out)
if(NOT rc EQUAL 0)
  message(FATAL_ERROR "lupdate failed (${rc}):\n${out}")
endif()
file(READ ${WORK}/check_en.ts ts)
set(problems "")
foreach(expected
    "<name>model</name>"
    "<source>V políčku nie je číslo.</source>"
    "<source>Obvod špirály leží mimo.</source>"
    "<source>Počet závitov chýba.</source>"
    "<name>platform</name>"
    "<source>Obrázok sa nepodarilo uložiť.</source>"
    "sourcelanguage=\"sk_SK\"")
  string(FIND "${ts}" "${expected}" at)
  if(at EQUAL -1)
    string(APPEND problems "  ${expected}\n")
  endif()
endforeach()
# Every model text under "model", none under a class's or namespace's name.
string(REGEX MATCHALL "<name>[^<]*</name>" contexts "${ts}")
list(REMOVE_DUPLICATES contexts)
list(SORT contexts)
if(NOT contexts STREQUAL "<name>model</name>;<name>platform</name>")
  string(APPEND problems "  contexts: ${contexts}\n")
endif()
if(problems)
  message(FATAL_ERROR "lupdate did not find:\n${problems}in:\n${ts}")
endif()
