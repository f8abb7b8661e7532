/*
 * Writes an element tree to a file and keeps a per-run list of named root elements, which
 * RegisterXmlDocument appends to and FindName searches from front to back.
 */
#include "game/gamedata/descriptions/XMLUtils.h"

#include <stdexcept>
#include <utility>

#include "engine/base/Files.h"
#include "engine/base/PerRun.h"

namespace {

struct DocumentNames {
    std::vector<std::pair<XmlElement, std::string>> entries;
};

}  // namespace

void XMLUtils::WriteDocument(const std::filesystem::path& path, const XmlElement& root) {
    if (!Files::Write(path, "<?xml version=\"1.0\" encoding=\"utf-8\"?>\n" + root.ToString(true))) {
        throw std::runtime_error("Cannot write " + path.string());
    }
}

void XmlDocumentDatabase::RegisterXmlDocument(const XmlElement& document, std::string_view name) {
    // Only the root is checked: two different roots may share a name, but one root never gets a
    // second entry.
    if (FindName(document)) {
        throw std::logic_error("The document \"" + std::string(name) + "\" is registered twice");
    }
    PerRun<DocumentNames>().entries.emplace_back(document, name);
}

OptionalText XmlDocumentDatabase::FindName(const XmlElement& document) {
    for (const auto& [root, name] : PerRun<DocumentNames>().entries) {
        if (root == document) {
            return name;
        }
    }
    return std::nullopt;
}
