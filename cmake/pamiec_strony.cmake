# SPDX-License-Identifier: MIT
# Seals the site in the folder STRONA as one release: index.html written
# from its template in SZABLONY with the game's first screen, as the game
# itself writes it (pierwszy_ekran.mjs, run by NODE), and the digest of each
# file it loads, so that the browser runs no file but this release's; the service worker
# written from its template with the digest of every file the game needs
# (PLIKI, index.html besides), which it keeps from the start, and a cache
# named by a digest of every file of the site, so that any change to it
# gives a new name; the icons (IKONY) it keeps once the browser asks for
# them. Then a gzip copy, made by GZIP, beside every file but the PNGs.
# The page's style (SZABLONY/style.css) is written in, and named by its
# digest in the page's security policy, and in the nginx.conf written from
# its template to NGINX, if given.
# Run as cmake -DSTRONA=folder -DSZABLONY=web -DPLIKI=a;b -DIKONY=c;d
# -DGZIP=gzip -DNODE=node [-DNGINX=file] -P pamiec_strony.cmake, or through the build's own
# pieczec_strony.cmake, which sets all but STRONA.

cmake_minimum_required(VERSION 3.25)

# skrot_sri(FILE VAR): the file's digest as Subresource Integrity writes
# it, "sha256-" and the digest's base64.
function(skrot_sri plik wynik)
  file(SHA256 ${plik} hex)
  sri_z_hex(${hex} sri)
  set(${wynik} ${sri} PARENT_SCOPE)
endfunction()

# sri_z_hex(HEX VAR): a SHA-256 digest in hex as Subresource Integrity and
# a security policy write it.
function(sri_z_hex hex wynik)
  set(alfabet "ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz0123456789+/")
  # 32 bytes: ten groups of three and two bytes more, made a group by a
  # zero byte, whose last character is the padding's.
  string(APPEND hex "00")
  set(base64 "")
  foreach(poczatek RANGE 0 60 6)
    string(SUBSTRING ${hex} ${poczatek} 6 grupa)
    math(EXPR grupa "0x${grupa}")
    foreach(przesuniecie 18 12 6 0)
      math(EXPR indeks "(${grupa} >> ${przesuniecie}) & 63")
      string(SUBSTRING ${alfabet} ${indeks} 1 znak)
      string(APPEND base64 ${znak})
    endforeach()
  endforeach()
  string(SUBSTRING ${base64} 0 43 base64)
  set(${wynik} "sha256-${base64}=" PARENT_SCOPE)
endfunction()

# Every file the page loads is named for its release ("konsola.js?v=..."),
# so that no cache between, the browser's own neither, can hand one
# release's file to another's page: the release's tag, a digest of all the
# files, is put after each quoted name of a file of the site in the page and
# in its own scripts, in place of any tag a name had. The manifest stays as
# it is named: the browser knows an installed app by it.
set(WERSJONOWANE ${PLIKI})
list(REMOVE_ITEM WERSJONOWANE manifest.webmanifest)
set(SKRYPTY_STRONY ${PLIKI})
list(FILTER SKRYPTY_STRONY INCLUDE REGEX "\\.js$")
list(REMOVE_ITEM SKRYPTY_STRONY kolbrat.js)

# z_wydaniem(TEXT VAR TAG): TEXT with each quoted name of WERSJONOWANE
# tagged with TAG, or with no tag if TAG is empty.
function(z_wydaniem tekst wynik wydanie)
  foreach(nazwa IN LISTS WERSJONOWANE)
    string(REPLACE "." "\\." wzor "${nazwa}")
    if(wydanie STREQUAL "")
      set(nowa "${nazwa}")
    else()
      set(nowa "${nazwa}?v=${wydanie}")
    endif()
    string(REGEX REPLACE "\"(\\./|)${wzor}(\\?v=[0-9a-f]+|)\"" "\"\\1${nowa}\"" tekst "${tekst}")
  endforeach()
  set(${wynik} "${tekst}" PARENT_SCOPE)
endfunction()

