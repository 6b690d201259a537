# Compiles a target's files a few to a translation unit: each unit then reads
# the precompiled header and the headers its files share once for all of them,
# and instantiates their common templates once. No unit names a path of the
# checkout, so that two checkouts hash alike in the compiler cache (CMake's
# own unity build writes absolute ones).
#
#   zivazivu_batch_views(<target>)     the module's views, which qmlcachegen
#                                      turns into C++; the generated files keep
#                                      all they define in a namespace of their
#                                      own, so they cannot clash
#   zivazivu_batch_sources(<target>)   the target's own .cpp files; names at a
#                                      file's scope (anonymous namespaces
#                                      included) must differ within a target

set(ZIVAZIVU_VIEW_BATCH_SIZE 8 CACHE STRING "Compiled views in one translation unit (1: each alone)")
set(ZIVAZIVU_SOURCE_BATCH_SIZE 8 CACHE STRING "C++ sources in one translation unit (1: each alone)")

# Each file is included by its path from `root`, which the unit alone has on
# its include path: the compiler then names the file as it does compiling it
# alone (in source locations and diagnostics).
function(zivazivu_batch_files target kind size root)
  list(LENGTH ARGN count)
  if(size LESS_EQUAL 1 OR count LESS_EQUAL 1)
    return()
  endif()
  set(batch_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_${kind}_batches")
  set(index 0)
  set(batch 0)
  while(index LESS count)
    set(text "// Generated: ${kind} of ${target}.\n")
    set(members)
    foreach(_ RANGE 1 ${size})
      if(index EQUAL count)
        break()
      endif()
      list(GET ARGN ${index} file)
      file(RELATIVE_PATH relative "${root}" "${file}")
      string(APPEND text "#include \"${relative}\"\n")
      list(APPEND members "${file}")
      math(EXPR index "${index} + 1")
    endforeach()
    set(unit "${batch_dir}/${kind}_${batch}.cpp")
    file(CONFIGURE OUTPUT "${unit}" CONTENT "${text}" @ONLY)
    # g++ takes a type of an anonymous namespace in an included file for one a
    # header shares, and warns when a coroutine's frame holds it.
    set_source_files_properties("${unit}" PROPERTIES COMPILE_OPTIONS
      "-iquote${root};$<$<CXX_COMPILER_ID:GNU>:-Wno-subobject-linkage>")
    set_source_files_properties(${members} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE "${unit}")
    math(EXPR batch "${batch} + 1")
  endwhile()
endfunction()

function(zivazivu_batch_views target)
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "/\\.rcc/qmlcache/.*_qml\\.cpp$")
  zivazivu_batch_files(${target} views ${ZIVAZIVU_VIEW_BATCH_SIZE} "${CMAKE_BINARY_DIR}" ${sources})
endfunction()

# Automoc still reads each file of a batch (it scans sources by their
# extension), so a file's own `#include "moc_<file>.cpp"` keeps working.
function(zivazivu_batch_sources target)
  get_target_property(sources ${target} SOURCES)
  get_target_property(source_dir ${target} SOURCE_DIR)
  set(own)
  foreach(file IN LISTS sources)
    if(file MATCHES "\\.cpp$" AND NOT file MATCHES "^\\$<")
      cmake_path(ABSOLUTE_PATH file BASE_DIRECTORY "${source_dir}" NORMALIZE)
      if(NOT file MATCHES "^${CMAKE_BINARY_DIR}/")
        list(APPEND own "${file}")
      endif()
    endif()
  endforeach()
  zivazivu_batch_files(${target} sources ${ZIVAZIVU_SOURCE_BATCH_SIZE} "${CMAKE_SOURCE_DIR}" ${own})
endfunction()
