# moravel_library(<name> [RECURSE] [DEPS <targets>...])
# A static library of every .cpp in the calling folder (with RECURSE, in its
# feature folders too). Headers are included from the repository root:
# #include "platform/text/CString.h".
function(moravel_library name)
  cmake_parse_arguments(ARG "RECURSE" "" "DEPS" ${ARGN})
  if(ARG_RECURSE)
    set(glob GLOB_RECURSE)
  else()
    set(glob GLOB)
  endif()
  file(${glob} sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  file(${glob} headers CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.h)
  add_library(${name} STATIC ${sources} ${headers})
  target_include_directories(${name} PUBLIC ${PROJECT_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS})
endfunction()

# moravel_test(<name> [RECURSE] LIBS <targets>...)
# One GoogleTest binary of every .cpp in the calling folder (with RECURSE, in
# its subfolders too), with the shared test main (QApplication on the
# offscreen platform) and the test support.
function(moravel_test name)
  cmake_parse_arguments(ARG "RECURSE" "" "LIBS" ${ARGN})
  if(ARG_RECURSE)
    set(glob GLOB_RECURSE)
  else()
    set(glob GLOB)
  endif()
  file(${glob} sources CONFIGURE_DEPENDS ${CMAKE_CURRENT_SOURCE_DIR}/*.cpp)
  add_executable(test_${name} ${sources})
  target_link_libraries(test_${name} PRIVATE ${ARG_LIBS} moravel_test_support GTest::gtest GTest::gmock)
  # Every parameterised suite names its cases; NO_PRETTY_VALUES keeps those
  # names as they are instead of adding the printed parameter to them.
  gtest_discover_tests(test_${name}
    DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen;LSAN_OPTIONS=suppressions=${PROJECT_SOURCE_DIR}/tests/lsan.supp;ASAN_OPTIONS=detect_leaks=1")
endfunction()
include(GoogleTest)
