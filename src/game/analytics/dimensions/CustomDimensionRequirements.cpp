/*
 * Decides requirements about buildings, spending, account backup and Facebook login, both with and
 * without a local player. With a player the answer comes from live state; without one it comes
 * from the text that the persisted dimensions left in the preferences. The dimensions are looked
 * up by type in the database, so a dimension that the game data leaves out has no stored answer,
 * and the requirement then fails. Registration ties each class to its name in the game data.
 */
#include "game/analytics/dimensions/CustomDimensionRequirements.h"

#include <algorithm>

#include "game/accounts/socialnetwork/ConnectedToFacebookRequirement.h"
#include "game/analytics/dimensions/CustomDimensions.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/Requirement.h"
#include "game/gamedata/requirements/kinds/AccountRequirements.h"
#include "game/world/buildings/BuildingManager.h"

namespace Requirements {
namespace {

// Satisfied when the building with buildingId is finished, or was finished at the last save that
// recorded it.
class OwnSpecificBuildingCustomDimensionRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override {
        Requirement::DeclareFields(fields);
        fields.Attribute("buildingId", buildingId);
    }

    bool IsSatisfied(const RequirementContext*) const override {
        // Both are checked because IsUnlocked also answers false when there is no building
        // manager, which would hide a stored "Yes".
        if (MainController::GetLocalPlayer() && BuildingManager::Instance()) {
            return UnlockBuildingCustomDimension::IsUnlocked(buildingId);
        }
        // There may be one dimension for each building, so all of them are searched for the same
        // buildingId. With no match the requirement is not satisfied.
        const auto dimensions = CustomDimensionDatabase::Instance().FindDescriptions<UnlockBuildingCustomDimension>();
        return std::any_of(dimensions.begin(), dimensions.end(), [&](const UnlockBuildingCustomDimension* dimension) {
            return dimension->buildingId == buildingId && dimension->LoadValue() == UnlockBuildingCustomDimension::kYes;
        });
    }

private:
    int buildingId = 0;
};

// Compares the player's lifetime spending with a minimum. It uses the first LtvIapCustomDimension
// in the database.
class HavePurchasedIapAmountCustomDimensionRequirement : public Requirement {
public:
    void DeclareFields(XmlFields& fields) override {
        Requirement::DeclareFields(fields);
        fields.Attribute("iapId", iapId);
        fields.Attribute("minAmount", minAmount);
    }

    bool IsSatisfied(const RequirementContext*) const override {
        const auto* dimension = CustomDimensionDatabase::Instance().FindDescription<LtvIapCustomDimension>();
        if (!dimension) {
            return false;
        }
        // GetValue dereferences the local player, so it may be called only when there is one. Both
        // branches yield the same kind of text, which lets one parse and one comparison serve live
        // and stored amounts.
        const OptionalText text = MainController::GetLocalPlayer() ? dimension->GetValue() : dimension->LoadValue();
        const std::optional<double> dollars = ParseDouble(text.value_or(""));
        // The limit is inclusive: with minAmount 5, a text of "5" passes and "4.99" does not. Text
        // that does not parse as a number fails whatever the minimum.
        return dollars && *dollars >= minAmount;
    }

private:
    /// Game data may give it, but it plays no part.
    int iapId = 0;
    int minAmount = 0;
};

/// Asks the player, or before he is loaded, the stored answer of the last save.
template <class Backup, class Dimension>
class BackedUpCustomDimensionRequirement : public Backup {
public:
    bool IsSatisfied(const RequirementContext* context) const override {
        if (MainController::GetLocalPlayer()) {
            return Backup::IsSatisfied(context);
        }
        // A missing dimension and a missing value both compare unequal to "Yes", so the answer is
        // false unless a save has recorded it.
        return CustomDimensionDatabase::Stored<Dimension>() == Dimension::kYes;
    }
};

using BackedUpWithFacebookCustomDimensionRequirement =
    BackedUpCustomDimensionRequirement<BackedUpWithFacebookRequirement, BackedUpWithFacebookCustomDimensionDescription>;
using BackedUpWithGameCenterCustomDimensionRequirement =
    BackedUpCustomDimensionRequirement<BackedUpWithGameCenterRequirement,
                                       BackedUpWithGameCenterCustomDimensionDescription>;
using BackedUpWithGooglePlayCustomDimensionRequirement =
    BackedUpCustomDimensionRequirement<BackedUpWithGooglePlayRequirement,
                                       BackedUpWithGooglePlayCustomDimensionDescription>;

using ConnectedToFacebookCustomDimensionRequirement =
    BackedUpCustomDimensionRequirement<ConnectedToFacebookRequirement, FacebookLoginCustomDimensionDescription>;

}  // namespace
}  // namespace Requirements

// The strings are the names under which the game data refers to these requirements; changing one
// breaks the data that uses it.
void RegisterCustomDimensionRequirements() {
    using namespace Requirements;
    XmlToTypeMappings::AddMapping<OwnSpecificBuildingCustomDimensionRequirement>(
        "ownSpecificBuildingCustomDimensionRequirement");
    XmlToTypeMappings::AddMapping<HavePurchasedIapAmountCustomDimensionRequirement>(
        "havePurchasedIapAmountCustomDimensionRequirement");
    XmlToTypeMappings::AddMapping<BackedUpWithFacebookCustomDimensionRequirement>(
        "backedUpWithFacebookCustomDimensionRequirement");
    XmlToTypeMappings::AddMapping<BackedUpWithGameCenterCustomDimensionRequirement>(
        "backedUpWithGameCenterCustomDimensionRequirement");
    XmlToTypeMappings::AddMapping<BackedUpWithGooglePlayCustomDimensionRequirement>(
        "backedUpWithGooglePlayCustomDimensionRequirement");
    XmlToTypeMappings::AddMapping<ConnectedToFacebookCustomDimensionRequirement>(
        "connectedToFacebookCustomDimensionRequirement");
}
