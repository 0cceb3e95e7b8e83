# SPDX-License-Identifier: MIT
# The version of CMake's project() is the one place it is written; the
# newest entry of NEWS and of debian/changelog (where debian/ is there: the
# source tarball leaves it out) must name the same, or this says which
# disagrees. Run as cmake -DWERSJA=version -DZRODLA=source -P wersja.cmake.

# sprawdz(FILE REGEX): the version that REGEX takes from FILE's first line.
function(sprawdz plik wzorzec)
  file(STRINGS ${ZRODLA}/${plik} naglowek LIMIT_COUNT 1)
  if(NOT naglowek MATCHES "${wzorzec}")
    message(FATAL_ERROR "${plik}: its first line names no version: ${naglowek}")
  elseif(NOT CMAKE_MATCH_1 STREQUAL WERSJA)
    message(FATAL_ERROR "${plik}: the newest version is ${CMAKE_MATCH_1}, the project's ${WERSJA}")
  endif()
endfunction()

sprawdz(NEWS "^Kolbrat ([^ ]+) ")
if(EXISTS ${ZRODLA}/debian/changelog)
  sprawdz(debian/changelog "^kolbrat \\(([^)-]+)-[^)]+\\)")
endif()
