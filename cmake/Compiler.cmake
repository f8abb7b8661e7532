set(CMAKE_CXX_STANDARD 20)
set(CMAKE_CXX_STANDARD_REQUIRED ON)
set(CMAKE_CXX_EXTENSIONS OFF)
set(CMAKE_EXPORT_COMPILE_COMMANDS ON)
set(CMAKE_RUNTIME_OUTPUT_DIRECTORY ${PROJECT_BINARY_DIR})

option(PELLBROOK_DEBUG_INFO "Full debug information, for stepping in a debugger" OFF)
option(PELLBROOK_FUZZ "Build the fuzz targets, and run each briefly as a test" OFF)
set(PELLBROOK_SANITIZERS "" CACHE STRING "What to pass to -fsanitize")

# The tests spend their time in the game's own code and in the maths headers, which under the sanitizers run more than
# twice as fast at -O1 as at -O0 (the tests' own code is the exception, see Checks.cmake); a build for stepping through
# in a debugger keeps every line where it was written.
if(PELLBROOK_DEBUG_INFO)
    set(CMAKE_CXX_FLAGS_DEBUG "-O0")
else()
    set(CMAKE_CXX_FLAGS_DEBUG "-O1 -gline-tables-only")
endif()
set(CMAKE_CXX_FLAGS_RELEASE "-O2 -DNDEBUG")

add_compile_options(
    -Wall -Wextra -Wno-missing-field-initializers -Wno-overloaded-virtual -Wno-unused-parameter -Werror
    -ffp-contract=off # the game's formulas are exact 32-bit arithmetic
    -ffile-prefix-map=${PROJECT_SOURCE_DIR}=.
    "SHELL:-Xclang -fno-pch-timestamp"
    $<$<BOOL:${PELLBROOK_DEBUG_INFO}>:-g>)
add_compile_definitions($<$<CONFIG:Debug>:_GLIBCXX_ASSERTIONS>)
add_link_options(-fuse-ld=mold)
# Template code is often the same machine code for several types; the release keeps one copy of each function whose
# address nothing compares, which keeps half a MiB less of the program in memory.
add_link_options($<$<CONFIG:Release>:-Wl,--icf=safe>)

if(PELLBROOK_SANITIZERS)
    add_compile_options(-fsanitize=${PELLBROOK_SANITIZERS} -fno-sanitize-recover=all -fno-omit-frame-pointer)
    add_link_options(-fsanitize=${PELLBROOK_SANITIZERS})
    # The checks keep a description of every place they guard, millions of pointers in all, and a position-independent
    # program has the loader fix up each of them at every start, which was half of what a test of one class cost.
    # Loaded at its own address, the program starts with none of that.
    add_link_options(-no-pie)
endif()

find_program(CCACHE ccache)
if(CCACHE)
    set(CMAKE_CXX_COMPILER_LAUNCHER env CCACHE_DEPEND=1
        CCACHE_SLOPPINESS=pch_defines,time_macros,include_file_mtime,include_file_ctime ${CCACHE})
endif()

# Thin archives only list their objects, so an edit does not copy a whole library.
set(CMAKE_CXX_ARCHIVE_CREATE "<CMAKE_AR> qcST <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_APPEND "<CMAKE_AR> qST <TARGET> <OBJECTS>")
set(CMAKE_CXX_ARCHIVE_FINISH "")
