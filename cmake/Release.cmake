# The release that project(VERSION) names must be the newest entry of the
# Debian changelog, whose date is then the release date that the metainfo and
# the man page carry. Sets PONDREL_RELEASE_DATE (YYYY-MM-DD).
function(pondrel_read_release changelog)
  # A new entry configures the build again.
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${changelog})
  file(STRINGS ${changelog} lines)
  list(GET lines 0 head)
  if(NOT head MATCHES "^pondrel \\(([^)]+)\\) ")
    message(FATAL_ERROR "${changelog}: the first line names no version: ${head}")
  endif()
  if(NOT CMAKE_MATCH_1 STREQUAL PROJECT_VERSION)
    message(FATAL_ERROR "${changelog}: the newest entry is ${CMAKE_MATCH_1}, "
                        "project(VERSION) is ${PROJECT_VERSION}: add the changelog entry")
  endif()
  foreach(line IN LISTS lines)
    if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ")
      set(day ${CMAKE_MATCH_1})
      set(year ${CMAKE_MATCH_3})
      set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
      list(FIND months ${CMAKE_MATCH_2} month)
      break()
    endif()
  endforeach()
  if(NOT DEFINED month OR month LESS 0)
    message(FATAL_ERROR "${changelog}: the newest entry has no trailer line with its date")
  endif()
  math(EXPR month "${month} + 1")
  # Two digits each: a changelog may write the 5th as 5 or 05.
  string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
  string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
  set(PONDREL_RELEASE_DATE ${year}-${month}-${day} PARENT_SCOPE)
endfunction()
