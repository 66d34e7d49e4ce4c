# The headless player takes its picks: three stages with seed 5 on a new data folder print
# pick lines, the first for the new save's pending third level-card slot, each picked name
# one of the names offered; the saved game afterwards holds the level cards picked; the
# same seed on another new folder prints the same pick lines.
#   cmake -DGAME=<keepfront> -DWORK=<scratch folder> -P HeadlessPicks.cmake
cmake_minimum_required(VERSION 3.25)
foreach(var GAME WORK)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "HeadlessPicks.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/a" "${WORK}/b")

include(${CMAKE_CURRENT_LIST_DIR}/HeadlessPlay.cmake)

function(pick_lines folder result)
  headless_play(5 "${folder}" 3 out)
  headless_lines("${out}" "^pick " found)
  set(${result} "${found}" PARENT_SCOPE)
endfunction()

pick_lines("${WORK}/a" picks)
list(LENGTH picks count)
if(count EQUAL 0)
  message(FATAL_ERROR "no pick lines")
endif()
list(GET picks 0 first)
if(NOT first MATCHES "^pick level-card 2: [^ ]+ of ")
  message(FATAL_ERROR "the first pick is not one of the new save's third level-card slot: ${first}")
endif()

# Each line: a name picked out of the names offered, or none of them.
set(pickedLevelCards "")
foreach(line IN LISTS picks)
  if(line MATCHES "^pick (level-card|chest) [0-9]+: none \\(no card\\)$")
    continue()
  endif()
  if(NOT line MATCHES "^pick (level-card|chest) [0-9]+: ([^ ]+) of (.+)$")
    message(FATAL_ERROR "a pick line out of form: ${line}")
  endif()
  set(kind "${CMAKE_MATCH_1}")
  set(name "${CMAKE_MATCH_2}")
  string(REPLACE ", " ";" offered "${CMAKE_MATCH_3}")
  if(name STREQUAL "none")
    continue()
  endif()
  if(NOT name IN_LIST offered)
    message(FATAL_ERROR "the picked card is not one of the offered: ${line}")
  endif()
  if(kind STREQUAL "level-card")
    list(APPEND pickedLevelCards "${name}")
  endif()
endforeach()
if(pickedLevelCards STREQUAL "")
  message(FATAL_ERROR "no level card was picked:\n${picks}")
endif()

# The saved game holds them: the level cards raised by picks in the mastery-card list (in
# a new game nothing else puts cards there), the heroes picked in the hero list.
file(READ "${WORK}/a/save.json" save)
string(JSON mastery GET "${save}" es_masteryCardList value)
string(JSON heroes GET "${save}" es_heroList value)
string(JSON masteryCount LENGTH "${mastery}")
string(JSON heroCount LENGTH "${heroes}")
if(masteryCount EQUAL 0 AND heroCount EQUAL 0)
  message(FATAL_ERROR "the saved game holds no pick: mastery cards ${mastery}, heroes ${heroes}")
endif()
if(masteryCount GREATER 0)
  math(EXPR last "${masteryCount} - 1")
  foreach(i RANGE ${last})
    string(JSON card GET "${mastery}" ${i} cardName)
    if(NOT card IN_LIST pickedLevelCards)
      message(FATAL_ERROR "the saved mastery cards hold ${card}, which was not picked:\n${picks}")
    endif()
  endforeach()
endif()

# The same seed picks the same cards.
pick_lines("${WORK}/b" replay)
if(NOT replay STREQUAL picks)
  message(FATAL_ERROR "the same seed picked other cards:\n${picks}\n${replay}")
endif()
