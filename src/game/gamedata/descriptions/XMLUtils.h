#pragma once

#include <filesystem>
#include <string_view>

#include "game/gamedata/descriptions/XmlFields.h"

/// Reads and writes any class that has a `DeclareFields(XmlFields&)`, outside the description database.
namespace XMLUtils {

/// UTF-8 with a declaration, indented by tabs. Throws a std::runtime_error when the file cannot be written.
void WriteDocument(const std::filesystem::path& path, const XmlElement& root);

template <class T>
T ReadElementToObject(const XmlElement& element) {
    T object{};
    XmlFields fields = XmlFields::ForReading(element);
    object.DeclareFields(fields);
    return object;
}

template <class T>
T ReadXMLTextToObject(std::string_view text) {
    return ReadElementToObject<T>(XmlElement::Parse(text));
}

template <class T>
T ReadXMLToObject(const std::filesystem::path& path) {
    return ReadElementToObject<T>(XmlElement::Load(path));
}

template <class T>
void WriteXMLToObject(const std::filesystem::path& path, T xmlObject, std::string_view rootName = "object") {
    XmlFields fields = XmlFields::ForWriting(XmlElement::Create(rootName));
    xmlObject.DeclareFields(fields);
    WriteDocument(path, fields.Element());
}

}  // namespace XMLUtils

/// The names of parsed documents, each known by its root element.
namespace XmlDocumentDatabase {

/// Throws a std::logic_error for a document that already has a name.
void RegisterXmlDocument(const XmlElement& document, std::string_view name);
OptionalText FindName(const XmlElement& document);

}  // namespace XmlDocumentDatabase
