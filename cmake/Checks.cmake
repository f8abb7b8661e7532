# Tests and benchmarks.

# The tests' own code is a thin layer that calls into the game and checks what it answers. It was two fifths of a cold
# build's processor time, and at -O0 it builds in two fifths of its time at -O1. The tests run as fast as before as long
# as the inline code and the templates that a test's object shares with the libraries (the maths, the containers, our
# own headers' templates) run as the libraries' optimised copies. mold keeps the copy of whichever file comes first on
# its command line, an archive's members included; so the tests, their main too, are an archive linked whole after
# every library, and the program's own source is an empty file.
pellbrook_sources(test_sources tests)
add_library(pellbrook-test-cases STATIC tests/Main.cpp ${test_sources})
target_link_libraries(pellbrook-test-cases PUBLIC driver GTest::gtest GTest::gmock PkgConfig::Backend)
target_precompile_headers(pellbrook-test-cases PRIVATE cmake/Precompiled.h cmake/PrecompiledBase.h <gtest/gtest.h> <gmock/gmock.h>)
target_compile_options(pellbrook-test-cases PRIVATE $<$<CONFIG:Debug>:-O0>)
file(CONFIGURE OUTPUT ${PROJECT_BINARY_DIR}/Empty.cpp CONTENT "")
add_executable(pellbrook-tests ${PROJECT_BINARY_DIR}/Empty.cpp)
get_property(libraries GLOBAL PROPERTY PELLBROOK_LIBRARIES)
target_link_libraries(pellbrook-tests PRIVATE ${libraries} "$<LINK_LIBRARY:WHOLE_ARCHIVE,pellbrook-test-cases>")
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

add_test(NAME Window.ChangesWhenClicked COMMAND ${root_from_build}/tools/scripts/check-window ./pellbrook)
set_tests_properties(Window.ChangesWhenClicked PROPERTIES LABELS window)
