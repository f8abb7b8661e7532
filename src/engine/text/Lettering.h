#pragma once

#include <string>

#include "engine/render/Renderer.h"

/// Words painted on something in the world: a rectangle centred on `at` that faces -z, filled as far as they fit.
/// Like a label it takes a `text` id or a `literal`, and reads them as a label does: a line break or a per cent sign
/// written as an escape, "[RRGGBB]..[-]" to colour a part. A text that code gives with `SetPlainText` shows its
/// brackets as they are.
///
///     <Lettering text="ForSale" size="2 1" at="0 1.6 -0.1" color="white"/>
class Lettering : public Renderer {
public:
    void SetPlainText(std::string words);
    /// What it says, in the current language.
    std::string Words() const;

    void DeclareFields(Fields& fields) override;
    void CollectPieces(const Quat& view, std::vector<MeshPiece>& pieces) const override;

protected:
    void OnCreated() override;
    Ptr<Material> DefaultMaterial() const override;

private:
    std::string textId;
    std::string literal;
    bool plain = false;
    Vec2 size{2, 1};
    Vec3 at;
};
