# SPDX-License-Identifier: MIT
# The release's date, from the newest entry of NEWS, the one place it is
# written ("Kolbrat 0.3 "Radar Ozovero", 2026-12-22"): KOLBRAT_DATA_WYDANIA
# as written, and KOLBRAT_CZAS_WYDANIA, its noon in UTC as debian/changelog
# has it, in seconds since 1970, for files that must carry the same time
# wherever they are built.
file(STRINGS ${PROJECT_SOURCE_DIR}/NEWS kolbrat_naglowek LIMIT_COUNT 1 ENCODING UTF-8)
set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${PROJECT_SOURCE_DIR}/NEWS)
if(NOT kolbrat_naglowek MATCHES ", (([0-9]+)-([0-9]+)-([0-9]+))$")
  message(FATAL_ERROR "NEWS: its first line gives no date: ${kolbrat_naglowek}")
endif()
set(KOLBRAT_DATA_WYDANIA ${CMAKE_MATCH_1})
set(kolbrat_rok ${CMAKE_MATCH_2})
set(kolbrat_miesiac ${CMAKE_MATCH_3})
set(kolbrat_dzien ${CMAKE_MATCH_4})
# Days since 1970 of a date of the Gregorian calendar, by its eras of 400
# years that begin on the 1st of March.
string(REGEX REPLACE "^0" "" kolbrat_miesiac ${kolbrat_miesiac})
string(REGEX REPLACE "^0" "" kolbrat_dzien ${kolbrat_dzien})
if(kolbrat_miesiac LESS_EQUAL 2)
  math(EXPR kolbrat_rok "${kolbrat_rok} - 1")
  math(EXPR kolbrat_miesiac "${kolbrat_miesiac} + 9")
else()
  math(EXPR kolbrat_miesiac "${kolbrat_miesiac} - 3")
endif()
math(EXPR kolbrat_era "${kolbrat_rok} / 400")
math(EXPR kolbrat_rok_ery "${kolbrat_rok} - ${kolbrat_era} * 400")
math(EXPR kolbrat_dzien_roku "(153 * ${kolbrat_miesiac} + 2) / 5 + ${kolbrat_dzien} - 1")
math(EXPR kolbrat_dni "${kolbrat_era} * 146097 + ${kolbrat_rok_ery} * 365 + ${kolbrat_rok_ery} / 4 - ${kolbrat_rok_ery} / 100 + ${kolbrat_dzien_roku} - 719468")
math(EXPR KOLBRAT_CZAS_WYDANIA "${kolbrat_dni} * 86400 + 43200")
