# Debian's packages; tools/scripts/packages.txt lists them for installing.
find_package(PkgConfig REQUIRED)
# Only the headers of these: the engine opens the libraries when it first calls them (engine/base/SharedLibrary.h).
pkg_check_modules(Media REQUIRED sdl2 SDL2_mixer SDL2_image SDL2_ttf)
pkg_check_modules(Graphics REQUIRED IMPORTED_TARGET glesv2 egl)
pkg_check_modules(Fonts REQUIRED IMPORTED_TARGET freetype2 harfbuzz)
pkg_check_modules(Formats REQUIRED IMPORTED_TARGET pugixml zlib icu-uc icu-i18n)
pkg_check_modules(Curl REQUIRED IMPORTED_TARGET libcurl)
pkg_check_modules(Crypto REQUIRED IMPORTED_TARGET libcrypto)
pkg_check_modules(Backend REQUIRED IMPORTED_TARGET cpp-httplib sqlite3)

foreach(package Threads BZip2 fmt spdlog glm nlohmann_json simdjson date CLI11 GTest benchmark)
    find_package(${package} REQUIRED)
endforeach()
