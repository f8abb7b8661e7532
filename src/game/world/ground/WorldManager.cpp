/*
 * At creation, looks up the seasons, picks one and replaces the children of its own object with
 * that season's world prefab. The order matters, since the choice reads the season list and the
 * build reads the choice. Customization queries later read the same choice.
 */
#include "game/world/ground/WorldManager.h"

#include "engine/templates/Template.h"
#include "game/avatars/DefaultCustomizationDescription.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/world/ground/SeasonDescription.h"

SeasonDescription* WorldManager::DefaultSeason() const {
    return seasonDescriptions.empty() ? nullptr : seasonDescriptions.front().Get();
}

std::vector<Ptr<DefaultCustomizationDescription>> WorldManager::GetCustomizations(int customizationId) const {
    if (!activeSeason) {
        return {};
    }
    for (const DefaultCustomizationGroupDescription* group : activeSeason->defaultCustomizations) {
        if (group->id == customizationId) {
            return group->defaultCustomizations;
        }
    }
    return {};
}

void WorldManager::OnCreated() {
    RegisterInstance();
    seasonDescriptions = DescriptionDatabase::FindDescriptions<SeasonDescription>();
    activeSeason = ChooseSeason();
    BuildWorld();
}

// The first match in list order wins. When none matches, the default is taken without testing its
// requirements or times.
SeasonDescription* WorldManager::ChooseSeason() const {
    for (SeasonDescription* season : seasonDescriptions) {
        // Visiting a friend waives the requirements, but the time window still applies.
        const bool isAllowed =
            MainController::IsVisitingFriend() || Requirements::IsSatisfiedNullChecked(season->requirements);
        if (isAllowed && season->times && season->times->GetActiveTime(NowUtc())) {
            return season;
        }
    }
    return DefaultSeason();
}

void WorldManager::BuildWorld() {
    using namespace Utils::SceneObjectUtils;
    DestroyAllChildrenImmediate(Object());
    if (!activeSeason || InstantiateSceneObject(activeSeason->worldPrefab, Object())) {
        return;
    }
    // Reached when the active prefab gave no object; the default's is tried only if it is a
    // different one.
    if (activeSeason->worldPrefab != DefaultSeason()->worldPrefab) {
        InstantiateSceneObject(DefaultSeason()->worldPrefab, Object());
    }
}
