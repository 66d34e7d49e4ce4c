# A scripted run without --data-dir plays on a data folder of its own: a first start
# twice over (the script needs the title's login buttons, which a stored login skips),
# nothing written to the player's folder, and no folder left behind.
#   cmake -DGAME=<keepfront> -DSCRIPT=<guest-start.txt> -DWORK=<scratch folder> -P OwnDataFolder.cmake
foreach(var GAME SCRIPT WORK)
  if(NOT DEFINED ${var} OR "${${var}}" STREQUAL "")
    message(FATAL_ERROR "OwnDataFolder.cmake needs -D${var}=...")
  endif()
endforeach()

file(REMOVE_RECURSE "${WORK}")
file(MAKE_DIRECTORY "${WORK}/home" "${WORK}/tmp")
set(ENV{HOME} "${WORK}/home")
set(ENV{XDG_DATA_HOME} "${WORK}/home/share")
set(ENV{TMPDIR} "${WORK}/tmp")

foreach(run 1 2)
  execute_process(
    COMMAND "${GAME}" --headless --script "${SCRIPT}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 300)
  message("${err}")
  if(NOT status EQUAL 0)
    message(FATAL_ERROR "run ${run}: expected exit status 0, got '${status}'")
  endif()
endforeach()

file(GLOB_RECURSE left LIST_DIRECTORIES true "${WORK}/home/*" "${WORK}/tmp/*")
if(left)
  message(FATAL_ERROR "the runs left files behind: ${left}")
endif()
