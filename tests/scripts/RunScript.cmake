# Runs the game headless on one script, or on a sequence of scripts one after another on
# the same data folder (a restart), and checks how each run ends.
#   cmake -DGAME=<keepfront> -DSCRIPTS=<a.txt|b.txt|...> -DWORK=<scratch folder>
#         [-DSEED=<folder>] -P RunScript.cmake
# The data folder starts empty, or as a copy of SEED's files. In each script:
#   "# seed: N"                     the run plays with --seed N (the same battles each time);
#   "# expected failure at line N"  the run must exit 1 naming "<file>:N:" on standard error;
#   "# expected exit status N"      the run must run to its end and exit N (a failed save: 3)
#                                   (else it must run to its end, exit 0);
#   "# expected output: TEXT"       TEXT must appear in what the run printed (its dumps).
#   "# expected output matching: RE" some text of what the run printed must match the CMake
#                                   regular expression RE (a count above 0: "[1-9][0-9]*").
#   "# expected same save key as run K: KEY"
#                                   the value of KEY in this run's dump-save must be there
#                                   and equal the one in run K's dump-save (a restart that
#                                   keeps drawn values).
# Run K keeps its log in WORK/run-K.log.
string(REPLACE "|" ";" SCRIPTS "${SCRIPTS}")

# The text of save key KEY in the dump-save line of OUT (its "value"), or "" when no line has it.
function(dumped_save_key out key result)
  set(${result} "" PARENT_SCOPE)
  string(FIND "${out}" "\"${key}\":" at)
  if(at EQUAL -1)
    return()
  endif()
  string(SUBSTRING "${out}" 0 ${at} before)
  string(FIND "${before}" "\n" start REVERSE)
  math(EXPR start "${start} + 1")
  string(SUBSTRING "${out}" ${start} -1 rest)
  string(FIND "${rest}" "\n" end)
  string(SUBSTRING "${rest}" 0 ${end} line)
  string(JSON value ERROR_VARIABLE error GET "${line}" "${key}" "value")
  if(error)
    return()
  endif()
  set(${result} "${value}" PARENT_SCOPE)
endfunction()
foreach(var GAME SCRIPTS WORK)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "RunScript.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
if(DEFINED SEED AND NOT SEED STREQUAL "")
  file(GLOB seeds "${SEED}/*")
  file(COPY ${seeds} DESTINATION "${WORK}/data")
endif()

set(run 0)
foreach(script IN LISTS SCRIPTS)
  math(EXPR run "${run} + 1")
  set(log "${WORK}/run-${run}.log")
  message("---- run ${run}: ${script}")
  file(STRINGS "${script}" seedMarker REGEX "^# seed: [0-9]+$")
  set(seedArgs "")
  if(seedMarker)
    string(REGEX REPLACE "^# seed: ([0-9]+)$" "\\1" seedValue "${seedMarker}")
    set(seedArgs --seed ${seedValue})
  endif()
  execute_process(
    COMMAND "${GAME}" --headless --data-dir "${WORK}/data" --log "${log}" ${seedArgs} --script "${script}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 300)
  message("${out}")
  message("${err}")

  file(STRINGS "${script}" marker REGEX "^# expected failure at line [0-9]+$")
  file(STRINGS "${script}" exitMarker REGEX "^# expected exit status [0-9]+$")
  if(marker)
    string(REGEX REPLACE "^# expected failure at line ([0-9]+)$" "\\1" line "${marker}")
    if(NOT status EQUAL 1)
      message(FATAL_ERROR "${script}: expected exit status 1, got '${status}'")
    endif()
    string(FIND "${err}" "${script}:${line}: " at)
    if(at EQUAL -1)
      message(FATAL_ERROR "standard error does not name ${script}:${line}")
    endif()
  elseif(exitMarker)
    string(REGEX REPLACE "^# expected exit status ([0-9]+)$" "\\1" wantedStatus "${exitMarker}")
    if(NOT status EQUAL wantedStatus)
      message(FATAL_ERROR "${script}: expected exit status ${wantedStatus}, got '${status}'")
    endif()
  elseif(NOT status EQUAL 0)
    message(FATAL_ERROR "${script}: expected exit status 0, got '${status}'")
  endif()

  file(STRINGS "${script}" outputs REGEX "^# expected output: ")
  foreach(wanted IN LISTS outputs)
    string(REGEX REPLACE "^# expected output: " "" wanted "${wanted}")
    string(FIND "${out}" "${wanted}" at)
    if(at EQUAL -1)
      message(FATAL_ERROR "${script}: the output does not hold: ${wanted}")
    endif()
  endforeach()

  file(STRINGS "${script}" patterns REGEX "^# expected output matching: ")
  foreach(pattern IN LISTS patterns)
    string(REGEX REPLACE "^# expected output matching: " "" pattern "${pattern}")
    string(REGEX MATCH "${pattern}" found "${out}")
    if(found STREQUAL "")
      message(FATAL_ERROR "${script}: no output matches: ${pattern}")
    endif()
  endforeach()

  set(out_${run} "${out}")
  file(STRINGS "${script}" sames REGEX "^# expected same save key as run [0-9]+: ")
  foreach(same IN LISTS sames)
    string(REGEX REPLACE "^# expected same save key as run ([0-9]+): (.*)$" "\\1" other "${same}")
    string(REGEX REPLACE "^# expected same save key as run ([0-9]+): (.*)$" "\\2" key "${same}")
    if(NOT DEFINED out_${other})
      message(FATAL_ERROR "${script}: there is no run ${other} before this one")
    endif()
    dumped_save_key("${out}" "${key}" mine)
    dumped_save_key("${out_${other}}" "${key}" theirs)
    if(mine STREQUAL "")
      message(FATAL_ERROR "${script}: the dump-save does not hold ${key}")
    endif()
    if(NOT mine STREQUAL theirs)
      message(FATAL_ERROR "${script}: ${key} differs from run ${other}:\n${theirs}\n${mine}")
    endif()
  endforeach()

  file(READ "${log}" text)
  string(FIND "${text}" "] Log: script ${script}:" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the log file ${log} does not hold the lines of ${script}")
  endif()
endforeach()
