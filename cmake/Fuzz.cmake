# Each file tools/fuzz/<Name>Fuzz.cpp defines LLVMFuzzerTestOneInput and becomes the program fuzz-<Name>, which starts
# from the samples in tools/fuzz/seeds/<Name>/. With PELLBROOK_FUZZ (the asan preset) they are all built, and each runs
# briefly as a test. For a longer run: build/asan/fuzz-Xml -max_total_time=600 build/asan/corpus/Xml tools/fuzz/seeds/Xml
# (and, for the game data's target, assets/data and assets/backend/news).

set(PELLBROOK_FUZZ_SECONDS 5 CACHE STRING "How long each fuzz target runs as a test")
# A target whose input is a kind of the game's own files starts from those files too, as they are now.
set(fuzz_game_files_Descriptions assets/data assets/backend/news)
# A target that reads its input with a library of its own besides the game.
set(fuzz_libraries_Json nlohmann_json::nlohmann_json)

# The cheapest coverage that guides the fuzzer, in the libraries that the targets link, whose objects the tests share.
# The tests' own code and the driver's are no fuzzer's business, and run faster and build sooner without it.
if(PELLBROOK_FUZZ)
    foreach(library engine sdk backend game app)
        target_compile_options(${library} PRIVATE -fsanitize-coverage=inline-8bit-counters,pc-table)
    endforeach()
endif()

pellbrook_sources(fuzz_sources tools/fuzz)
foreach(source ${fuzz_sources})
    cmake_path(GET source STEM name)
    string(REGEX REPLACE "Fuzz$" "" name ${name})
    add_executable(fuzz-${name} ${source})
    target_compile_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    target_link_options(fuzz-${name} PRIVATE -fsanitize=fuzzer)
    target_link_libraries(fuzz-${name} PRIVATE app ${fuzz_libraries_${name}})
    if(NOT PELLBROOK_FUZZ)
        set_target_properties(fuzz-${name} PROPERTIES EXCLUDE_FROM_ALL ON)
        continue()
    endif()

    # New inputs go to the first folder, so the samples in the source tree stay as they are.
    set(corpus corpus/${name})
    file(MAKE_DIRECTORY ${PROJECT_BINARY_DIR}/${corpus})
    if(EXISTS ${PROJECT_SOURCE_DIR}/tools/fuzz/seeds/${name})
        list(APPEND corpus ${root_from_build}/tools/fuzz/seeds/${name})
    endif()
    foreach(files IN LISTS fuzz_game_files_${name})
        list(APPEND corpus ${root_from_build}/${files})
    endforeach()
    add_test(NAME Fuzz.${name}
        COMMAND ./fuzz-${name} -max_total_time=${PELLBROOK_FUZZ_SECONDS} -timeout=30 -close_fd_mask=3 ${corpus})
    set_tests_properties(Fuzz.${name} PROPERTIES LABELS fuzz)
endforeach()
