#pragma once

#include "engine/base/Color.h"
#include "engine/scene/Component.h"

class FloorTileItemDescription;
class Renderer;

/// One selected cell, with the tile that would be laid on it.
class FloorTilePreview : public Component {
public:
    void Show(const FloorTileItemDescription& tile, Color edgeColor, Color tint);
    void Depress() { SetHeight(depressedY); }
    void Release() { SetHeight(elevatedY); }

    void DeclareFields(Fields& fields) override;

private:
    void SetHeight(float y);

    float depressedY = -1;
    float elevatedY = 0;
    Ref<SceneObject> previewTransform;
    Ref<SceneObject> tileContainer;
    Ref<Renderer> edge;
};

/// Floats over the selection, and paints it when tapped.
class FloorTileBadge : public Component {
public:
    void DeclareFields(Fields& fields) override;

private:
    void OnClick();
};
