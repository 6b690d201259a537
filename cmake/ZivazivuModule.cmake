# One static library per folder of src/app (and per feature folder), and a QML
# module beside it where the folder has views.
#
#   zivazivu_module(<name>
#     [URI <Zivazivu.Folder>]          QML module whose URI mirrors the folder
#     SOURCES <files>                  C++ sources and headers
#     [QML_FILES <files>]              views of the module
#     [RESOURCES <files>]              files reachable under the module's qrc prefix
#     [DEPENDS <targets>]              libraries of lower layers
#     [IMPORTS <uris>])                QML modules the views import; each
#                                      view still imports what it uses
#
# The library is called zivazivu_<name>. Includes are spelt from src/app
# ("core/method_channel.h"). Every module of the application is collected so
# that the application library links them and imports their QML plugins.

set(ZIVAZIVU_APP_SOURCE_DIR "${CMAKE_SOURCE_DIR}/src/app")

# Every library shares one precompiled header of the heavy third-party
# headers; the libraries all see the same flags, so one artefact serves all.
add_library(zivazivu_common INTERFACE)
target_link_libraries(zivazivu_common INTERFACE
  Qt6::Core Qt6::Gui Qt6::Network Qt6::Qml Qt6::Quick
  QCoro6::Core QCoro6::Network QCoro6::Qml Boost::json)
target_include_directories(zivazivu_common INTERFACE "${ZIVAZIVU_APP_SOURCE_DIR}")

add_library(zivazivu_pch STATIC "${CMAKE_SOURCE_DIR}/cmake/pch/zivazivu_pch.cpp")
target_link_libraries(zivazivu_pch PUBLIC zivazivu_common)
# Named as system headers, so that the header CMake generates for them holds no
# path of the checkout: a clone in another folder then builds the same bytes,
# and every compile that reads them hits the other folder's cache.
set(ZIVAZIVU_PCH_HEADERS
  <QByteArray> <QDateTime> <QHash> <QList> <QObject> <QPointer> <QQmlEngine>
  <QQuickItem> <QString> <QTimer> <QUrl> <QVariant>
  <QCoroTask>
  <boost/json.hpp>
  <functional> <memory> <optional> <string> <vector>)
target_precompile_headers(zivazivu_pch PRIVATE ${ZIVAZIVU_PCH_HEADERS})

# Makes `target` a precompiled header's own library: g++ builds it afresh.
function(zivazivu_pch_library target)
  set_target_properties(${target} PROPERTIES CXX_COMPILER_LAUNCHER
    "${CMAKE_SOURCE_DIR}/cmake/fresh_pch.sh;${CMAKE_CXX_COMPILER_LAUNCHER}")
endfunction()
zivazivu_pch_library(zivazivu_pch)

function(zivazivu_use_pch target)
  target_precompile_headers(${target} REUSE_FROM zivazivu_pch)
endfunction()

# The Check build keeps each view's byte code only: compiling views to C++ cost
# a fifth of its build, for programs that ctest and the demo run. Other builds
# compile them to C++ through cmake/stable_qmlcachegen.py, so that a view gives
# the same C++ at every run and in every checkout. It runs once a view: under
# the system's own interpreter, since a version manager's shim on PATH takes
# about a second to start.
get_target_property(zivazivu_qmlcachegen Qt6::qmlcachegen LOCATION)
find_program(ZIVAZIVU_SYSTEM_PYTHON python3 PATHS /usr/bin NO_DEFAULT_PATH)
if(NOT ZIVAZIVU_SYSTEM_PYTHON)
  set(ZIVAZIVU_SYSTEM_PYTHON "${Python3_EXECUTABLE}")
endif()
set(ZIVAZIVU_QMLCACHEGEN "${CMAKE_BINARY_DIR}/stable-qmlcachegen")
file(CONFIGURE OUTPUT "${ZIVAZIVU_QMLCACHEGEN}" CONTENT [[#!/bin/sh
exec "@ZIVAZIVU_SYSTEM_PYTHON@" "@CMAKE_SOURCE_DIR@/cmake/stable_qmlcachegen.py" "@zivazivu_qmlcachegen@" "$@"
]] @ONLY)
file(CHMOD "${ZIVAZIVU_QMLCACHEGEN}" PERMISSIONS OWNER_READ OWNER_WRITE OWNER_EXECUTE GROUP_READ
     GROUP_EXECUTE WORLD_READ WORLD_EXECUTE)

function(zivazivu_module name)
  cmake_parse_arguments(ARG "" "URI" "SOURCES;QML_FILES;RESOURCES;DEPENDS;IMPORTS" ${ARGN})
  set(target zivazivu_${name})
  add_library(${target} STATIC)
  target_sources(${target} PRIVATE ${ARG_SOURCES})
  zivazivu_batch_sources(${target})
  target_link_libraries(${target} PUBLIC zivazivu_common ${ARG_DEPENDS})
  zivazivu_use_pch(${target})

  if(ARG_URI)
    string(REPLACE "." "" plugin_class "${ARG_URI}Plugin")
    if(ZIVAZIVU_CHECK_BUILD)
      set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_ARGUMENTS --only-bytecode)
    else()
      set_target_properties(${target} PROPERTIES QT_QMLCACHEGEN_EXECUTABLE "${ZIVAZIVU_QMLCACHEGEN}")
    endif()
    qt_add_qml_module(${target}
      URI ${ARG_URI}
      VERSION 1.0
      CLASS_NAME ${plugin_class}
      QML_FILES ${ARG_QML_FILES}
      RESOURCES ${ARG_RESOURCES}
      DEPENDENCIES ${ARG_IMPORTS})
    zivazivu_batch_views(${target})
    # Qt's macros add targets of compiled views, resources and the plugin's
    # import, none with a class for moc; scanning each cost a step per module.
    get_property(made DIRECTORY PROPERTY BUILDSYSTEM_TARGETS)
    list(FILTER made INCLUDE REGEX "^${target}(_qmlcache|plugin_init|_resources_[0-9]+)$")
    set_target_properties(${made} PROPERTIES AUTOMOC OFF AUTOUIC OFF AUTORCC OFF)
    set_property(GLOBAL APPEND PROPERTY ZIVAZIVU_QML_PLUGINS ${plugin_class})
    set_property(GLOBAL APPEND PROPERTY ZIVAZIVU_QML_PLUGIN_TARGETS ${target}plugin)
    string(REPLACE "." "/" uri_path "${ARG_URI}")
    foreach(qml ${ARG_QML_FILES})
      set_property(GLOBAL APPEND PROPERTY ZIVAZIVU_QML_URLS "qrc:/${uri_path}/${qml}")
    endforeach()
  endif()
  set_property(GLOBAL APPEND PROPERTY ZIVAZIVU_MODULES ${target})
endfunction()
