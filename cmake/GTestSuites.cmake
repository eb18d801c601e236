# One CTest test per GoogleTest suite: the suite's cases run in one process, so a
# process starts (the toolkit, a virtual display) once per suite instead of once per
# case. The suites are listed when ctest starts, from the program as it is built.
#
#   vorix_gtest_suites(TARGET [TIMEOUT seconds] [LABELS label...] [LAUNCHER command...]
#                      [ENVIRONMENT NAME=VALUE...])
#
# LAUNCHER runs before the program (the GUI tests' own virtual display); ENVIRONMENT
# is set for each suite.
function(vorix_gtest_suites target)
  cmake_parse_arguments(A "" "TIMEOUT" "LABELS;LAUNCHER;ENVIRONMENT" ${ARGN})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 1500)
  endif()
  set(_list "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(_include "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  file(GENERATE OUTPUT "${_include}" CONTENT
"set(_exe \"$<TARGET_FILE:${target}>\")
set(_list \"${_list}\")
set(_launcher \"${A_LAUNCHER}\")
set(_labels \"${A_LABELS}\")
set(_timeout \"${A_TIMEOUT}\")
set(_environment \"${A_ENVIRONMENT}\")
set(_workdir \"${CMAKE_CURRENT_BINARY_DIR}\")
include(\"${CMAKE_SOURCE_DIR}/cmake/GTestSuitesList.cmake\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_include}")
endfunction()
