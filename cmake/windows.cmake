# SPDX-License-Identifier: MIT
# kolbrat.exe's resources (data/kolbrat.rc.in): the icon, its sizes drawn
# from the game's icon and put together with icotool (Debian's icoutils),
# the manifest and the version, compiled by windres; and the zip that
# Windows players download.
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
set(KOLBRAT_MANIFEST ${CMAKE_CURRENT_BINARY_DIR}/kolbrat.exe.manifest)
configure_file(${PROJECT_SOURCE_DIR}/data/kolbrat.exe.manifest ${KOLBRAT_MANIFEST} @ONLY)
configure_file(${PROJECT_SOURCE_DIR}/data/kolbrat.rc.in ${CMAKE_CURRENT_BINARY_DIR}/kolbrat.rc @ONLY)
target_sources(kolbrat PRIVATE ${CMAKE_CURRENT_BINARY_DIR}/kolbrat.rc)
set_source_files_properties(${CMAKE_CURRENT_BINARY_DIR}/kolbrat.rc PROPERTIES
  OBJECT_DEPENDS "${KOLBRAT_ICO};${KOLBRAT_MANIFEST}")

# The download for Windows players: the exe, the licence and a Polish
# read-me, as Notepad shows them, in a zip that the same sources make the
# same; every entry has the release's time.
set(KOLBRAT_CZAS "$ENV{SOURCE_DATE_EPOCH}" CACHE STRING "Time of the files in the zip, in seconds since 1970")
if(NOT KOLBRAT_CZAS)
  set(KOLBRAT_CZAS ${KOLBRAT_CZAS_WYDANIA})
endif()
include(${PROJECT_SOURCE_DIR}/cmake/python.cmake)
set(KOLBRAT_ZIP ${CMAKE_CURRENT_BINARY_DIR}/kolbrat-${PROJECT_VERSION}-windows-x86_64.zip)
configure_file(${PROJECT_SOURCE_DIR}/data/CZYTAJ.txt ${CMAKE_CURRENT_BINARY_DIR}/CZYTAJ.txt @ONLY)
add_custom_command(OUTPUT ${KOLBRAT_ZIP}
  COMMAND ${KOLBRAT_PYTHON} ${PROJECT_SOURCE_DIR}/tools/paczka_zip.py ${KOLBRAT_ZIP} ${KOLBRAT_CZAS}
    kolbrat.exe=$<TARGET_FILE:kolbrat>:program LICENSE.txt=${PROJECT_SOURCE_DIR}/LICENSE:windows
    CZYTAJ.txt=${CMAKE_CURRENT_BINARY_DIR}/CZYTAJ.txt:windows
  DEPENDS kolbrat ${PROJECT_SOURCE_DIR}/tools/paczka_zip.py ${PROJECT_SOURCE_DIR}/LICENSE
    ${CMAKE_CURRENT_BINARY_DIR}/CZYTAJ.txt
  VERBATIM)
add_custom_target(paczka_windows ALL DEPENDS ${KOLBRAT_ZIP})
