# SPDX-License-Identifier: MIT
# Debian's own python3, KOLBRAT_PYTHON, for the tests and the zips: it has
# Debian's python3-* packages, which a python3 first on PATH may lack.
find_program(KOLBRAT_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT KOLBRAT_PYTHON)
  message(FATAL_ERROR "python3 is missing: apt-get install -y python3")
endif()
