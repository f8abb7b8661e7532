#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/Xml.h"
#include "engine/templates/Fields.h"

/// Reads an attribute the way a template's field is read. Throws a DataError that names the place when it is bad.
template <class T>
T ReadAttribute(const XmlElement& element, std::string_view name, T fallback) {
    const std::optional<std::string> text = element.Attribute(name);
    if (text && !ParseField(*text, fallback)) {
        throw DataError(element.Location() + ": bad " + std::string(name) + " \"" + *text + "\"");
    }
    return fallback;
}
