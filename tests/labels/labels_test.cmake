# Every test of the build carries exactly one label, from the four that the
# test presets select by, so that `ctest --preset fast` and its siblings
# between them run every test. Run by CTest as cmake -P, with PONDREL_BUILD_DIR
# the build folder to list.
#   fast           seconds, no X server: offscreen or the core alone
#   x11            a virtual X server (xvfb-run), not slow
#   screen-reader  the accessibility bus with a screen reader or its bridge
#   slow           random and differential runs, memory limits, monkeys,
#                  fuzzing, anything over about ten seconds
cmake_minimum_required(VERSION 3.25)
set(known fast x11 screen-reader slow)

execute_process(COMMAND ${CMAKE_CTEST_COMMAND} --show-only=json-v1
                WORKING_DIRECTORY ${PONDREL_BUILD_DIR}
                OUTPUT_VARIABLE listing COMMAND_ERROR_IS_FATAL ANY)
string(JSON count LENGTH "${listing}" tests)
if(count EQUAL 0)
  message(FATAL_ERROR "ctest lists no tests in ${PONDREL_BUILD_DIR}")
endif()

math(EXPR last "${count} - 1")
foreach(i RANGE ${last})
  string(JSON name GET "${listing}" tests ${i} name)
  set(labels "")
  string(JSON properties ERROR_VARIABLE none GET "${listing}" tests ${i} properties)
  if(NOT none)
    string(JSON property_count LENGTH "${properties}")
    if(property_count GREATER 0)
      math(EXPR last_property "${property_count} - 1")
      foreach(p RANGE ${last_property})
        string(JSON property GET "${properties}" ${p} name)
        if(property STREQUAL "LABELS")
          string(JSON value_count LENGTH "${properties}" ${p} value)
          math(EXPR last_value "${value_count} - 1")
          foreach(v RANGE ${last_value})
            string(JSON value GET "${properties}" ${p} value ${v})
            list(APPEND labels "${value}")
          endforeach()
        endif()
      endforeach()
    endif()
  endif()
  list(LENGTH labels label_count)
  if(NOT label_count EQUAL 1)
    message(SEND_ERROR "${name}: ${label_count} labels (${labels}); give it one of: ${known}")
  elseif(NOT labels IN_LIST known)
    message(SEND_ERROR "${name}: the label '${labels}' is none of: ${known}")
  endif()
endforeach()
