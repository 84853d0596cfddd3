# SPDX-License-Identifier: GPL-3.0-or-later
cmake_policy(VERSION 3.25)
# Fails when a source includes a header of a layer above its own, or reaches another folder
# with "../" (which would hide where it points). Run as
#   cmake -DROOT=<source folder> -P CheckLayers.cmake
# Layers, lowest first: the number texts (platform/text), the model, the rest of the platform,
# the charts, then sweep and specfun (side by side), the application.
set(layers platform/text model platform charts sweep specfun app)
set(rank_platform/text 0)
set(rank_model 1)
set(rank_platform 2)
set(rank_charts 3)
set(rank_sweep 4)
set(rank_specfun 4)
set(rank_app 5)

# The layer a path inside the tree belongs to ("platform/text/NumberText.h" → platform/text).
function(layer_of path out)
  if(path MATCHES "^platform/text/")
    set(${out} "platform/text" PARENT_SCOPE)
  elseif(path MATCHES "^([a-z]+)/")
    set(${out} "${CMAKE_MATCH_1}" PARENT_SCOPE)
  else()
    set(${out} "" PARENT_SCOPE)
  endif()
endfunction()

set(problems "")
file(GLOB_RECURSE files RELATIVE ${ROOT} ${ROOT}/platform/*.h ${ROOT}/platform/*.cpp
  ${ROOT}/model/*.h ${ROOT}/model/*.cpp ${ROOT}/charts/*.h ${ROOT}/charts/*.cpp
  ${ROOT}/sweep/*.h ${ROOT}/sweep/*.cpp ${ROOT}/specfun/*.h ${ROOT}/specfun/*.cpp
  ${ROOT}/app/*.h ${ROOT}/app/*.cpp)
foreach(rel ${files})
  layer_of("${rel}" layer)
  file(STRINGS ${ROOT}/${rel} includes REGEX "^[ \t]*#[ \t]*include[ \t]*\"")
  foreach(line ${includes})
    string(REGEX REPLACE "^[ \t]*#[ \t]*include[ \t]*\"([^\"]+)\".*" "\\1" header "${line}")
    if(header MATCHES "\\.\\./" OR header MATCHES "^\\.\\.")
      string(APPEND problems "  ${rel}: ${line} (name the folder from the top)\n")
      continue()
    endif()
    layer_of("${header}" target)
    if(target STREQUAL "" OR NOT DEFINED rank_${target} OR target STREQUAL layer)
      continue()
    endif()
    # A layer reaches down only; sweep and specfun do not reach into each other.
    if(NOT rank_${target} LESS rank_${layer})
      string(APPEND problems "  ${rel}: ${line}\n")
    endif()
  endforeach()
  # The model and the number texts know no Qt.
  if(layer STREQUAL "model" OR layer STREQUAL "platform/text")
    file(STRINGS ${ROOT}/${rel} qt REGEX "^#include <Q")
    if(qt)
      string(APPEND problems "  ${rel}: Qt below the platform\n")
    endif()
  endif()
endforeach()
if(problems)
  message(FATAL_ERROR "Includes that point up the layers:\n${problems}")
endif()
