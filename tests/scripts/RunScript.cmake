# Runs the game headless on one script and checks how it ends.
#   cmake -DGAME=<keepfront> -DSCRIPT=<file.txt> -DWORK=<scratch folder> -P RunScript.cmake
# A script with a line "# expected failure at line N" must exit 1 naming "<file>:N:" on
# standard error; any other script must run to its end (exit 0). Each run gets an empty
# data folder and keeps its log in WORK/run.log.
foreach(var GAME SCRIPT WORK)
  if(NOT DEFINED ${var})
    message(FATAL_ERROR "RunScript.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
file(STRINGS "${SCRIPT}" marker REGEX "^# expected failure at line [0-9]+$")

execute_process(
  COMMAND "${GAME}" --headless --data-dir "${WORK}/data" --log "${WORK}/run.log" --script "${SCRIPT}"
  RESULT_VARIABLE status
  OUTPUT_VARIABLE out
  ERROR_VARIABLE err
  TIMEOUT 300)
message("${out}")
message("${err}")

if(marker)
  string(REGEX REPLACE "^# expected failure at line ([0-9]+)$" "\\1" line "${marker}")
  if(NOT status EQUAL 1)
    message(FATAL_ERROR "expected exit status 1, got '${status}'")
  endif()
  string(FIND "${err}" "${SCRIPT}:${line}: " at)
  if(at EQUAL -1)
    message(FATAL_ERROR "standard error does not name ${SCRIPT}:${line}")
  endif()
else()
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "expected exit status 0, got '${status}'")
  endif()
endif()

file(READ "${WORK}/run.log" log)
string(FIND "${log}" "] Log: script ${SCRIPT}:" at)
if(at EQUAL -1)
  message(FATAL_ERROR "the log file ${WORK}/run.log does not hold the script's lines")
endif()
