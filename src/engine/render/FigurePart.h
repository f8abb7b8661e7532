#pragma once

#include <string>
#include <vector>

#include "engine/render/Renderer.h"
#include "engine/render/ShapeForm.h"

/// One shape of a figure's part, which moves with a bone. It has the fields of ShapeForm too.
struct FigurePiece {
    void DeclareFields(Fields& fields);

    /// The name of an object of the figure; empty for the part's own object.
    std::string bone;
    ShapeForm form;
    /// The material slot that it is drawn with; ignored when the piece has a colour of its own.
    int slot = 0;
    /// Clear for none.
    Color color = Color::Clear();
    /// Multiplies its size, and moves it, at the largest body size.
    Vec3 plump{1, 1, 1};
    Vec3 plumpShift{};
};

/// A swappable part of a figure, such as its shirt or its legs: shapes that follow bones, which are plain objects
/// found by name under the nearest ancestor that has them. A piece whose bone is missing is not drawn.
///
///     <FigurePart color="teal">
///       <pieces>
///         <piece bone="Chest" kind="capsule" size="0.5 0.6 0.4" plump="1.4 1 1.5"/>
///         <piece bone="LeftArm" kind="capsule" size="0.16 0.3 0.16" pivot="top"/>
///       </pieces>
///     </FigurePart>
class FigurePart : public Renderer {
public:
    void DeclareFields(Fields& fields) override;

    /// Takes the source's shapes onto this figure's own bones. Materials and body size stay.
    void CopyShapesFrom(const FigurePart& source);
    const std::vector<FigurePiece>& Pieces() const { return pieces; }

    /// Whether any piece follows the body size.
    bool HasBodySize() const;
    /// From 0 to 100.
    float BodySize() const { return bodySize; }
    void SetBodySize(float value) { bodySize = value; }

    void CollectPieces(const Quat& view, std::vector<MeshPiece>& collected) const override;
    bool CanRest() const override { return false; }

protected:
    void OnParentChanged() override;

private:
    struct Binding {
        Ref<SceneObject> bone;
        Ptr<Mesh> mesh;
        Mat4 placement;
    };

    void BindToBones() const;

    std::vector<FigurePiece> pieces;
    float bodySize = 0;
    mutable std::vector<Binding> bindings;
};
