# A run whose --log file takes no line (a full disk) does not pass: the script runs, the
# log's write error is on standard error and the exit status is 2, whether the run ends at
# its end or at `kill`.
#   cmake -DGAME=<keepfront> -DSCRIPTS=<a.txt|b.txt|...> -DWORK=<scratch folder> -P UnwritableLog.cmake
string(REPLACE "|" ";" SCRIPTS "${SCRIPTS}")
foreach(var GAME SCRIPTS WORK)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "UnwritableLog.cmake needs -D${var}=...")
  endif()
endforeach()
if(NOT EXISTS /dev/full)
  message("no /dev/full here: nothing to check")
  return()
endif()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/data")
foreach(script IN LISTS SCRIPTS)
  execute_process(
    COMMAND "${GAME}" --headless --data-dir "${WORK}/data" --log /dev/full --script "${script}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 300)
  message("${err}")
  if(NOT status EQUAL 2)
    message(FATAL_ERROR "${script}: expected exit status 2, got '${status}'")
  endif()
  string(FIND "${err}" "cannot write the log file '/dev/full'" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "${script}: standard error does not report the log's write error")
  endif()
endforeach()
