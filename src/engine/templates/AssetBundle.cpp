#include "engine/templates/AssetBundle.h"

#include <fmt/core.h>

#include "engine/base/Xml.h"
#include "engine/templates/Template.h"

AssetBundle::AssetBundle(std::string_view bytes) {
    const XmlElement root = XmlElement::Parse(bytes, "asset bundle");
    if (root.Name() != "bundle") {
        throw DataError(root.Location() + ": The root is no <bundle>");
    }
    for (const XmlElement& entry : root.Children("template")) {
        const XmlElement object = entry.Child("object");
        if (!object || !entry.HasAttribute("name")) {
            throw DataError(entry.Location() + ": A template needs a name and an <object>");
        }
        templates[entry.AttributeOr("name")] = object.ToString();
    }
}

void AssetBundle::Mount(std::string_view folder) {
    mountFolder = folder;
    for (const auto& [name, xml] : templates) {
        Templates::Define(PathOf(name), xml);
    }
}

SceneObject* AssetBundle::LoadTemplate(std::string_view fileName) const {
    if (!fileName.ends_with(kTemplateExtension)) {
        return nullptr;
    }
    fileName.remove_suffix(kTemplateExtension.size());
    return templates.contains(fileName) ? Templates::Load(PathOf(fileName)) : nullptr;
}

std::string AssetBundle::PathOf(std::string_view name) const {
    return fmt::format("{}/{}", mountFolder, name);
}
