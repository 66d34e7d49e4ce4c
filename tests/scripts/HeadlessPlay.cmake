# The headless player's runs, for the headless checks: include() it.

# Plays `stages` stages with --seed `seed` on data folder `folder`; fails unless the game
# exits 0. Its standard output goes into `result` (and into the test's log).
function(headless_play seed folder stages result)
  execute_process(
    COMMAND "${GAME}" --headless --seed ${seed} --stages ${stages} --data-dir "${folder}"
    RESULT_VARIABLE status
    OUTPUT_VARIABLE out
    ERROR_VARIABLE err
    TIMEOUT 1200)
  message("${out}")
  if(NOT status EQUAL 0)
    message("${err}")
    message(FATAL_ERROR "--stages ${stages} on ${folder}: expected exit status 0, got '${status}'")
  endif()
  set(${result} "${out}" PARENT_SCOPE)
endfunction()

# The lines of `out` that match `pattern`, as a list.
function(headless_lines out pattern result)
  string(REPLACE ";" "," out "${out}")
  string(REPLACE "\n" ";" lines "${out}")
  set(found "")
  foreach(line IN LISTS lines)
    if(line MATCHES "${pattern}")
      list(APPEND found "${line}")
    endif()
  endforeach()
  set(${result} "${found}" PARENT_SCOPE)
endfunction()

# Fails unless a start on `folder` reports in its lobby line the tail of `line` (from
# "Player level" on): the saved game goes on where that line left it.
function(headless_expect_lobby seed folder line)
  string(REGEX REPLACE "^.* \\| (Player level .*)$" "\\1" tail "${line}")
  headless_play(${seed} "${folder}" 0 again)
  string(FIND "${again}" "Lobby: ${tail}\n" at)
  if(at EQUAL -1)
    message(FATAL_ERROR "the lobby line after a restart is not the last line's tail: ${tail}")
  endif()
endfunction()
