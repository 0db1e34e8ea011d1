# The release time that dates the package, read from a changelog trailer, held
# against date(1) reading the same trailer. Run by CTest as cmake -P.
cmake_policy(SET CMP0007 NEW)
include(${PONDREL_SOURCE_DIR}/cmake/Release.cmake)
set(PROJECT_VERSION 1.0.0)

set(trailers
  "Fri, 18 Dec 2026 12:00:00 +0000"   # the project's first entry
  "Thu, 01 Jan 1970 00:00:00 +0000"   # the epoch itself
  "Thu, 29 Feb 2024 23:59:59 +0000"   # a leap day, the last second before March
  "Fri, 01 Mar 2024 00:00:00 +0000"   # the day the shifted year starts
  "Mon, 28 Feb 2100 12:00:00 +0000"   # a century that is no leap year
  "Tue, 29 Feb 2000 08:00:00 +0000"   # a fourth century that is
  "Sun, 31 Dec 2023 23:30:00 -0100"   # an offset west of UTC moves into the next year
  "Mon, 01 Jan 2024 00:30:00 +0130"   # and one east back into the last
  "Tue, 5 Mar 2030 07:08:09 +0000"    # a one-digit day
)

set(changelog ${CMAKE_CURRENT_BINARY_DIR}/release_epoch_test.changelog)
foreach(trailer IN LISTS trailers)
  file(WRITE ${changelog}
       "pondrel (1.0.0) unstable; urgency=medium\n\n  * A change.\n\n -- A <a@example.org>  ${trailer}\n")
  pondrel_read_release(${changelog})
  execute_process(COMMAND date -u -d "${trailer}" +%s
                  OUTPUT_VARIABLE expected OUTPUT_STRIP_TRAILING_WHITESPACE COMMAND_ERROR_IS_FATAL ANY)
  if(NOT PONDREL_RELEASE_EPOCH STREQUAL expected)
    message(SEND_ERROR "${trailer}: ${PONDREL_RELEASE_EPOCH}, date(1) reads ${expected}")
  endif()
endforeach()
