/*
 * Draws a preview of a tile with a coloured edge and a tinted face, and moves it between two
 * heights. The badge's click goes to FloorTileManager, which decides whether anything is painted.
 */
#include "game/world/editing/tiles/FloorTilePreview.h"

#include "engine/render/Renderer.h"
#include "engine/templates/Fields.h"
#include "game/world/editing/MaterialExtensions.h"
#include "game/world/editing/tiles/FloorTileItemDescription.h"
#include "game/world/editing/tiles/FloorTileManager.h"

void FloorTilePreview::DeclareFields(Fields& fields) {
    fields.Add("depressedY", depressedY);
    fields.Add("elevatedY", elevatedY);
    fields.Add("previewTransform", previewTransform);
    fields.Add("tileContainer", tileContainer);
    fields.Add("edge", edge);
}

void FloorTilePreview::Show(const FloorTileItemDescription& tile, Color edgeColor, Color tint) {
    MaterialExtensions::SetColor(*edge->OwnMaterial(), MaterialAttribute::Color, edgeColor);
    // The face is added without clearing tileContainer, so Show is meant to run once for each
    // preview, as AddPreviewAt does. If no Renderer comes back, the tint is skipped.
    if (auto* face = Instantiate<Renderer>(tile.prefab, tileContainer)) {
        MaterialExtensions::SetColor(*face->OwnMaterial(), MaterialAttribute::Tint, tint);
    }
}

void FloorTilePreview::SetHeight(float y) {
    // x and z are read back so that only the height changes.
    const Vec3 position = previewTransform->LocalPosition();
    previewTransform->SetLocalPosition({position.x, y, position.z});
}

void FloorTileBadge::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &FloorTileBadge::OnClick);
}

void FloorTileBadge::OnClick() {
    FloorTileManager::Instance()->OnConfirmPlacement();
}
