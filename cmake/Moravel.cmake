# moravel_include_folders(<folder> <out>)
# The project folders the sources of <folder> (relative to the repository
# root) may include from, at the grain of top folders: the layering that
# tests/layering checks in full.
function(moravel_include_folders folder out)
  set(below platform datastore resources common)
  set(subsystems reportfiles printing spelling exchange forms)
  string(REGEX MATCH "^[^/]+" top "${folder}")
  if(top STREQUAL "platform")
    set(folders platform)
  elseif(top MATCHES "^(datastore|resources)$")
    set(folders platform datastore resources)
  elseif(top STREQUAL "common")
    set(folders ${below})
  elseif(top STREQUAL "forms")
    set(folders ${below} printing forms)
  elseif(top STREQUAL "exchange")
    set(folders ${below} reportfiles exchange)
  elseif(top IN_LIST subsystems)
    set(folders ${below} ${top})
  else()  # the editor, the program, the tools, the tests and the benchmarks
    set(folders ${below} ${subsystems})
    if(top MATCHES "^(editor|app)$" OR folder MATCHES "^(tests|bench)/editor(/|$)")
      list(APPEND folders editor)
    endif()
    if(top MATCHES "^(tests|bench)$")
      list(APPEND folders ${top})
    endif()
  endif()
  set(${out} ${folders} PARENT_SCOPE)
endfunction()

# moravel_include_root(<target> <PUBLIC|PRIVATE> [FOLDER <folder>])
# Headers are included from the repository root, but a target sees only the
# folders its layer may include: its include root holds links to those
# folders alone, so the compiler refuses a header of a layer above it.
# FOLDER (relative to the repository root) defaults to the calling folder.
function(moravel_include_root target scope)
  cmake_parse_arguments(ARG "" "FOLDER" "" ${ARGN})
  if(NOT ARG_FOLDER)
    file(RELATIVE_PATH ARG_FOLDER ${PROJECT_SOURCE_DIR} ${CMAKE_CURRENT_SOURCE_DIR})
  endif()
  moravel_include_folders(${ARG_FOLDER} folders)
  string(REPLACE ";" "-" name "${folders}")  # folders of one layering share a root
  set(root ${CMAKE_BINARY_DIR}/include-roots/${name})
  file(MAKE_DIRECTORY ${root})
  foreach(folder IN LISTS folders)
    if(NOT IS_SYMLINK ${root}/${folder})
      file(CREATE_LINK ${PROJECT_SOURCE_DIR}/${folder} ${root}/${folder} SYMBOLIC)
    endif()
  endforeach()
  target_include_directories(${target} ${scope} ${root})
endfunction()

# moravel_library(<name> [RECURSE] [DEPS <targets>...])
# A static library of every .cpp in the calling folder (with RECURSE, in its
# feature folders too). Headers are included from the repository root:
# #include "platform/text/CString.h", through the folder's include root.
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
  moravel_include_root(${name} PUBLIC)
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
  moravel_include_root(test_${name} PRIVATE)
  target_link_libraries(test_${name} PRIVATE ${ARG_LIBS} moravel_test_support GTest::gtest GTest::gmock)
  # Every parameterised suite names its cases; NO_PRETTY_VALUES keeps those
  # names as they are instead of adding the printed parameter to them. The
  # sanitizers' options are set by the tests' main (TestMain.cpp): a list of
  # several variables here would keep only its first.
  gtest_discover_tests(test_${name}
    DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES
    PROPERTIES ENVIRONMENT "QT_QPA_PLATFORM=offscreen")
endfunction()
include(GoogleTest)
