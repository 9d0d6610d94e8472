# Every script of the screenshot tour is one the game accepts: each is loaded by the real binary
# for one frame, headless and undrawn, from a scratch folder where its shots could be written.
# Usage: cmake -DHERO=... -DSCRIPTS=<scripts/tour> -DSCRATCH=<folder> -P TourScripts.cmake
file(GLOB scripts "${SCRIPTS}/*.txt")
if(NOT scripts)
  message(FATAL_ERROR "no tour scripts in ${SCRIPTS}")
endif()
file(REMOVE_RECURSE "${SCRATCH}")
file(MAKE_DIRECTORY "${SCRATCH}")
foreach(script ${scripts})
  execute_process(COMMAND "${HERO}" --headless --no-draw --frames 1 --data-dir "${SCRATCH}" --script "${script}"
    WORKING_DIRECTORY "${SCRATCH}" RESULT_VARIABLE status OUTPUT_VARIABLE output ERROR_VARIABLE output)
  if(NOT status EQUAL 0)
    message(SEND_ERROR "${script} is refused (status ${status}):\n${output}")
  endif()
endforeach()
