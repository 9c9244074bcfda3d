# The one reader of app/publisher.txt (KEY=text lines; "#" starts a comment).
# Included once by the top-level CMakeLists.txt: sets a variable of each key (AUTHOR,
# INSTITUTION_NAME, ...) for the program's header, its Windows resources and the packages,
# and reconfigures when the file changes. Run as a script, it prints one key's text for the
# scripts outside the build (the pictures, the Windows installer):
#   cmake -DKEY=EMBLEM_RING -P app/publisher.cmake
if(CMAKE_SCRIPT_MODE_FILE)
  cmake_minimum_required(VERSION 3.25)
endif()
set(publisher_file ${CMAKE_CURRENT_LIST_DIR}/publisher.txt)
file(STRINGS ${publisher_file} publisher_lines ENCODING UTF-8 REGEX "^[A-Z_]+=")
set(publisher_keys)
foreach(line IN LISTS publisher_lines)
  string(REGEX MATCH "^([A-Z_]+)=(.*)$" _ "${line}")
  set(${CMAKE_MATCH_1} "${CMAKE_MATCH_2}")
  list(APPEND publisher_keys ${CMAKE_MATCH_1})
endforeach()

if(CMAKE_SCRIPT_MODE_FILE)
  if(NOT KEY IN_LIST publisher_keys)
    message(FATAL_ERROR "app/publisher.txt has no text ${KEY}")
  endif()
  execute_process(COMMAND ${CMAKE_COMMAND} -E echo "${${KEY}}")
else()
  set_property(DIRECTORY APPEND PROPERTY CMAKE_CONFIGURE_DEPENDS ${publisher_file})
endif()
