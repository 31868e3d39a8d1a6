# The include rules judge the file an include reaches: a scratch tree whose core/ includes one of
# these must fail the check, and the same tree without it passes.
# cmake -DRULES=scripts/include_rules.cmake -DWORK=<scratch folder> -P tests/include_rules_test.cmake
cmake_minimum_required(VERSION 3.25)

set(bypasses
  [["../ui/paths.h"]]
  [[<ui/paths.h>]]
  [["core/../ui/x.h"]]
  [[<qstring.h>]]
  [[<QString>]]
  [[<files/save_file.h>]]
  [["ui/paths.h"]]
  [["tests/helper.h"]]
  [["link.h"]]  # core/link.h is a link to ui/paths.h
)

function(make_tree dir include)
  file(REMOVE_RECURSE "${dir}")
  file(WRITE "${dir}/ui/paths.h" "#pragma once\n")
  file(WRITE "${dir}/ui/x.h" "#pragma once\n")
  file(WRITE "${dir}/tests/helper.h" "#pragma once\n")
  file(WRITE "${dir}/files/save_file.h" "#pragma once\n#include \"core/state.h\"\n#include <vector>\n")
  file(WRITE "${dir}/core/state.h" "#pragma once\n#include <vector>\n#include \"detail.h\"\n")
  file(WRITE "${dir}/core/detail.h" "#pragma once\n")
  file(CREATE_LINK "../ui/paths.h" "${dir}/core/link.h" SYMBOLIC)
  file(WRITE "${dir}/core/game.cpp" "#include \"state.h\"\n#include <core/detail.h>\n#include \"core/../core/detail.h\"\n${include}\n")
endfunction()

function(check dir out)
  execute_process(COMMAND ${CMAKE_COMMAND} -DSOURCE_DIR=${dir} -P ${RULES}
                  RESULT_VARIABLE status OUTPUT_QUIET ERROR_VARIABLE said)
  set(${out} "${status}" PARENT_SCOPE)
  set(said "${said}" PARENT_SCOPE)
endfunction()

make_tree("${WORK}/clean" "")
check("${WORK}/clean" status)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "a tree that keeps the rules fails:\n${said}")
endif()
set(passed "")
foreach(include IN LISTS bypasses)
  make_tree("${WORK}/bypass" "#include ${include}")
  check("${WORK}/bypass" status)
  if(status EQUAL 0)
    list(APPEND passed "${include}")
  elseif(NOT said MATCHES "core/game.cpp")
    message(FATAL_ERROR "#include ${include} fails without naming its file:\n${said}")
  endif()
endforeach()
file(REMOVE_RECURSE "${WORK}")
if(passed)
  list(JOIN passed ", " text)
  message(FATAL_ERROR "these includes in core/ pass the include rules: ${text}")
endif()
