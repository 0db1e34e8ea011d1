# Fails when a word of the program's, marked for translation in the sources,
# has no translation in one of the catalogues, or one left unfinished, or when
# a catalogue keeps a word that the sources no longer have. It brings a copy of
# each catalogue up to date with the sources, as `update_translations` would
# bring the catalogue itself, and reads the copy; the catalogues stay as they
# are. Run by CTest as cmake -P with:
#   LUPDATE    the lupdate program
#   SOURCES    the folder whose sources hold the words
#   TS_FILES   the catalogues, separated by "|"
#   LANGUAGES  the languages that must have a catalogue, separated by "|"
#   WORK       a folder for the copies
cmake_policy(SET CMP0007 NEW)
string(REPLACE "|" ";" ts_files "${TS_FILES}")
string(REPLACE "|" ";" languages "${LANGUAGES}")
set(problems 0)
macro(problem text)
  message("check_translations: ${text}")
  math(EXPR problems "${problems} + 1")
endmacro()

foreach(language IN LISTS languages)
  set(found NO)
  foreach(ts IN LISTS ts_files)
    get_filename_component(name ${ts} NAME)
    if(name MATCHES "_${language}\\.ts$")
      set(found YES)
    endif()
  endforeach()
  if(NOT found)
    problem("no catalogue for the language ${language}")
  endif()
endforeach()

# Each message of `copy` as one list item: the semicolons of the text hidden
# first, since a CMake list is split at them.
function(check_catalogue name copy)
  file(READ ${copy} content)
  string(REPLACE ";" "@semicolon@" content "${content}")
  string(REPLACE "</message>" "</message>;" content "${content}")
  set(count 0)
  foreach(message IN LISTS content)
    if(NOT message MATCHES "<message")
      continue()
    endif()
    math(EXPR count "${count} + 1")
    string(REGEX MATCH "<source>([^<]*)</source>" _ "${message}")
    set(source "${CMAKE_MATCH_1}")
    string(REGEX MATCH "<translation[^>]*>([^<]*)</translation>" _ "${message}")
    set(translation "${CMAKE_MATCH_1}")
    if(message MATCHES "type=\"(unfinished|vanished|obsolete)\"")
      problem("${name}: \"${source}\" is ${CMAKE_MATCH_1}")
    elseif(message MATCHES "numerus=\"yes\"")
      if(message MATCHES "<numerusform>[ \t\r\n]*</numerusform>|<numerusform */>")
        problem("${name}: \"${source}\" lacks a plural form")
      endif()
    elseif(translation MATCHES "^[ \t\r\n]*$")
      problem("${name}: \"${source}\" has an empty translation")
    else()
      # A number that the program puts into the sentence must stay in it.
      string(REGEX MATCHALL "%[1-9]" places "${source}")
      foreach(place IN LISTS places)
        string(FIND "${translation}" "${place}" at)
        if(at EQUAL -1)
          problem("${name}: \"${source}\" loses ${place}")
        endif()
      endforeach()
    endif()
  endforeach()
  if(count EQUAL 0)
    problem("${name}: no message at all")
  endif()
  set(problems ${problems} PARENT_SCOPE)
endfunction()

file(REMOVE_RECURSE ${WORK})
file(MAKE_DIRECTORY ${WORK})
foreach(ts IN LISTS ts_files)
  get_filename_component(name ${ts} NAME)
  file(COPY_FILE ${ts} ${WORK}/${name})
  execute_process(COMMAND ${LUPDATE} -silent -locations none ${SOURCES} -ts ${WORK}/${name}
                  RESULT_VARIABLE result)
  if(NOT result EQUAL 0)
    problem("lupdate failed on ${name}")
    continue()
  endif()
  check_catalogue(${name} ${WORK}/${name})
endforeach()

if(problems GREATER 0)
  message(FATAL_ERROR "check_translations: ${problems} problems; update the catalogues with "
                      "`cmake --build --preset ci --target update_translations` and translate "
                      "what is unfinished (docs/translations.md)")
endif()
