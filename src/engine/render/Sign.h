#pragma once

#include <string>

#include "engine/render/Renderer.h"

/// An emoji on a square centred on `at`, which faces -z or, with `facesCamera`, the viewer.
///
///     <Sign emoji="🍕" size="0.8" at="0 2.4 -1.56"/>
class Sign : public Renderer {
public:
    void DeclareFields(Fields& fields) override;

    /// The emoji itself, or the name of a sprite.
    void SetEmoji(std::string newEmoji);

    void CollectPieces(const Quat& view, std::vector<MeshPiece>& pieces) const override;
    bool CanRest() const override { return !facesCamera; }

protected:
    Ptr<Material> DefaultMaterial() const override;

private:
    std::string emoji;
    float size = 1;
    Vec3 at;
    Vec3 turn;
    bool facesCamera = false;
};
