#include "game/production/ProductionRequirements.h"

#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/storage/IngredientStorage.h"

namespace Requirements {

void StorageUpgradableRequirement::DeclareFields(XmlFields& fields) {
    Requirement::DeclareFields(fields);
    fields.Attribute("storageId", storageId);
}

bool StorageUpgradableRequirement::IsSatisfied(const RequirementContext* /*context*/) const {
    LocalPlayer* player = MainController::GetLocalPlayer();
    const Item::IngredientStorage* storage =
        player ? Item::IngredientStorage::FindStorage(*player, storageId) : nullptr;
    return storage && storage->GetEligibleNextUpgrade();
}

}  // namespace Requirements
