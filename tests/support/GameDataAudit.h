#pragma once

#include <string>
#include <vector>

#include "engine/base/Xml.h"

/// Registers and reads every record of these documents, and lists what is wrong with them, by file and line:
///  - a record that cannot be read, or a malformed value that would silently read as its default;
///  - an element or attribute that no description took through XmlFields or DescriptionXml.h;
///  - a DescriptionLink that names nothing, or a description of another class;
///  - a number from 1000 up, in an attribute or child whose name ends in "Id" or "Ids", that names nothing.
std::vector<std::string> AuditGameData(const std::vector<XmlElement>& documents);
