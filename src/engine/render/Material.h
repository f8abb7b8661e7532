#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <variant>

#include "engine/base/Color.h"
#include "engine/base/Handles.h"
#include "engine/base/Math.h"
#include "engine/render/Shader.h"
#include "engine/render/Texture.h"

/// A shader and named values for it. Any name may be stored; these are drawn:
///
///     _Color, _ParamColor, _ParamTint    colours that multiply the surface
///     _ParamAlpha                        multiplies the alpha of a transparent shader
///     _ParamSaturation, _ParamLuma       0 is grey and black; 1 changes nothing
///     _MainTex                           the surface's texture
///     _Gradient                          a texture whose middle pixel stands in for _Color: a skin tone
///     _BlendTex                          a texture laid over the surface, untinted: a face, a print
///     _WaveOffset, _WaveScale            for water: how far two layers of ripples have drifted, and their size
class Material : public Managed {
public:
    static constexpr std::string_view kColor = "_Color";
    static constexpr std::string_view kMainTexture = "_MainTex";
    static constexpr std::string_view kOverlayTexture = "_BlendTex";

    struct TextureUse {
        Ptr<Texture> texture;
        Vec2 tiling{1, 1};
        Vec2 offset;
    };

    struct Look {
        /// All the colouring properties in one.
        Color color;
        TextureUse main;
        TextureUse overlay;
    };

    explicit Material(const Shader& shader = Shader::Lit());

    /// The shared material of that name in the files of assets/materials/, or null:
    ///
    ///     <material name="Floors/Diner" shader="Lit" color="white" texture="checker cream brick" tiling="2 2">
    ///       <float name="_WaveScale" value="4"/>  <!-- also color, vector, and texture with tiling and offset -->
    ///     </material>
    static Ptr<Material> Load(std::string_view name);
    Ptr<Material> Copy() const;

    const std::string& Name() const { return name; }
    void SetName(std::string newName) { name = std::move(newName); }
    const Shader& GetShader() const { return *shader; }
    void SetShader(const Shader& newShader);
    /// The shader's, unless one was set. A negative one goes back to the shader's.
    int RenderQueue() const { return renderQueue.value_or(shader->renderQueue); }
    bool HasOwnRenderQueue() const { return renderQueue.has_value(); }
    void SetRenderQueue(int queue);

    /// True for what was set, and always for the colour and the three textures above.
    bool HasProperty(std::string_view property) const;
    /// What was never set reads as 0, white, the identity or null.
    float GetFloat(std::string_view property) const;
    void SetFloat(std::string_view property, float value);
    Color GetColor(std::string_view property = kColor) const;
    void SetColor(std::string_view property, Color value);
    void SetColor(Color value) { SetColor(kColor, value); }
    Vec4 GetVector(std::string_view property) const;
    void SetVector(std::string_view property, Vec4 value);
    Mat4 GetMatrix(std::string_view property) const;
    void SetMatrix(std::string_view property, const Mat4& value);

    Texture* GetTexture(std::string_view property = kMainTexture) const;
    void SetTexture(std::string_view property, Ptr<Texture> texture);
    Vec2 TextureTiling(std::string_view property = kMainTexture) const;
    void SetTextureTiling(std::string_view property, Vec2 tiling);
    Vec2 TextureOffset(std::string_view property = kMainTexture) const;
    void SetTextureOffset(std::string_view property, Vec2 offset);

    /// The drawn properties, worked out once after each change.
    const Look& GetLook() const;
    /// Grows with every change.
    std::uint32_t Version() const { return version; }

private:
    using Value = std::variant<float, Color, Vec4, Mat4>;

    template <typename T>
    T Get(std::string_view property, T fallback) const;
    void Set(std::string_view property, const Value& value);
    Color SurfaceColor() const;
    void MarkChanged();
    TextureUse FindTexture(std::string_view property) const;
    TextureUse& ChangeTexture(std::string_view property);

    std::string name;
    const Shader* shader;
    std::optional<int> renderQueue;
    std::map<std::string, Value, std::less<>> values;
    std::map<std::string, TextureUse, std::less<>> textures;
    std::uint32_t version = 0;
    mutable std::optional<Look> look;
};
