# The layers' include rules, run by every build: a source file may include its own folder and
# the folders (or single headers) listed for it, and core/, files/, sim/ and tools/ (less its
# pictures/) include no Qt header.
# cmake -DSOURCE_DIR=<tree> -P scripts/include_rules.cmake
cmake_minimum_required(VERSION 3.25)

set(allowed_core "")  # the table in docs/architecture.md
set(allowed_files core)
set(allowed_sim core files)
set(allowed_sound "")
set(allowed_assets "")
set(allowed_view core files assets)
set(allowed_ui core files sim view sound assets)
set(allowed_tools core files sim)
set(allowed_tools/pictures core files sim view assets tools/picture_module.h)
set(allowed_editor core files sim view assets ui/paths.h ui/display.h ui/command_line.h ui/startup_probe.h)
set(allowed_app core files view ui)
set(qt_free core files sim tools)

set(broken "")
foreach(layer core files sim sound assets view ui tools tools/pictures editor app)
  file(GLOB_RECURSE sources "${SOURCE_DIR}/${layer}/*.h" "${SOURCE_DIR}/${layer}/*.cpp")
  if(layer STREQUAL "tools")
    list(FILTER sources EXCLUDE REGEX "/tools/pictures/")  # the module, a layer of its own
  endif()
  foreach(source IN LISTS sources)
    file(STRINGS "${source}" includes REGEX "^[ \t]*#[ \t]*include")
    foreach(line IN LISTS includes)
      if(line MATCHES "#[ \t]*include[ \t]*\"(([a-z_]+)/[^\"]*)\"")
        set(header "${CMAKE_MATCH_1}")
        set(target "${CMAKE_MATCH_2}")
        if(NOT target STREQUAL layer AND NOT target IN_LIST allowed_${layer} AND NOT header IN_LIST allowed_${layer})
          list(APPEND broken "${source}: ${layer}/ may not include ${target}/")
        endif()
      elseif(layer IN_LIST qt_free AND line MATCHES "#[ \t]*include[ \t]*<Q")
        list(APPEND broken "${source}: ${layer}/ may not include Qt")
      endif()
    endforeach()
  endforeach()
endforeach()
if(broken)
  list(JOIN broken "\n  " text)
  message(FATAL_ERROR "Include rules broken (docs/architecture.md):\n  ${text}")
endif()
