# SPDX-License-Identifier: MIT
# Writes a manual page, in UTF-8 as Debian's policy has them, with a
# bare-letter fallback for each Polish letter, for output devices that lack
# the glyph (man in the C locale). The fallbacks are groff's own request, so
# they stand where only groff reads them: mandoc has no .x register and
# knows these letters itself.
function(kolbrat_strona_podrecznika wejscie wyjscie)
  file(READ "${wejscie}" tekst)
  string(CONFIGURE "${tekst}" tekst @ONLY)
  set(zastepstwa ".if \\n(.x \\{\\\n")
  set(bez_polskich "${tekst}")
  foreach(trojka ą:0105:a ć:0107:c ę:0119:e ł:0142:l ń:0144:n ó:00F3:o ś:015B:s ź:017A:z ż:017C:z
                 Ą:0104:A Ć:0106:C Ę:0118:E Ł:0141:L Ń:0143:N Ó:00D3:O Ś:015A:S Ź:0179:Z Ż:017B:Z)
    string(REPLACE ":" ";" trojka "${trojka}")
    list(GET trojka 0 litera)
    list(GET trojka 1 kod)
    list(GET trojka 2 bez_ogonka)
    string(REPLACE "${litera}" "" bez_polskich "${bez_polskich}")
    string(APPEND zastepstwa ".fchar \\[u${kod}] ${bez_ogonka}\n")
  endforeach()
  string(APPEND zastepstwa ".\\}\n")
  if(bez_polskich MATCHES "[^\t\n -~]")
    message(FATAL_ERROR "${wejscie}: a letter beyond ASCII that has no fallback here")
  endif()
  # After the page's opening comments, before its first request.
  string(REGEX MATCH "^(\\.\\\\\"[^\n]*\n)*" komentarze "${tekst}")
  string(LENGTH "${komentarze}" dlugosc)
  string(SUBSTRING "${tekst}" ${dlugosc} -1 reszta)
  file(WRITE "${wyjscie}" "${komentarze}${zastepstwa}${reszta}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${wejscie}")
endfunction()
