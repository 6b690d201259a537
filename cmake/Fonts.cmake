# Fonts are installed by scripts/bootstrap (Debian and npm packages) and
# embedded at build time under ":/fonts/" (which start-up loads whole) or
# another folder a loader reads on need; none is committed.
#
#   zivazivu_embed_fonts(<target> [FOLDER <folder>] <path>...)

set(ZIVAZIVU_FONT_INTER_DIR /usr/share/fonts/opentype/inter)
set(ZIVAZIVU_FONT_LUCIDE "${CMAKE_SOURCE_DIR}/node_modules/lucide-static/font/lucide.ttf")
set(ZIVAZIVU_FONT_MATERIAL /usr/share/fonts/truetype/material-design-icons-iconfont/MaterialIcons-Regular.ttf)
set(ZIVAZIVU_FONT_NOTO_DIR /usr/share/fonts/truetype/noto)

function(zivazivu_embed_fonts target)
  cmake_parse_arguments(PARSE_ARGV 1 arg "" "FOLDER" "")
  if(NOT arg_FOLDER)
    set(arg_FOLDER fonts)
  endif()
  set(files)
  foreach(path ${arg_UNPARSED_ARGUMENTS})
    if(NOT EXISTS "${path}")
      message(FATAL_ERROR "Font ${path} is missing: run scripts/bootstrap")
    endif()
    get_filename_component(file "${path}" NAME)
    configure_file("${path}" "${CMAKE_CURRENT_BINARY_DIR}/${arg_FOLDER}/${file}" COPYONLY)
    list(APPEND files "${CMAKE_CURRENT_BINARY_DIR}/${arg_FOLDER}/${file}")
  endforeach()
  qt_add_resources(${target} "${target}_${arg_FOLDER}"
    PREFIX "/"
    BASE "${CMAKE_CURRENT_BINARY_DIR}"
    FILES ${files})
endfunction()
