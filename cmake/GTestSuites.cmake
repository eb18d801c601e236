# CTest tests of GoogleTest suites: the cases of a suite run in one process, so a
# process starts (the toolkit, a virtual display) once per suite instead of once per
# case, and short suites run BATCH at a time in one process (one test named after its
# suites joined by "+", so that ctest -R with a suite's name finds it): each process
# start costs a test program under the sanitizers about half a second of CPU, a GUI
# suite its virtual display besides. The suites named ALONE, the long ones, each keep a
# test of their own, named with the seconds it takes in CI ("Sweep:35"): ctest starts
# the longest tests first (their COST), across the programs and the end-to-end scripts,
# and the batches after them, so that no long test starts last. The suites are listed
# when ctest starts, from the program as it is built.
#
#   vorix_gtest_suites(TARGET [TIMEOUT seconds] [BATCH suites] [ALONE suite:seconds...]
#                      [PROCESSORS slots] [LABELS label...] [LAUNCHER command...]
#                      [ENVIRONMENT NAME=VALUE...])
#
# LAUNCHER runs before the program (the GUI tests' own virtual display); ENVIRONMENT
# is set for each test; PROCESSORS is how many of ctest's -j slots each test takes.
function(vorix_gtest_suites target)
  cmake_parse_arguments(A "" "TIMEOUT;BATCH;PROCESSORS" "LABELS;LAUNCHER;ENVIRONMENT;ALONE" ${ARGN})
  if(NOT A_TIMEOUT)
    set(A_TIMEOUT 1500)
  endif()
  if(NOT A_BATCH)
    set(A_BATCH 1)
  endif()
  if(NOT A_PROCESSORS)
    set(A_PROCESSORS 1)
  endif()
  set(_list "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites.cmake")
  set(_include "${CMAKE_CURRENT_BINARY_DIR}/${target}_suites_include.cmake")
  file(GENERATE OUTPUT "${_include}" CONTENT
"set(_exe \"$<TARGET_FILE:${target}>\")
set(_list \"${_list}\")
set(_launcher \"${A_LAUNCHER}\")
set(_labels \"${A_LABELS}\")
set(_timeout \"${A_TIMEOUT}\")
set(_processors \"${A_PROCESSORS}\")
set(_environment \"${A_ENVIRONMENT}\")
set(_batch \"${A_BATCH}\")
set(_alone \"${A_ALONE}\")
set(_workdir \"${CMAKE_CURRENT_BINARY_DIR}\")
include(\"${CMAKE_SOURCE_DIR}/cmake/GTestSuitesList.cmake\")
")
  set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES "${_include}")
endfunction()
