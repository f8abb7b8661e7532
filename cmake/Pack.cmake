# Packs assets/data into the built-in balance file. Bad XML or a repeated id fails the build.

find_package(pugixml REQUIRED)
add_executable(pellbrook-pack tools/pack/Main.cpp)
target_link_libraries(pellbrook-pack PRIVATE pugixml::pugixml)

file(GLOB_RECURSE data_files CONFIGURE_DEPENDS RELATIVE ${PROJECT_SOURCE_DIR} assets/data/*.xml)
set(balance_file ${PROJECT_BINARY_DIR}/packed/data/zarvo_balance)
add_custom_command(OUTPUT ${balance_file}
    COMMAND pellbrook-pack ${balance_file} ${data_files}
    DEPENDS pellbrook-pack ${data_files}
    WORKING_DIRECTORY ${PROJECT_SOURCE_DIR}
    COMMENT "Packing the game data")
add_custom_target(packed-data ALL DEPENDS ${balance_file})
add_dependencies(app packed-data)
