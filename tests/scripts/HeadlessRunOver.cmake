# The headless player through the end of a run: on the last life with five items (the save
# of run-over-choice.data) the first stage is lost, the run-over line keeps the three rarest
# items and the new run starts with three lives; a second stage follows. The same seed on
# another copy prints the same lines, and a start afterwards reports in its lobby line what
# the last line ended with. A save found with no lives leads to a new run the same way.
#   cmake -DGAME=<keepfront> -DSCRIPTS_DIR=<tests/scripts> -DWORK=<scratch folder> -P HeadlessRunOver.cmake
foreach(var GAME SCRIPTS_DIR WORK)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "HeadlessRunOver.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")

# A fresh copy of the save `name`.data as data folder `folder`.
function(copy_save name folder)
  file(MAKE_DIRECTORY "${WORK}/${folder}")
  file(GLOB files "${SCRIPTS_DIR}/${name}.data/*")
  file(COPY ${files} DESTINATION "${WORK}/${folder}")
endfunction()

include(${CMAKE_CURRENT_LIST_DIR}/HeadlessPlay.cmake)

# The "Stage", "Run over" and "New run" lines.
set(runLines "^(Stage |Run over|New run: )")

function(expect_line lines index pattern)
  list(LENGTH lines count)
  if(index GREATER_EQUAL count)
    message(FATAL_ERROR "no line ${index} to match '${pattern}' in:\n${lines}")
  endif()
  list(GET lines ${index} line)
  if(NOT line MATCHES "${pattern}")
    message(FATAL_ERROR "line ${index} is not '${pattern}':\n${line}")
  endif()
endfunction()

set(tail "Player level 1 \\| Gold [0-9]+, Gem -?[0-9]+, Ruby [0-9]+, Steel [0-9]+, stat points [0-9]+ \\| chapter 1, stage 1 \\| lives 3$")

copy_save(run-over-choice a)
copy_save(run-over-choice b)
headless_play(5 "${WORK}/a" 2 first)
headless_lines("${first}" "${runLines}" lines)
list(LENGTH lines count)
if(NOT count EQUAL 4)
  message(FATAL_ERROR "expected a stage, the run over, the new run and a stage, got ${count} lines")
endif()
expect_line("${lines}" 0 "^Stage 1-13: lost in [0-9.]+ s \\(the last life: run over\\) \\| .* \\| lives 0$")
expect_line("${lines}" 1 "^Run over: reset reward Steel [0-9]+ \\| owned 5 items, 3 may be kept \\| kept ITEM4, ITEM9, ITEM12$")
expect_line("${lines}" 2 "^New run: chapter 1 \\| Player level 1 \\| Gold 2000, Gem -?[0-9]+, Ruby 250, .* \\| lives 3$")
expect_line("${lines}" 3 "^Stage 1-1: ")
string(FIND "${first}" "Played 2 stages: " at)
if(at EQUAL -1)
  message(FATAL_ERROR "no closing count of the two stages played")
endif()

# The same seed on another copy of the save replays the same lines.
headless_play(5 "${WORK}/b" 2 second)
headless_lines("${second}" "${runLines}" replay)
if(NOT replay STREQUAL lines)
  message(FATAL_ERROR "the same seed played another run:\n${lines}\n${replay}")
endif()

# The saved game goes on where the last line left it.
list(GET lines 3 last)
headless_expect_lobby(5 "${WORK}/a" "${last}")

# No lives at load: the new run before any stage, without the lose sequence's reward.
copy_save(run-over-load c)
headless_play(5 "${WORK}/c" 1 load)
headless_lines("${load}" "${runLines}" lines)
expect_line("${lines}" 0 "^Run over \\(no lives at load\\): reset reward none \\| owned 4 items, 3 may be kept \\| kept ITEM7, ITEM10, ITEM21$")
expect_line("${lines}" 1 "^New run: chapter 1 \\| ${tail}")
expect_line("${lines}" 2 "^Stage 1-1: ")

