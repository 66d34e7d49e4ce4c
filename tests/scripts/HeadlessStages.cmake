# The headless player plays stages: three with a seed on a new data folder, each with its
# time, kills, rewards, balances and lives, the first won and a loss costing one life; a
# second start on that folder reports in its lobby line what the last stage line ended
# with; the same seed on another new folder prints the same stage lines.
#   cmake -DGAME=<keepfront> -DWORK=<scratch folder> -P HeadlessStages.cmake
foreach(var GAME WORK)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "HeadlessStages.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/a" "${WORK}/b")

include(${CMAKE_CURRENT_LIST_DIR}/HeadlessPlay.cmake)

function(play folder stages result)
  headless_play(1 "${folder}" ${stages} out)
  set(${result} "${out}" PARENT_SCOPE)
endfunction()

function(stage_lines out result)
  headless_lines("${out}" "^Stage " found)
  set(${result} "${found}" PARENT_SCOPE)
endfunction()

play("${WORK}/a" 3 first)
stage_lines("${first}" lines)
list(LENGTH lines count)
if(NOT count EQUAL 3)
  message(FATAL_ERROR "expected three stage lines, got ${count}")
endif()
set(pattern "^Stage [0-9]+-[0-9]+: (won|lost) in [0-9]+\\.[0-9] s( \\([^)]*\\))? \\| [0-9]+ enemies killed \\| rewards: [^|]+ \\| Player level [0-9]+ \\| Gold [0-9.A-Z]+, Gem -?[0-9]+, Ruby -?[0-9]+, Steel -?[0-9]+, stat points -?[0-9]+ \\| chapter [0-9]+, stage [0-9]+ \\| lives ([0-9]+)$")
set(lives 3)
set(index 0)
foreach(line IN LISTS lines)
  if(NOT line MATCHES "${pattern}")
    message(FATAL_ERROR "a stage line out of form: ${line}")
  endif()
  set(outcome "${CMAKE_MATCH_1}")
  set(now "${CMAKE_MATCH_3}")
  if(index EQUAL 0 AND NOT outcome STREQUAL "won")
    message(FATAL_ERROR "the first stage of a new game is not won: ${line}")
  endif()
  if(outcome STREQUAL "won")
    set(expected ${lives})
  else()
    math(EXPR expected "${lives} - 1")
  endif()
  if(NOT now EQUAL expected)
    message(FATAL_ERROR "lives ${lives} before, ${now} after: ${line}")
  endif()
  set(lives ${now})
  math(EXPR index "${index} + 1")
endforeach()
string(FIND "${first}" "Played 3 stages: " at)
if(at EQUAL -1)
  message(FATAL_ERROR "no closing count of the stages played")
endif()

# The saved game goes on where the last stage line left it.
list(GET lines 2 last)
headless_expect_lobby(1 "${WORK}/a" "${last}")

# The same seed on a new folder replays the same stages.
play("${WORK}/b" 3 second)
stage_lines("${second}" replay)
if(NOT replay STREQUAL lines)
  message(FATAL_ERROR "the same seed played other stages:\n${lines}\n${replay}")
endif()
