# SPDX-License-Identifier: MIT
# kolbrat.exe's resources (data/kolbrat.rc.in): the icon, its sizes drawn
# from the game's icon and put together with icotool (Debian's icoutils),
# the manifest and the version, compiled by windres.
enable_language(RC)
find_program(KOLBRAT_ICOTOOL icotool REQUIRED)
set(KOLBRAT_ICO ${CMAKE_CURRENT_BINARY_DIR}/kolbrat.ico)
set(ikony "")
foreach(bok 16 24 32 48 256)
  kolbrat_ikona(${CMAKE_CURRENT_BINARY_DIR}/ico/${bok}.png ${bok})
  list(APPEND ikony ${CMAKE_CURRENT_BINARY_DIR}/ico/${bok}.png)
endforeach()
# The largest as PNG inside the icon, as Windows Vista and later read it.
add_custom_command(OUTPUT ${KOLBRAT_ICO}
  COMMAND ${KOLBRAT_ICOTOOL} -c -o ${KOLBRAT_ICO} ${CMAKE_CURRENT_BINARY_DIR}/ico/16.png
    ${CMAKE_CURRENT_BINARY_DIR}/ico/24.png ${CMAKE_CURRENT_BINARY_DIR}/ico/32.png
    ${CMAKE_CURRENT_BINARY_DIR}/ico/48.png -r ${CMAKE_CURRENT_BINARY_DIR}/ico/256.png
  DEPENDS ${ikony} VERBATIM)
configure_file(${PROJECT_SOURCE_DIR}/data/kolbrat.rc.in ${CMAKE_CURRENT_BINARY_DIR}/kolbrat.rc @ONLY)
target_sources(kolbrat PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/kolbrat.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/kolbrat.rc PROPERTIES
  OBJECT_DEPENDS "${KOLBRAT_ICO};${PROJECT_SOURCE_DIR}/data/kolbrat.exe.manifest")
