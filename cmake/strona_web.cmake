# SPDX-License-Identifier: MIT
# The web page, put together in one folder that any static server can
# serve: the page, its scripts and styles from web/, the game's .js and
# .wasm, the icons drawn from data/kolbrat.svg, the service worker that
# keeps it all offline, and a gzip copy of every text file and of the wasm
# beside it. The folder is strona in the build folder, a folder of its
# own, so that it is the site and nothing else: the folder a player serves
# (the README's http.server), the release zips and the benchmark measures,
# without the build's own files in it. It is not in the source tree, where
# a second build folder would silently put its site over the first's.
set(KOLBRAT_STRONA ${PROJECT_BINARY_DIR}/strona CACHE PATH "Where the web page is put together")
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
foreach(plik manifest.webmanifest style.css strona.js konsola.js cp852.js znaczniki.js widok.js edytor.js klawiatura.js offline.js)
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
set(KOLBRAT_SPAKOWANE index.html sw.js ${KOLBRAT_PLIKI_STRONY} ${KOLBRAT_IKONY_STRONY})
list(FILTER KOLBRAT_SPAKOWANE EXCLUDE REGEX "\\.png$")
list(TRANSFORM KOLBRAT_SPAKOWANE PREPEND ${KOLBRAT_STRONA}/)
list(TRANSFORM KOLBRAT_SPAKOWANE APPEND .gz)

# The site sealed as one release (cmake/pamiec_strony.cmake): the page and
# the service worker written with the digests of its files, and the gzip
# copies. The tests seal a release of their own with the same script, the
# folder being all it is told.
set(KOLBRAT_PIECZEC ${PROJECT_BINARY_DIR}/pieczec_strony.cmake)
file(CONFIGURE OUTPUT ${KOLBRAT_PIECZEC} @ONLY CONTENT [[
# Written by the build: seals the site in the folder STRONA (-DSTRONA=...).
set(SZABLONY "@PROJECT_SOURCE_DIR@/web")
set(PLIKI "@KOLBRAT_PLIKI_STRONY@")
set(IKONY "@KOLBRAT_IKONY_STRONY@")
set(GZIP "@KOLBRAT_GZIP@")
set(NODE "@CMAKE_CROSSCOMPILING_EMULATOR@")
include("@PROJECT_SOURCE_DIR@/cmake/pamiec_strony.cmake")
]])
set(KOLBRAT_NGINX ${PROJECT_BINARY_DIR}/nginx.conf)
add_custom_command(OUTPUT ${KOLBRAT_STRONA}/index.html ${KOLBRAT_STRONA}/sw.js ${KOLBRAT_SPAKOWANE} ${KOLBRAT_NGINX}
  COMMAND ${CMAKE_COMMAND} -DSTRONA=${KOLBRAT_STRONA} -DNGINX=${KOLBRAT_NGINX} -P ${KOLBRAT_PIECZEC}
  DEPENDS ${PROJECT_SOURCE_DIR}/web/index.html ${PROJECT_SOURCE_DIR}/web/sw.js ${PROJECT_SOURCE_DIR}/web/style.css
    ${PROJECT_SOURCE_DIR}/web/nginx.conf
    ${PROJECT_SOURCE_DIR}/cmake/pamiec_strony.cmake ${PROJECT_SOURCE_DIR}/cmake/pierwszy_ekran.mjs ${KOLBRAT_PIECZEC} ${KOLBRAT_STRONA_PLIKI} kolbrat
  VERBATIM)
add_custom_target(strona ALL DEPENDS ${KOLBRAT_STRONA}/index.html ${KOLBRAT_STRONA}/sw.js ${KOLBRAT_SPAKOWANE}
  ${KOLBRAT_NGINX})
