# zivazivu_test_executable(<name> SOURCES <files> [LIBS <targets>] [GUI])
#
# One GoogleTest executable; each test case becomes its own ctest entry. GUI
# tests run on a private X server with software OpenGL (tests/support/xvfb-exec),
# the others on the offscreen platform.
include(GoogleTest)
include(${CMAKE_SOURCE_DIR}/cmake/ZivazivuFixtures.cmake)

function(zivazivu_test_executable name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  target_link_libraries(${name} PRIVATE zivazivu_test_support zivazivu_test_main ${ARG_LIBS})
  zivazivu_use_pch(${name})
  zivazivu_strip_debug_info(${name})
  # The environment reaches discovery and every test through the launcher:
  # discovered tests cannot carry a list-valued ENVIRONMENT property.
  set(launcher ${CMAKE_COMMAND} -E env
    "TZ=Europe/Bucharest"
    "XDG_CONFIG_HOME=${CMAKE_BINARY_DIR}/test-config"
    "XDG_RUNTIME_DIR=${CMAKE_BINARY_DIR}/test-runtime"
    "ZIVAZIVU_SCREENSHOT_DIR=${CMAKE_BINARY_DIR}/screenshots"
    "ZIVAZIVU_SOURCE_DIR=${CMAKE_SOURCE_DIR}"
    "ZIVAZIVU_FIXTURES_DIR=${ZIVAZIVU_FIXTURES_DIR}")
  if(ARG_GUI)
    list(APPEND launcher "${CMAKE_SOURCE_DIR}/tests/support/xvfb-exec")
  endif()
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${launcher}")
  gtest_discover_tests(${name}
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120)
endfunction()
