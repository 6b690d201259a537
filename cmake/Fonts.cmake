# Fonts are installed by scripts/bootstrap (Debian and npm packages) and
# embedded at build time under ":/fonts/"; none is committed.
#
#   zivazivu_embed_fonts(<target> <path>...)

set(ZIVAZIVU_FONT_INTER_DIR /usr/share/fonts/opentype/inter)
set(ZIVAZIVU_FONT_LUCIDE "${CMAKE_SOURCE_DIR}/node_modules/lucide-static/font/lucide.ttf")
set(ZIVAZIVU_FONT_MATERIAL /usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf)

function(zivazivu_embed_fonts target)
  set(files)
  foreach(path ${ARGN})
    if(NOT EXISTS "${path}")
      message(FATAL_ERROR "Font ${path} is missing: run scripts/bootstrap")
    endif()
    get_filename_component(file "${path}" NAME)
    configure_file("${path}" "${CMAKE_CURRENT_BINARY_DIR}/fonts/${file}" COPYONLY)
    list(APPEND files "${CMAKE_CURRENT_BINARY_DIR}/fonts/${file}")
  endforeach()
  qt_add_resources(${target} "${target}_fonts"
    PREFIX "/"
    BASE "${CMAKE_CURRENT_BINARY_DIR}"
    FILES ${files})
endfunction()
