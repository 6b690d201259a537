# Compiles a module's views, which qmlcachegen turns into C++, a few to a
# translation unit: each unit then reads the precompiled header and the QML
# engine's headers once for all its views. The generated files keep all they
# define in a namespace of their own, so they cannot clash. Each batch
# includes its files by paths relative to itself, so that two checkouts hash
# alike in the compiler cache.
#
#   zivazivu_batch_views(<target>)

set(ZIVAZIVU_VIEW_BATCH_SIZE 8 CACHE STRING "Compiled views in one translation unit (1: each alone)")

function(zivazivu_batch_views target)
  if(ZIVAZIVU_VIEW_BATCH_SIZE LESS_EQUAL 1)
    return()
  endif()
  get_target_property(sources ${target} SOURCES)
  list(FILTER sources INCLUDE REGEX "/\\.rcc/qmlcache/.*_qml\\.cpp$")
  list(LENGTH sources count)
  set(batch_dir "${CMAKE_CURRENT_BINARY_DIR}/${target}_view_batches")
  set(index 0)
  set(batch 0)
  while(index LESS count)
    set(text "// Generated: compiled views of ${target}.\n")
    set(members)
    foreach(_ RANGE 1 ${ZIVAZIVU_VIEW_BATCH_SIZE})
      if(index EQUAL count)
        break()
      endif()
      list(GET sources ${index} file)
      file(RELATIVE_PATH relative "${batch_dir}" "${file}")
      string(APPEND text "#include \"${relative}\"\n")
      list(APPEND members "${file}")
      math(EXPR index "${index} + 1")
    endforeach()
    set(unit "${batch_dir}/views_${batch}.cpp")
    file(CONFIGURE OUTPUT "${unit}" CONTENT "${text}" @ONLY)
    set_source_files_properties(${members} PROPERTIES HEADER_FILE_ONLY ON)
    target_sources(${target} PRIVATE "${unit}")
    math(EXPR batch "${batch} + 1")
  endwhile()
endfunction()
