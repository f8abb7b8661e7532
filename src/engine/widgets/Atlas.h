#pragma once

#include "engine/base/Math.h"

#include <string>
#include <string_view>
#include <vector>

class Image;

/// Every sprite by name: the shapes and icons of the files in assets/sprites/. An emoji is also its own name.
namespace Atlas {

bool Has(std::string_view name);
/// The natural size in interface units; zero for an unknown name.
Vec2 SizeOf(std::string_view name);
/// The named sprites, file by file in the order of writing.
std::vector<std::string> NamesStartingWith(std::string_view prefix);
/// The sprite as a picture whose longer side has that many pixels, for signs in the world. Empty for an unknown name.
Image Draw(std::string_view name, int pixels);

}  // namespace Atlas
