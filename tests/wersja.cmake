# SPDX-License-Identifier: MIT
# The version of CMake's project() is the one place it is written; the
# newest entry of NEWS and of debian/changelog (where debian/ is there: the
# source tarball leaves it out) must name the same, or this says which
# disagrees. Run as cmake -DWERSJA=version -DZRODLA=source -P wersja.cmake.
file(STRINGS ${ZRODLA}/NEWS naglowek LIMIT_COUNT 1)
if(NOT naglowek MATCHES "^Kolbrat ([^ ]+) ")
  message(FATAL_ERROR "NEWS: its first line names no version: ${naglowek}")
endif()
if(NOT CMAKE_MATCH_1 STREQUAL WERSJA)
  message(FATAL_ERROR "NEWS: the newest entry is ${CMAKE_MATCH_1}, the project ${WERSJA}")
endif()
if(EXISTS ${ZRODLA}/debian/changelog)
  file(STRINGS ${ZRODLA}/debian/changelog naglowek LIMIT_COUNT 1)
  if(NOT naglowek MATCHES "^kolbrat \\(([^)-]+)-[^)]+\\)")
    message(FATAL_ERROR "debian/changelog: its first line names no version: ${naglowek}")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL WERSJA)
    message(FATAL_ERROR "debian/changelog: the newest version is ${CMAKE_MATCH_1}, the project ${WERSJA}")
  endif()
endif()
