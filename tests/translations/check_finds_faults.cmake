# The translation check run on a catalogue with one fault of each kind, and
# without a French one (stale/): it must fail and name every fault, and only
# those. Run by CTest as cmake -P with CHECK (check_translations.cmake),
# LUPDATE and WORK.
set(stale ${CMAKE_CURRENT_LIST_DIR}/stale)
file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
file(COPY_FILE ${stale}/pondrel_de.ts ${WORK}/pondrel_de.ts)
execute_process(
  COMMAND ${CMAKE_COMMAND} -DLUPDATE=${LUPDATE} -DSOURCES=${stale} -DTS_FILES=${WORK}/pondrel_de.ts
          "-DLANGUAGES=de|fr" -DWORK=${WORK}/copies -P ${CHECK}
  RESULT_VARIABLE result OUTPUT_VARIABLE output ERROR_VARIABLE output)
if(result EQUAL 0)
  message(FATAL_ERROR "the check passed a catalogue with faults:\n${output}")
endif()
set(expected
  "no catalogue for the language fr"
  "pondrel_de.ts: \"Counts %1\" loses %1"
  "pondrel_de.ts: \"Unfinished\" is unfinished"
  "pondrel_de.ts: \"New\" is unfinished"
  "pondrel_de.ts: \"Gone\" is vanished"
  "5 problems")
foreach(line IN LISTS expected)
  string(FIND "${output}" "${line}" at)
  if(at EQUAL -1)
    message(SEND_ERROR "the check did not say: ${line}\n")
  endif()
endforeach()
# The check reads a copy: the catalogue itself stays as it was.
file(READ ${WORK}/pondrel_de.ts after)
file(READ ${stale}/pondrel_de.ts before)
if(NOT after STREQUAL before)
  message(SEND_ERROR "the check changed the catalogue it checked")
endif()
message("${output}")
