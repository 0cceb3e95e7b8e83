# SPDX-License-Identifier: MIT
# The web page, put together in one folder that any static server can
# serve: the page and its script and styles from web/, the terminal's files
# from xterm.js as npm installs it in web/, and the game's .js and .wasm.
set(KOLBRAT_STRONA ${PROJECT_SOURCE_DIR}/build-web CACHE PATH "Where the web page is put together")
set(KOLBRAT_XTERM ${PROJECT_SOURCE_DIR}/web/node_modules/@xterm/xterm CACHE PATH "xterm.js, as npm ci in web/ installs it")
if(NOT EXISTS ${KOLBRAT_XTERM}/lib/xterm.js)
  message(FATAL_ERROR "xterm.js is missing in ${KOLBRAT_XTERM}: run npm ci in web/ (tools/dev.sh web does)")
endif()
set_target_properties(kolbrat PROPERTIES RUNTIME_OUTPUT_DIRECTORY ${KOLBRAT_STRONA})
add_custom_command(TARGET kolbrat POST_BUILD
  COMMAND ${CMAKE_COMMAND} -E copy
    ${PROJECT_SOURCE_DIR}/web/index.html ${PROJECT_SOURCE_DIR}/web/terminal.js ${PROJECT_SOURCE_DIR}/web/style.css
    ${KOLBRAT_XTERM}/lib/xterm.js ${KOLBRAT_XTERM}/css/xterm.css ${KOLBRAT_XTERM}/LICENSE
    ${KOLBRAT_STRONA}
  COMMAND ${CMAKE_COMMAND} -E rename ${KOLBRAT_STRONA}/LICENSE ${KOLBRAT_STRONA}/xterm.LICENSE
  VERBATIM)
