# SPDX-License-Identifier: MIT
# The game's icon, drawn once in data/kolbrat.svg: every size a build needs
# is rendered from it with rsvg-convert (Debian's librsvg2-bin).
set(KOLBRAT_IKONA ${PROJECT_SOURCE_DIR}/data/kolbrat.svg)
find_program(KOLBRAT_RSVG rsvg-convert REQUIRED)

# kolbrat_ikona(PNG SIDE [BACKGROUND]): the icon SIDE pixels square in PNG,
# on BACKGROUND (transparent unless given).
function(kolbrat_ikona wynik bok)
  set(tlo none)
  if(ARGC GREATER 2)
    set(tlo ${ARGV2})
  endif()
  get_filename_component(katalog ${wynik} DIRECTORY)
  add_custom_command(OUTPUT ${wynik}
    COMMAND ${CMAKE_COMMAND} -E make_directory ${katalog}
    COMMAND ${KOLBRAT_RSVG} -w ${bok} -h ${bok} -b ${tlo} -o ${wynik} ${KOLBRAT_IKONA}
    DEPENDS ${KOLBRAT_IKONA} VERBATIM)
endfunction()
