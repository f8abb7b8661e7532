#include "engine/templates/XmlAssets.h"

#include "engine/base/Files.h"
#include "engine/base/PerRun.h"
#include "engine/scene/FrameLoop.h"

#include <fmt/core.h>

#include <algorithm>
#include <map>

namespace {

/// Whoever asks keeps what he makes of an element (a clip, a controller, a sound), while a parsed file holds a page of
/// 32 KiB however small it is. So the files are kept for the frame that reads several elements of one, and read again
/// in a later frame that asks for more.
struct ParsedFiles {
    ParsedFiles() {
        FrameLoop::Add(FrameStage::FrameEnd, [this] { roots.clear(); });
    }

    std::map<Files::Path, XmlElement> roots;
};

}  // namespace

XmlElement XmlAssets::File(std::string_view folder, std::string_view path) {
    const std::optional<Files::Path> file = Files::Inside(Files::AssetsFolder() / folder, fmt::format("{}.xml", path));
    if (!file) {
        return {};
    }
    auto& roots = PerRun<ParsedFiles>().roots;
    if (!roots.contains(*file)) {
        roots.emplace(*file, Files::Exists(*file) ? XmlElement::Load(*file) : XmlElement());
    }
    return roots.at(*file);
}

XmlElement XmlAssets::Find(std::string_view folder, std::string_view element, std::string_view path) {
    if (XmlElement root = File(folder, path); root.Name() == element) {
        return root;
    }
    const std::size_t slash = path.rfind('/');
    if (slash == std::string_view::npos) {
        return {};
    }
    for (const XmlElement& child : File(folder, path.substr(0, slash)).Children(element)) {
        if (child.AttributeOr("name") == path.substr(slash + 1)) {
            return child;
        }
    }
    return {};
}

std::vector<std::string> XmlAssets::AllPaths(std::string_view folder, std::string_view element) {
    std::vector<std::string> paths;
    const Files::Path top = Files::AssetsFolder() / folder;
    for (const Files::Path& file : Files::List(top, ".xml")) {
        const std::string path = file.lexically_relative(top).replace_extension().generic_string();
        const XmlElement root = File(folder, path);
        if (root.Name() == element) {
            paths.push_back(path);
        }
        for (const XmlElement& child : root.Children(element)) {
            paths.push_back(path + "/" + child.AttributeOr("name"));
        }
    }
    return paths;
}

void XmlAssets::Reject(const XmlElement& element, std::string_view complaint) {
    throw DataError(fmt::format("{}: <{}>: {}", element.Location(), element.Name(), complaint));
}

void XmlAssets::AllowOnly(const XmlElement& element, std::initializer_list<std::string_view> attributes) {
    for (const XmlAttribute& attribute : element.Attributes()) {
        if (std::ranges::find(attributes, attribute.name) == attributes.end()) {
            Reject(element, "unknown attribute " + attribute.name);
        }
    }
}
