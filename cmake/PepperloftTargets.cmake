# Shared helpers for our own targets: warnings (errors where PEPPERLOFT_WERROR asks), sanitizers,
# tests.

function(pepperloft_warnings target)
  target_compile_options(${target} PRIVATE -Wall -Wextra)
  if(PEPPERLOFT_WERROR)
    target_compile_options(${target} PRIVATE -Werror)
  endif()
  if(PEPPERLOFT_SANITIZE OR PEPPERLOFT_FUZZ)
    target_compile_options(${target} PRIVATE -fsanitize=address,undefined -fno-omit-frame-pointer)
    target_link_options(${target} PRIVATE -fsanitize=address,undefined)
  endif()
  if(PEPPERLOFT_FUZZ)
    # Coverage for libFuzzer in all our code; only the fuzz targets link its driver.
    target_compile_options(${target} PRIVATE -fsanitize=fuzzer-no-link)
  endif()
endfunction()

# pepperloft_library(name SOURCES a.cpp b.cpp DEPS other_lib ...)
# A static library of ours; its folder's parent is on the include path so code includes
# "engine/core/GameObject.h" style paths.
function(pepperloft_library name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS;PRIVATE_DEPS" ${ARGN})
  add_library(${name} STATIC ${ARG_SOURCES})
  target_include_directories(${name} PUBLIC ${CMAKE_SOURCE_DIR})
  target_link_libraries(${name} PUBLIC ${ARG_DEPS} PRIVATE ${ARG_PRIVATE_DEPS})
  pepperloft_warnings(${name})
endfunction()

# pepperloft_test(name SOURCES a_test.cpp DEPS lib ...)
# One GoogleTest binary; each TEST becomes a ctest case. Tests run with the built resources.
function(pepperloft_test name)
  cmake_parse_arguments(ARG "" "" "SOURCES;DEPS" ${ARGN})
  add_executable(${name} ${ARG_SOURCES} ${CMAKE_SOURCE_DIR}/tests/support/HeadlessEnvironment.cpp)
  target_link_libraries(${name} PRIVATE ${ARG_DEPS} GTest::gtest GTest::gtest_main GTest::gmock)
  target_compile_definitions(${name} PRIVATE
    PEPPERLOFT_ASSET_DIR="${PEPPERLOFT_ASSET_DIR}"
    PEPPERLOFT_FIXTURE_DIR="${CMAKE_SOURCE_DIR}/tests/fixtures"
    PEPPERLOFT_SOURCE_DIR="${CMAKE_SOURCE_DIR}")
  pepperloft_warnings(${name})
  # Names carry the parameter's generated name, never its printed bytes: stable across runs.
  gtest_discover_tests(${name} DISCOVERY_TIMEOUT 60 NO_PRETTY_VALUES)
endfunction()

# pepperloft_game_sources(a.cpp b.cpp ...): adds a folder's sources to the game library. A listed
# file that does not exist stops the configure.
function(pepperloft_game_sources)
  foreach(source ${ARGN})
    target_sources(pepperloft_game PRIVATE ${CMAKE_CURRENT_SOURCE_DIR}/${source})
  endforeach()
endfunction()
