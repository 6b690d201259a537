# Compiler cache and warnings shared by every target.
#
# The developer's build and CI's fresh clone in another folder share one
# ccache: paths are rewritten relative to the source root so that both hit.
# The inode cache keeps the hashes of headers it has read, the precompiled
# header's 180 MB above all, which every compile hashed again otherwise.
find_program(CCACHE_PROGRAM ccache)
if(CCACHE_PROGRAM)
  set(CMAKE_CXX_COMPILER_LAUNCHER
      ${CMAKE_COMMAND} -E env
      CCACHE_BASEDIR=${CMAKE_SOURCE_DIR}
      CCACHE_NOHASHDIR=1
      CCACHE_DIR=$ENV{HOME}/.cache/zivazivu-ccache
      CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime
      CCACHE_MAXSIZE=8G
      CCACHE_INODECACHE=1
      ${CCACHE_PROGRAM})
endif()

add_compile_options(-Wall -Wextra)
# A warning fails the build, so that it stays warnings-clean. Only under the
# project's compiler: the fuzzers' clang warns on other things.
if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
  add_compile_options(-Werror)
endif()

# Every target under the sanitizers named (address,undefined), in a build
# folder of its own.
set(ZIVAZIVU_SANITIZE "" CACHE STRING "Sanitizers for every target, such as address,undefined")
if(ZIVAZIVU_SANITIZE)
  add_compile_options(-fsanitize=${ZIVAZIVU_SANITIZE} -fno-omit-frame-pointer)
  # The sanitizers' instrumentation misleads g++'s flow warnings: it guesses
  # uninitialised values inside std::optional and reads past a QByteArray's
  # end on paths the plain build shows it cannot take.
  if(CMAKE_CXX_COMPILER_ID STREQUAL "GNU")
    add_compile_options(-Wno-error=maybe-uninitialized -Wno-error=array-bounds)
  endif()
  add_link_options(-fsanitize=${ZIVAZIVU_SANITIZE})
endif()
# rcc stamps every resource with its file's modification time, which differs
# between two checkouts, so that no resource of the second came from the
# cache; one fixed stamp gives the same sources the same file.
set_property(GLOBAL PROPERTY RULE_LAUNCH_CUSTOM "${CMAKE_COMMAND} -E env QT_RCC_SOURCE_DATE_OVERRIDE=1")
# Qt's generated sources spell their includes with absolute paths; mapping
# them keeps debug info and ccache keys free of the checkout's location.
add_compile_options(-ffile-prefix-map=${CMAKE_SOURCE_DIR}=. -ffile-prefix-map=${CMAKE_BINARY_DIR}=build)

find_program(MOLD_PROGRAM mold)
if(MOLD_PROGRAM)
  add_link_options(-fuse-ld=mold)
endif()
add_link_options(-Wl,--compress-debug-sections=zlib)

# Each of the fifty test and bench programs links the whole application
# library; with its debug information each weighs about 350 MB, and the build
# outgrows the disk of a machine that also holds a developer's build. Their
# debug information is dropped after the link, their symbols kept for
# profilers and backtraces; kept whole under the sanitizers, whose reports
# name source lines, or when asked for. The Check build makes none to drop.
option(ZIVAZIVU_DEBUG_INFO_IN_TESTS "Keep the debug information of test and bench programs" OFF)
function(zivazivu_strip_debug_info target)
  if(NOT ZIVAZIVU_CHECK_BUILD AND NOT ZIVAZIVU_SANITIZE AND NOT ZIVAZIVU_DEBUG_INFO_IN_TESTS)
    add_custom_command(TARGET ${target} POST_BUILD
                       COMMAND ${CMAKE_OBJCOPY} --strip-debug $<TARGET_FILE:${target}>)
  endif()
endfunction()

# The same for every program of the calling folder.
function(zivazivu_strip_debug_info_of_programs)
  get_property(targets DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(type ${target} TYPE)
    if(type STREQUAL "EXECUTABLE")
      zivazivu_strip_debug_info(${target})
    endif()
  endforeach()
endfunction()
