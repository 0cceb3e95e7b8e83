# SPDX-License-Identifier: MIT
# The web page, put together in one folder that any static server can
# serve: the page, its scripts and styles from web/, the game's .js and
# .wasm, the icons drawn from data/kolbrat.svg, the service worker that
# keeps it all offline, and a gzip copy of every text file and of the wasm
# beside it. The folder is build-web in the source tree, not in the
# preset's build-wasm, so that it is the site and nothing else: the folder
# a player serves (the README's http.server), the release zips and the
# benchmark measures, without the build's own files beside it.
set(KOLBRAT_STRONA ${PROJECT_SOURCE_DIR}/build-web CACHE PATH "Where the web page is put together")
find_program(KOLBRAT_GZIP gzip REQUIRED)
set_target_properties(kolbrat PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KOLBRAT_STRONA})

# kolbrat_kopiuj(SOURCE NAME LIST): the site's NAME is a copy of SOURCE,
# made again whenever SOURCE changes, and one of the files in LIST.
set(KOLBRAT_PLIKI_STRONY kolbrat.js kolbrat.wasm)
function(kolbrat_kopiuj zrodlo nazwa lista)
  add_custom_command(OUTPUT ${KOLBRAT_STRONA}/${nazwa}
    COMMAND ${CMAKE_COMMAND} -E copy ${zrodlo} ${KOLBRAT_STRONA}/${nazwa}
    DEPENDS ${zrodlo} VERBATIM)
  set(${lista} ${${lista}} ${nazwa} PARENT_SCOPE)
endfunction()
foreach(plik index.html style.css manifest.webmanifest konsola.js widok.js edytor.js klawiatura.js offline.js)
  kolbrat_kopiuj(${PROJECT_SOURCE_DIR}/web/${plik} ${plik} KOLBRAT_PLIKI_STRONY)
endforeach()

# The icons: the page's own and those of the manifest, the maskable one on
# a square of black, for the launcher cuts its own shape out of it. The
# service worker keeps them once the browser asks for them.
set(KOLBRAT_IKONY_STRONY "")
kolbrat_kopiuj(${KOLBRAT_IKONA} kolbrat.svg KOLBRAT_IKONY_STRONY)
foreach(ikona "ikona-192.png;192;none" "ikona-512.png;512;none" "ikona-maskowalna-512.png;512;#000000")
  list(GET ikona 0 nazwa)
  list(GET ikona 1 bok)
  list(GET ikona 2 tlo)
  kolbrat_ikona(${KOLBRAT_STRONA}/${nazwa} ${bok} ${tlo})
  list(APPEND KOLBRAT_IKONY_STRONY ${nazwa})
endforeach()

set(KOLBRAT_STRONA_PLIKI ${KOLBRAT_PLIKI_STRONY} ${KOLBRAT_IKONY_STRONY})
list(TRANSFORM KOLBRAT_STRONA_PLIKI PREPEND ${KOLBRAT_STRONA}/)
list(JOIN KOLBRAT_PLIKI_STRONY "|" pliki)
list(JOIN KOLBRAT_IKONY_STRONY "|" ikony)
add_custom_command(OUTPUT ${KOLBRAT_STRONA}/sw.js
  COMMAND ${CMAKE_COMMAND} -DSTRONA=${KOLBRAT_STRONA} -DSZABLON=${PROJECT_SOURCE_DIR}/web/sw.js
    -DPLIKI=${pliki} -DIKONY=${ikony} -P ${PROJECT_SOURCE_DIR}/cmake/pamiec_strony.cmake
  DEPENDS ${PROJECT_SOURCE_DIR}/web/sw.js ${PROJECT_SOURCE_DIR}/cmake/pamiec_strony.cmake
    ${KOLBRAT_STRONA_PLIKI} kolbrat
  VERBATIM)

# Precompressed copies for servers that hand them out as they are (nginx's
# gzip_static, for one); -n keeps them the same from build to build.
set(KOLBRAT_SPAKOWANE "")
foreach(plik IN LISTS KOLBRAT_STRONA_PLIKI ITEMS ${KOLBRAT_STRONA}/sw.js)
  if(NOT plik MATCHES "\\.png$")
    add_custom_command(OUTPUT ${plik}.gz
      COMMAND ${KOLBRAT_GZIP} -9 -n -k -f ${plik}
      DEPENDS ${plik} VERBATIM)
    list(APPEND KOLBRAT_SPAKOWANE ${plik}.gz)
  endif()
endforeach()
add_custom_target(strona ALL DEPENDS ${KOLBRAT_STRONA_PLIKI} ${KOLBRAT_STRONA}/sw.js ${KOLBRAT_SPAKOWANE})
