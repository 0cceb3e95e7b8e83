# SPDX-License-Identifier: MIT
# The web page, put together in one folder that any static server can
# serve: the page and its script and styles from web/, the terminal's files
# from xterm.js as npm installs it in web/, the game's .js and .wasm, the
# icons drawn from data/kolbrat.svg, the service worker that keeps it all
# offline, and a gzip copy of every text file and of the wasm beside it.
set(KOLBRAT_STRONA ${PROJECT_SOURCE_DIR}/build-web CACHE PATH "Where the web page is put together")
set(KOLBRAT_XTERM ${PROJECT_SOURCE_DIR}/web/node_modules/@xterm/xterm CACHE PATH "xterm.js, as npm ci in web/ installs it")
if(NOT EXISTS ${KOLBRAT_XTERM}/lib/xterm.js)
  message(FATAL_ERROR "xterm.js is missing in ${KOLBRAT_XTERM}: run npm ci in web/ (tools/dev.sh web does)")
endif()
find_program(KOLBRAT_GZIP gzip REQUIRED)
set_target_properties(kolbrat PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KOLBRAT_STRONA})

# kolbrat_kopiuj(SOURCE NAME): the site's NAME is a copy of SOURCE, made
# again whenever SOURCE changes.
set(KOLBRAT_PLIKI_STRONY kolbrat.js kolbrat.wasm)
function(kolbrat_kopiuj zrodlo nazwa)
  add_custom_command(OUTPUT ${KOLBRAT_STRONA}/${nazwa}
    COMMAND ${CMAKE_COMMAND} -E copy ${zrodlo} ${KOLBRAT_STRONA}/${nazwa}
    DEPENDS ${zrodlo} VERBATIM)
  set(KOLBRAT_PLIKI_STRONY ${KOLBRAT_PLIKI_STRONY} ${nazwa} PARENT_SCOPE)
endfunction()
foreach(plik index.html terminal.js style.css manifest.webmanifest)
  kolbrat_kopiuj(${PROJECT_SOURCE_DIR}/web/${plik} ${plik})
endforeach()
kolbrat_kopiuj(${KOLBRAT_IKONA} kolbrat.svg)
kolbrat_kopiuj(${KOLBRAT_XTERM}/lib/xterm.js xterm.js)
kolbrat_kopiuj(${KOLBRAT_XTERM}/css/xterm.css xterm.css)
kolbrat_kopiuj(${KOLBRAT_XTERM}/LICENSE xterm.LICENSE)

# The icons of the manifest; the maskable one on a square of black, for
# the launcher cuts its own shape out of it.
foreach(ikona "ikona-192.png;192;none" "ikona-512.png;512;none" "ikona-maskowalna-512.png;512;#000000")
  list(GET ikona 0 nazwa)
  list(GET ikona 1 bok)
  list(GET ikona 2 tlo)
  kolbrat_ikona(${KOLBRAT_STRONA}/${nazwa} ${bok} ${tlo})
  list(APPEND KOLBRAT_PLIKI_STRONY ${nazwa})
endforeach()

list(TRANSFORM KOLBRAT_PLIKI_STRONY PREPEND ${KOLBRAT_STRONA}/ OUTPUT_VARIABLE KOLBRAT_STRONA_PLIKI)
list(JOIN KOLBRAT_PLIKI_STRONY "|" pliki)
add_custom_command(OUTPUT ${KOLBRAT_STRONA}/sw.js
  COMMAND ${CMAKE_COMMAND} -DSTRONA=${KOLBRAT_STRONA} -DSZABLON=${PROJECT_SOURCE_DIR}/web/sw.js
    -DPLIKI=${pliki} -P ${PROJECT_SOURCE_DIR}/cmake/pamiec_strony.cmake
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
