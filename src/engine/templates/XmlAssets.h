#pragma once

// For the small assets that are kept many to a file, such as clips and sounds.

#include "engine/base/Xml.h"
#include "engine/templates/Fields.h"

#include <initializer_list>
#include <string_view>

namespace XmlAssets {

/// The root of assets/<folder>/<path>.xml, kept until the frame ends; empty when there is no such file. Throws a
/// DataError.
XmlElement File(std::string_view folder, std::string_view path);
/// For "Ui/Click", the `element` that is the root of Ui/Click.xml, or else the one named Click in Ui.xml.
XmlElement Find(std::string_view folder, std::string_view element, std::string_view path);
/// Every path for which Find gives something.
std::vector<std::string> AllPaths(std::string_view folder, std::string_view element);

[[noreturn]] void Reject(const XmlElement& element, std::string_view complaint);
/// Rejects an element with any other attribute, which would be a slip of the pen.
void AllowOnly(const XmlElement& element, std::initializer_list<std::string_view> attributes);

/// Leaves the value as it is when the attribute is missing, and rejects one that does not parse.
template <class T>
void Read(const XmlElement& element, std::string_view attribute, T& value) {
    const std::optional<std::string> text = element.Attribute(attribute);
    if (text && !ParseField(*text, value)) {
        Reject(element, "cannot read " + std::string(attribute) + "=\"" + *text + "\"");
    }
}

}  // namespace XmlAssets
