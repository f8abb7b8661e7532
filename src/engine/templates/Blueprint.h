#pragma once

#include <functional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/Xml.h"

/// A value as a template file gives it, with the element it came from, for messages.
struct Setting {
    std::string name;
    std::string value;
    XmlElement origin;

    [[noreturn]] void Reject(std::string_view reason) const;
};

/// The settings and nested elements of a component, a record or a list.
struct Block {
    std::string name;
    XmlElement origin;
    std::vector<Setting> settings;
    std::vector<Block> blocks;

    const Setting* Find(std::string_view setting) const;
    void Set(Setting setting);
    [[noreturn]] void Reject(std::string_view reason) const;
};

/// An object with every `from`, parameter and override worked out, ready to be built.
struct Blueprint {
    /// Its name, transform and so on.
    Block own;
    std::vector<Block> components;
    std::vector<Blueprint> children;
    /// The parameters that lead to fields, which stay usable when an inherited child is changed.
    std::vector<Setting> shortcuts;

    std::string_view Name() const;
};

/// Gives a template's root element by path, or an empty one.
using TemplateSource = std::function<XmlElement(std::string_view path)>;

/// Throws a DataError that names the file, line and field.
Blueprint ExpandTemplate(const XmlElement& root, const TemplateSource& source);
