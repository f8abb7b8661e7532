# Tests and benchmarks.

pellbrook_sources(test_sources tests)
add_executable(pellbrook-tests tests/Main.cpp ${test_sources})
target_link_libraries(pellbrook-tests PRIVATE driver GTest::gtest GTest::gmock PkgConfig::Backend)
target_precompile_headers(pellbrook-tests PRIVATE cmake/Precompiled.h <gtest/gtest.h> <gmock/gmock.h>)
# Some tests start the server as a player does, in a process of its own.
add_dependencies(pellbrook-tests pellbrook-server)

# The test program lists its own tests for CTest, each labelled with the folders it lies in.
set(test_list TestList.cmake)
add_custom_command(TARGET pellbrook-tests POST_BUILD COMMAND pellbrook-tests --list-for-ctest ${test_list})
set_property(DIRECTORY APPEND PROPERTY TEST_INCLUDE_FILES ${test_list})

pellbrook_sources(bench_sources tools/bench)
add_executable(pellbrook-bench EXCLUDE_FROM_ALL ${bench_sources})
target_link_libraries(pellbrook-bench PRIVATE
    driver benchmark::benchmark_main PkgConfig::Formats PkgConfig::Backend nlohmann_json::nlohmann_json)
target_precompile_headers(pellbrook-bench PRIVATE cmake/Precompiled.h <benchmark/benchmark.h>)
# Some benches time the programs themselves, each start a process of its own.
add_dependencies(pellbrook-bench pellbrook pellbrook-drive)

# Relative paths, so that the build folder can be moved with its sources.
file(RELATIVE_PATH root_from_build ${PROJECT_BINARY_DIR} ${PROJECT_SOURCE_DIR})
add_test(NAME Window.ChangesWhenClicked COMMAND ${root_from_build}/tools/scripts/check-window ./pellbrook)
set_tests_properties(Window.ChangesWhenClicked PROPERTIES LABELS window)
