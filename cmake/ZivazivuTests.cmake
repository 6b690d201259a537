# zivazivu_test_executable(<name> SOURCES <files> [LIBS <targets>] [GUI])
#
# One GoogleTest executable; each test case becomes its own ctest entry, except
# the instances of a value-parameterised test outside a window, which run a
# shard to a process (cmake/ZivazivuParameterShards.cmake). GUI tests run on a
# private X server with software OpenGL (tests/support/xvfb-exec), the others
# on the offscreen platform.
include(GoogleTest)
include(${CMAKE_SOURCE_DIR}/cmake/ZivazivuFixtures.cmake)

# The test programs' own sources compile without optimisation in the Check
# build, which saves about a seventh of their compile time; the code under
# test, in the application's libraries, keeps its -O1. g++ takes a
# precompiled header only at the optimisation it was made with, so they share
# one of their own.
function(zivazivu_test_compile_options target)
  target_compile_options(${target} PRIVATE $<$<CONFIG:Check>:-O0>)
endfunction()

add_library(zivazivu_test_pch STATIC "${CMAKE_SOURCE_DIR}/cmake/pch/zivazivu_test_pch.cpp")
target_link_libraries(zivazivu_test_pch PUBLIC zivazivu_common GTest::gtest GTest::gmock)
# GoogleTest's headers come first too: a test file that says `using namespace
# zivazivu` would make their later `testing::` ambiguous with
# zivazivu::testing for the files batched after it.
target_precompile_headers(zivazivu_test_pch PRIVATE ${ZIVAZIVU_PCH_HEADERS} <gmock/gmock.h> <gtest/gtest.h>)
zivazivu_test_compile_options(zivazivu_test_pch)
zivazivu_pch_library(zivazivu_test_pch)

function(zivazivu_use_test_pch target)
  target_precompile_headers(${target} REUSE_FROM zivazivu_test_pch)
  zivazivu_test_compile_options(${target})
endfunction()

function(zivazivu_test_executable name)
  cmake_parse_arguments(ARG "GUI" "" "SOURCES;LIBS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES})
  zivazivu_batch_sources(${name})
  target_link_libraries(${name} PRIVATE zivazivu_test_support zivazivu_test_main ${ARG_LIBS})
  zivazivu_use_test_pch(${name})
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
  if(ZIVAZIVU_SANITIZE)
    list(APPEND launcher
      "LSAN_OPTIONS=suppressions=${CMAKE_SOURCE_DIR}/tests/support/leak_suppressions.txt")
  endif()
  if(ARG_GUI)
    list(APPEND launcher "${CMAKE_SOURCE_DIR}/tests/support/xvfb-exec")
    target_link_libraries(${name} PRIVATE zivazivu_window_test_rule)
  endif()
  set_target_properties(${name} PROPERTIES CROSSCOMPILING_EMULATOR "${launcher}")
  if(ARG_GUI)
    set(filter "*")
  else()
    set(filter "-*/*")
    zivazivu_shard_parameterised_tests(${name} "${launcher}")
  endif()
  gtest_discover_tests(${name}
    TEST_FILTER "${filter}"
    DISCOVERY_MODE PRE_TEST
    DISCOVERY_TIMEOUT 60
    PROPERTIES TIMEOUT 120)
endfunction()

# Before ctest runs, whenever the program is newer than its list of shards.
set(ZIVAZIVU_PARAMETER_SHARD_SIZE 64)
function(zivazivu_shard_parameterised_tests name launcher)
  set(shards "${CMAKE_CURRENT_BINARY_DIR}/${name}_shards.cmake")
  file(GENERATE OUTPUT "${CMAKE_CURRENT_BINARY_DIR}/${name}_shards_include.cmake" CONTENT "\
if(EXISTS [==[$<TARGET_FILE:${name}>]==])
  if(NOT EXISTS [==[${shards}]==] OR
     NOT [==[${shards}]==] IS_NEWER_THAN [==[$<TARGET_FILE:${name}>]==] OR
     NOT [==[${shards}]==] IS_NEWER_THAN [==[${CMAKE_SOURCE_DIR}/cmake/ZivazivuParameterShards.cmake]==])
    set(PROGRAM [==[$<TARGET_FILE:${name}>]==])
    set(LAUNCHER [==[${launcher}]==])
    set(SHARD_SIZE ${ZIVAZIVU_PARAMETER_SHARD_SIZE})
    set(TIMEOUT 300)
    set(OUTPUT [==[${shards}]==])
    include([==[${CMAKE_SOURCE_DIR}/cmake/ZivazivuParameterShards.cmake]==])
  endif()
  include([==[${shards}]==])
endif()
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES
               "${CMAKE_CURRENT_BINARY_DIR}/${name}_shards_include.cmake")
endfunction()