file(READ ${SZABLONY}/index.html strona)
set(wszystkie "")
foreach(plik IN LISTS SKRYPTY_STRONY)
  file(READ ${STRONA}/${plik} tresc)
  z_wydaniem("${tresc}" tresc "")
  file(WRITE ${STRONA}/${plik} "${tresc}")
endforeach()
foreach(plik IN LISTS PLIKI)
  file(SHA256 ${STRONA}/${plik} skrot)
  string(APPEND wszystkie "${skrot}  ${plik}\n")
endforeach()
string(SHA256 skrot "${wszystkie}${strona}")
string(SUBSTRING ${skrot} 0 16 WYDANIE)
foreach(plik IN LISTS SKRYPTY_STRONY)
  file(READ ${STRONA}/${plik} tresc)
  z_wydaniem("${tresc}" tresc ${WYDANIE})
  file(WRITE ${STRONA}/${plik} "${tresc}")
endforeach()
z_wydaniem("${strona}" strona ${WYDANIE})

# The page: its @styl@ and @ekran@, if it has them, the style and the first
# screen, @styl-skrot@ the style's digest, each @file@ of
# its template the digest of that file.
if(strona MATCHES "@styl@")
  file(READ ${SZABLONY}/style.css styl)
  string(SHA256 hex "${styl}")
  sri_z_hex(${hex} styl-skrot)
endif()
if(strona MATCHES "@ekran@")
  execute_process(COMMAND ${NODE} ${CMAKE_CURRENT_LIST_DIR}/pierwszy_ekran.mjs ${STRONA}
    OUTPUT_VARIABLE ekran COMMAND_ERROR_IS_FATAL ANY)
endif()
foreach(plik IN LISTS PLIKI)
  skrot_sri(${STRONA}/${plik} ${plik})
endforeach()
string(REGEX MATCHALL "@[^@\n]+@" wzmianki "${strona}")
foreach(wzmianka IN LISTS wzmianki)
  string(REPLACE "@" "" plik ${wzmianka})
  if(NOT plik IN_LIST PLIKI AND NOT plik MATCHES "^(ekran|styl|styl-skrot)$")
    message(FATAL_ERROR "index.html names ${plik}, which is not among the site's files: ${PLIKI}")
  endif()
endforeach()
string(CONFIGURE "${strona}" strona @ONLY)
file(WRITE ${STRONA}/index.html "${strona}")
if(DEFINED NGINX)
  configure_file(${SZABLONY}/nginx.conf ${NGINX} @ONLY)
endif()

set(skroty "")
skrot_sri(${STRONA}/index.html index_html)
set(lista "{\n  \"./\": \"${index_html}\",\n  \"index.html\": \"${index_html}\"")
foreach(plik IN LISTS PLIKI)
  set(adres ${plik})
  if(plik IN_LIST WERSJONOWANE)
    set(adres "${plik}?v=${WYDANIE}")
  endif()
  string(APPEND lista ",\n  \"${adres}\": \"${${plik}}\"")
endforeach()
string(APPEND lista "\n}")
foreach(plik IN LISTS PLIKI IKONY ITEMS index.html)
  file(SHA256 ${STRONA}/${plik} skrot)
  string(APPEND skroty "${skrot}  ${plik}\n")
endforeach()
string(SHA256 skrot "${skroty}")
string(SUBSTRING ${skrot} 0 16 KOLBRAT_SKROT)
set(KOLBRAT_PLIKI "${lista}")
configure_file(${SZABLONY}/sw.js ${STRONA}/sw.js @ONLY)

# Precompressed copies for servers that hand them out as they are (nginx's
# gzip_static, for one); -n keeps them the same from build to build.
set(spakowane "")
foreach(plik IN LISTS PLIKI IKONY ITEMS index.html sw.js)
  if(NOT plik MATCHES "\\.png$")
    list(APPEND spakowane ${STRONA}/${plik})
  endif()
endforeach()
execute_process(COMMAND ${GZIP} -9 -n -k -f ${spakowane} COMMAND_ERROR_IS_FATAL ANY)
