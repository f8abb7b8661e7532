/*
 * Reads which shaders form a group and what each can do, and picks variants from that. A look-up
 * goes from the engine's shader to its description by name, then to the group that holds the
 * description, then through the group's shaders in order. A shader without a description therefore
 * has no variants.
 */
#include "game/world/editing/ShaderUtils.h"

#include <algorithm>

#include "engine/render/Shader.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"

void ShaderDescription::Capability::DeclareFields(XmlFields& fields) {
    fields.Attribute("name", capability, ShaderCapability::SingleTexture);
}

void ShaderDescription::AttributeType::DeclareFields(XmlFields& fields) {
    fields.Attribute("name", attribute, MaterialAttribute::PrimaryTexture);
    fields.Attribute("type", type);
}

void ShaderDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Attribute("textureCount", textureCount);
    fields.Children("capabilities", "capability", capabilities);
    fields.Children("attributes", "attribute", attributeTypes);
}

bool ShaderDescription::HasCapability(ShaderCapability capability) const {
    return std::ranges::any_of(capabilities, [&](const Capability* it) { return it->capability == capability; });
}

std::vector<ShaderCapability> ShaderDescription::Capabilities() const {
    std::vector<ShaderCapability> all;
    for (const Capability* entry : capabilities) {
        all.push_back(entry->capability);
    }
    return all;
}

bool ShaderDescription::HasAttribute(MaterialAttribute attribute, std::string_view typeName) const {
    // Attribute and type must match within one entry, and the type is compared as exact text.
    return std::ranges::any_of(
        attributeTypes, [&](const AttributeType* it) { return it->attribute == attribute && it->type == typeName; });
}

void ShaderGroupDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Children("shader", shaders);
}

ShaderUtils::ShaderUtils() : shaderGroupDescriptions(DescriptionDatabase::FindDescriptions<ShaderGroupDescription>()) {
    for (const ShaderGroupDescription* group : shaderGroupDescriptions) {
        for (ShaderDescription* shader : group->shaders) {
            // The first description of a name stays: if a later group lists the same name again,
            // emplace leaves the map unchanged.
            shaderDescriptionsByName.emplace(shader->Name(), shader);
        }
    }
}

const ShaderDescription* ShaderUtils::FindDescription(const Shader& shader) const {
    const auto found = shaderDescriptionsByName.find(shader.name);
    return found == shaderDescriptionsByName.end() ? nullptr : found->second.Get();
}

ShaderGroupDescription* ShaderUtils::FindShaderGroup(const ShaderDescription* description) const {
    for (ShaderGroupDescription* group : shaderGroupDescriptions) {
        // Compares by identity, not by name, so the description must be the very object that a
        // group holds. Those from FindDescription are, as the map is filled from the groups.
        if (std::ranges::count(group->shaders, description, &Ptr<ShaderDescription>::Get) > 0) {
            return group;
        }
    }
    return nullptr;
}

const Shader* ShaderUtils::FindWithCapability(const Shader& shader, bool preserveAttributes,
                                              std::vector<ShaderCapability> required) const {
    const ShaderDescription* description = FindDescription(shader);
    // The description may be null here. No group holds a null entry, so the search then finds
    // none, and past the check below the description can be used.
    const ShaderGroupDescription* group = FindShaderGroup(description);
    if (!group) {
        return nullptr;
    }
    if (preserveAttributes) {
        // The list was passed by value, so it can be extended without touching the caller's. For a
        // shader with SingleTexture and Tint, asking for Alpha then requires all three.
        std::ranges::copy(description->Capabilities(), std::back_inserter(required));
    }
    for (const ShaderDescription* variant : group->shaders) {
        // Order within the group decides: the first match wins, even if it can do more than was
        // asked or is the shader that was passed in.
        if (std::ranges::all_of(required, [&](ShaderCapability it) { return variant->HasCapability(it); })) {
            return Shader::Find(variant->Name());
        }
    }
    return nullptr;
}

bool ShaderUtils::HasAttribute(const Shader& shader, MaterialAttribute attribute, std::string_view typeName) const {
    const ShaderDescription* description = FindDescription(shader);
    return description && description->HasAttribute(attribute, typeName);
}
