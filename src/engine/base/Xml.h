#pragma once

#include "engine/base/DataError.h"

#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

struct XmlAttribute {
    std::string name;
    std::string value;
};

/// A cheap handle to one element of an XML document, which it keeps alive.
///
/// An empty handle tests false and reads as an element with no name, attributes or children; writing to it throws.
/// Any number of threads may read a document that nobody is changing.
class XmlElement {
public:
    XmlElement() = default;

    /// The root element. Throws a DataError that names `source` and the line.
    static XmlElement Parse(std::string_view text, std::string_view source = "XML");
    /// Empty when the text is not XML.
    static XmlElement TryParse(std::string_view text);
    /// Throws a DataError, also when the file cannot be read.
    static XmlElement Load(const std::filesystem::path& file);
    /// The root of a new document.
    static XmlElement Create(std::string_view name);

    explicit operator bool() const { return node != nullptr; }
    bool operator==(const XmlElement& other) const { return node == other.node; }

    /// The same for all handles to one element, to key a map with.
    const void* Identity() const { return node; }

    /// Good for as long as the document lives and the element is not renamed.
    std::string_view Name() const;
    /// All the text inside, that of descendants included.
    std::string InnerText() const;
    /// From 1; 0 for an element that was not parsed.
    int Line() const;
    /// "source:line", to start a message with.
    std::string Location() const;

    bool HasAttribute(std::string_view name) const;
    std::optional<std::string> Attribute(std::string_view name) const;
    /// Without a copy: good for as long as the document lives and the attribute is not changed.
    std::optional<std::string_view> AttributeView(std::string_view name) const;
    std::string AttributeOr(std::string_view name, std::string_view fallback = "") const;
    /// In document order.
    std::vector<XmlAttribute> Attributes() const;

    /// Whether the first thing inside is an element, and not text or a comment.
    bool StartsWithElement() const;
    XmlElement Parent() const;
    XmlElement FirstChild() const;
    /// The first child of that name, or empty.
    XmlElement Child(std::string_view name) const;
    std::vector<XmlElement> Children() const;
    std::vector<XmlElement> Children(std::string_view name) const;
    /// Depth first, without this element.
    std::vector<XmlElement> Descendants() const;

    void SetName(std::string_view name);
    /// An attribute that is already there keeps its place.
    void SetAttribute(std::string_view name, std::string_view value);
    void RemoveAttribute(std::string_view name);
    /// Replaces everything inside.
    void SetInnerText(std::string_view text);
    XmlElement AddChild(std::string_view name);
    /// Appends a deep copy, which may come from another document, and returns it.
    XmlElement AddCopy(const XmlElement& original);
    /// Handles to the child and to what it holds must not be used afterwards.
    void RemoveChild(const XmlElement& child);
    /// A deep copy, as the root of a new document.
    XmlElement Clone() const;

    /// The element and all inside it, without an XML declaration.
    std::string ToString(bool indented = false) const;

private:
    struct Document;

    XmlElement(std::shared_ptr<Document> document, void* node);

    std::shared_ptr<Document> document;
    void* node = nullptr;
};
