# The shared test data files (published FHIR records, WHO growth tables) live
# beside the source tree, in shared/fixtures, and are never copied into it.
# Sets ZIVAZIVU_FIXTURES_DIR; a tree without them does not configure, so that
# no test quietly runs on nothing.
include_guard(DIRECTORY)

cmake_path(SET ZIVAZIVU_FIXTURES_DIR NORMALIZE "${CMAKE_SOURCE_DIR}/../shared/fixtures")
if(NOT IS_DIRECTORY "${ZIVAZIVU_FIXTURES_DIR}/fhir")
  message(FATAL_ERROR
    "The shared test data files are missing: expected ${ZIVAZIVU_FIXTURES_DIR} "
    "(shared/fixtures beside the source tree) with its fhir folder")
endif()
