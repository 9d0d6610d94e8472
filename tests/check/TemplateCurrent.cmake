# The committed translations' template is the one the game's texts make now: a text added,
# changed or gone in the code, the tables, the UI files or the pictures shows here until
# scripts/update-pot.sh is run.
#   cmake -DHERO=<hero> -DASSETS=<tree> -DTEMPLATE=<assets/i18n/hero.pot> -P TemplateCurrent.cmake

execute_process(COMMAND ${HERO} --pot --assets ${ASSETS} OUTPUT_VARIABLE made RESULT_VARIABLE status
                ERROR_VARIABLE problems ENCODING UTF-8)
if(NOT status EQUAL 0)
  message(FATAL_ERROR "hero --pot exited with ${status}:\n${problems}")
endif()
file(READ ${TEMPLATE} committed)
if(NOT made STREQUAL committed)
  string(REPLACE "\n" ";" made_lines "${made}")
  string(REPLACE "\n" ";" committed_lines "${committed}")
  set(added "")
  foreach(line IN LISTS made_lines)
    if(line MATCHES "^msgid \"." AND NOT line IN_LIST committed_lines)
      string(APPEND added "  + ${line}\n")
    endif()
  endforeach()
  foreach(line IN LISTS committed_lines)
    if(line MATCHES "^msgid \"." AND NOT line IN_LIST made_lines)
      string(APPEND added "  - ${line}\n")
    endif()
  endforeach()
  message(FATAL_ERROR "${TEMPLATE} is not what the game's texts make now; run scripts/update-pot.sh "
                      "and bring each language's .po up to it.\n${added}")
endif()
message(STATUS "${TEMPLATE} is current")
