# SPDX-License-Identifier: MIT
# The version of CMake's project() is the one place it is written; the
# newest entry of NEWS and of debian/changelog (where debian/ is there: the
# source tarball leaves it out) must name the same, or this says which
# disagrees. The two entries must be of one day too, NEWS's giving the
# release its time. Run as cmake -DWERSJA=version -DZRODLA=source -P wersja.cmake.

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

# The day of debian/changelog's newest entry, from its trailer line
# (" -- Name <address>  Tue, 22 Dec 2026 12:00:00 +0000"), as NEWS writes it.
if(EXISTS ${ZRODLA}/debian/changelog)
  file(STRINGS ${ZRODLA}/NEWS naglowek LIMIT_COUNT 1 ENCODING UTF-8)
  string(REGEX MATCH "[0-9]+-[0-9]+-[0-9]+$" dzien_news "${naglowek}")
  file(STRINGS ${ZRODLA}/debian/changelog podpis REGEX "^ -- " LIMIT_COUNT 1)
  if(NOT podpis MATCHES ">  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9]+) ")
    message(FATAL_ERROR "debian/changelog: its newest entry has no date: ${podpis}")
  endif()
  set(dzien ${CMAKE_MATCH_1})
  set(rok ${CMAKE_MATCH_3})
  set(miesiace Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
  list(FIND miesiace ${CMAKE_MATCH_2} miesiac)
  math(EXPR miesiac "${miesiac} + 1")
  string(LENGTH "${dzien}" dlugosc)
  if(dlugosc EQUAL 1)
    set(dzien 0${dzien})
  endif()
  if(miesiac LESS 10)
    set(miesiac 0${miesiac})
  endif()
  if(NOT "${rok}-${miesiac}-${dzien}" STREQUAL dzien_news)
    message(FATAL_ERROR "debian/changelog: the newest entry is of ${rok}-${miesiac}-${dzien}, NEWS's of ${dzien_news}")
  endif()
endif()
