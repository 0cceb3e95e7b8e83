# SPDX-License-Identifier: MIT
# Writes the site's service worker from its template: the cache is named by
# a digest of every file of the site, so that any change to it gives a new
# name, and the worker keeps the files the game needs (PLIKI) from the
# start, the rest (IKONY) once the browser asks for them. Run as cmake
# -DSTRONA=folder -DSZABLON=web/sw.js -DPLIKI=a|b|... -DIKONY=c|d|...
# -P pamiec_strony.cmake.
string(REPLACE "|" ";" pliki "${PLIKI}")
string(REPLACE "|" ";" ikony "${IKONY}")
set(skroty "")
set(lista "[\n  \"./\"")
foreach(plik IN LISTS pliki ikony)
  file(SHA256 ${STRONA}/${plik} skrot)
  string(APPEND skroty "${skrot}  ${plik}\n")
endforeach()
foreach(plik IN LISTS pliki)
  string(APPEND lista ",\n  \"${plik}\"")
endforeach()
string(APPEND lista "\n]")
string(SHA256 skrot "${skroty}")
string(SUBSTRING ${skrot} 0 16 KOLBRAT_SKROT)
set(KOLBRAT_PLIKI "${lista}")
configure_file(${SZABLON} ${STRONA}/sw.js @ONLY)
