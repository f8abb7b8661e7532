#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "game/gamedata/descriptions/Database.h"
#include "game/items/ItemDescription.h"
#include "game/world/editing/MaterialExtensions.h"

struct Shader;

NAMED_ENUM(ShaderCapability, SingleTexture, DualTexture, Color, Alpha, Cutout, Tint, Saturation, Debug);

/// <shader>: what the shader of that name can do.
class ShaderDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    bool HasCapability(ShaderCapability capability) const;
    std::vector<ShaderCapability> Capabilities() const;
    bool HasAttribute(MaterialAttribute attribute, std::string_view typeName) const;

    int textureCount = 0;

private:
    struct Capability : Description {
        void DeclareFields(XmlFields& fields) override;
        ShaderCapability capability = ShaderCapability::SingleTexture;
    };

    struct AttributeType : Description {
        void DeclareFields(XmlFields& fields) override;
        MaterialAttribute attribute = MaterialAttribute::PrimaryTexture;
        std::string type;
    };

    std::vector<Ptr<Capability>> capabilities;
    std::vector<Ptr<AttributeType>> attributeTypes;
};

/// <shaderGroup>: the variants of one look.
class ShaderGroupDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;

    std::vector<Ptr<ShaderDescription>> shaders;
};

/// Finds the variants of a shader. Look-ups give null for none.
class ShaderUtils : public Database {
public:
    ShaderUtils();
    static ShaderUtils& Instance() { return GetInstance<ShaderUtils>(); }

    /// The first of its group that can do all that is required, and with `preserveAttributes` all that it can do
    /// itself.
    const Shader* FindWithCapability(const Shader& shader, bool preserveAttributes,
                                     std::vector<ShaderCapability> required) const;
    ShaderGroupDescription* FindShaderGroup(const ShaderDescription* description) const;
    bool HasAttribute(const Shader& shader, MaterialAttribute attribute, std::string_view typeName) const;

private:
    const ShaderDescription* FindDescription(const Shader& shader) const;

    std::vector<Ptr<ShaderGroupDescription>> shaderGroupDescriptions;
    std::map<std::string, Ptr<ShaderDescription>, std::less<>> shaderDescriptionsByName;
};
