# Writes the manual page with every Polish letter as a groff escape, so that
# groff reads it cleanly without a preprocessor, on every output device.
function(kolbrat_strona_podrecznika wejscie wyjscie)
  file(READ "${wejscie}" tekst)
  foreach(para ą:0105 ć:0107 ę:0119 ł:0142 ń:0144 ó:00F3 ś:015B ź:017A ż:017C
               Ą:0104 Ć:0106 Ę:0118 Ł:0141 Ń:0143 Ó:00D3 Ś:015A Ź:0179 Ż:017B)
    string(REPLACE ":" ";" para "${para}")
    list(GET para 0 litera)
    list(GET para 1 kod)
    string(REPLACE "${litera}" "\\[u${kod}]" tekst "${tekst}")
  endforeach()
  if(tekst MATCHES "[^\t\n -~]")
    message(FATAL_ERROR "${wejscie}: a letter beyond ASCII that has no escape here")
  endif()
  file(WRITE "${wyjscie}" "${tekst}")
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS "${wejscie}")
endfunction()
