# The release that project(VERSION) names must be the newest entry of the
# Debian changelog, whose date is then the release date that the metainfo and
# the man page carry. Sets PONDREL_RELEASE_DATE (YYYY-MM-DD) and
# PONDREL_RELEASE_EPOCH, the entry's time in seconds since 1970, which dates
# every file of the package (packaging/CMakeLists.txt).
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
    if(line MATCHES "^ -- .*  [A-Z][a-z][a-z], ([0-9]+) ([A-Z][a-z][a-z]) ([0-9][0-9][0-9][0-9]) ([0-9][0-9]):([0-9][0-9]):([0-9][0-9]) ([-+])([0-9][0-9])([0-9][0-9])$")
      set(day ${CMAKE_MATCH_1})
      set(year ${CMAKE_MATCH_3})
      set(months Jan Feb Mar Apr May Jun Jul Aug Sep Oct Nov Dec)
      list(FIND months ${CMAKE_MATCH_2} month)
      # The time of day in UTC, in seconds; math() reads a leading 0 as decimal.
      math(EXPR clock "${CMAKE_MATCH_4} * 3600 + ${CMAKE_MATCH_5} * 60 + ${CMAKE_MATCH_6}
                       - (${CMAKE_MATCH_7}1) * (${CMAKE_MATCH_8} * 3600 + ${CMAKE_MATCH_9} * 60)")
      break()
    endif()
  endforeach()
  if(NOT DEFINED month OR month LESS 0)
    message(FATAL_ERROR "${changelog}: the newest entry has no trailer line with its date "
                        "(\" -- Name <address>  Fri, 18 Dec 2026 12:00:00 +0000\")")
  endif()
  math(EXPR month "${month} + 1")
  pondrel_days_since_1970(${year} ${month} ${day} days)
  math(EXPR epoch "${days} * 86400 + ${clock}")
  set(PONDREL_RELEASE_EPOCH ${epoch} PARENT_SCOPE)
  # Two digits each: a changelog may write the 5th as 5 or 05.
  string(REGEX REPLACE "^([0-9])$" "0\\1" day ${day})
  string(REGEX REPLACE "^([0-9])$" "0\\1" month ${month})
  set(PONDREL_RELEASE_DATE ${year}-${month}-${day} PARENT_SCOPE)
endfunction()

# The days from 1970-01-01 to a date of the Gregorian calendar from the year 0
# on: whole 400-year eras of 146097 days since 0000-03-01, then the days into
# the era, each year taken to start on March 1 so that a leap day comes last.
function(pondrel_days_since_1970 year month day result)
  if(month LESS_EQUAL 2)
    math(EXPR year "${year} - 1")
    math(EXPR shifted "${month} + 9")
  else()
    math(EXPR shifted "${month} - 3")
  endif()
  math(EXPR era "${year} / 400")
  math(EXPR year_of_era "${year} - ${era} * 400")
  math(EXPR day_of_year "(153 * ${shifted} + 2) / 5 + ${day} - 1")
  math(EXPR day_of_era "${year_of_era} * 365 + ${year_of_era} / 4 - ${year_of_era} / 100 + ${day_of_year}")
  math(EXPR days "${era} * 146097 + ${day_of_era} - 719468")
  set(${result} ${days} PARENT_SCOPE)
endfunction()
