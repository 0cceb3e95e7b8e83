# SPDX-License-Identifier: MIT
# Writes the site's service worker from its template: the cache is named by
# a digest of every file it keeps, so that any change to the site gives a
# new name. Run as cmake -DSTRONA=folder -DSZABLON=web/sw.js
# -DPLIKI=a|b|... -P pamiec_strony.cmake.
string(REPLACE "|" ";" pliki "${PLIKI}")
set(skroty "")
set(lista "[\n  \"./\"")
foreach(plik IN LISTS pliki)
  file(SHA256 ${STRONA}/${plik} skrot)
  string(APPEND skroty "${skrot}  ${plik}\n")
  string(APPEND lista ",\n  \"${plik}\"")
endforeach()
string(APPEND lista "\n]")
string(SHA256 skrot "${skroty}")
string(SUBSTRING ${skrot} 0 16 KOLBRAT_SKROT)
set(KOLBRAT_PLIKI "${lista}")
configure_file(${SZABLON} ${STRONA}/sw.js @ONLY)
