#pragma once

#include <string>
#include <typeinfo>

/// A class's name for people to read, with a dot after each namespace: "Item.Stackable".
std::string TypeName(const std::type_info& type);
