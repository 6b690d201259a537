# Every target that runs moc runs it through cmake/strict_moc.sh.in, so that a
# moc warning fails the build as a compiler warning does. Called last, once
# every target exists.
get_target_property(ZIVAZIVU_MOC Qt6::moc LOCATION)
set(ZIVAZIVU_STRICT_MOC "${CMAKE_BINARY_DIR}/strict-moc")
configure_file("${CMAKE_CURRENT_LIST_DIR}/strict_moc.sh.in" "${ZIVAZIVU_STRICT_MOC}" @ONLY
               FILE_PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ GROUP_EXECUTE
                                WORLD_READ WORLD_EXECUTE)

function(zivazivu_strict_moc_under dir)
  get_property(targets DIRECTORY "${dir}" PROPERTY BUILDSYSTEM_TARGETS)
  foreach(target IN LISTS targets)
    get_target_property(automoc ${target} AUTOMOC)
    if(automoc)
      set_target_properties(${target} PROPERTIES AUTOMOC_EXECUTABLE "${ZIVAZIVU_STRICT_MOC}")
    endif()
  endforeach()
  get_property(folders DIRECTORY "${dir}" PROPERTY SUBDIRECTORIES)
  foreach(folder IN LISTS folders)
    zivazivu_strict_moc_under("${folder}")
  endforeach()
endfunction()
zivazivu_strict_moc_under("${CMAKE_SOURCE_DIR}")
