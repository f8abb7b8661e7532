/*
 * Marks, destroys and searches scene objects for the staging tool, and gives building placeholders
 * their poses. Marking walks down an object's tree and writes flags on every object in it.
 * Attaching goes from a building's description to its component descriptions and tests each one
 * against a fixed table of kinds, adding the pose of each kind that matches.
 */
#include "game/debug/staging/MovieStudioUtils.h"

#include <array>
#include <exception>

#include "engine/base/Log.h"
#include "engine/scene/SceneObject.h"
#include "game/debug/staging/StagingBuilding.h"
#include "game/debug/staging/StagingClubPoses.h"
#include "game/debug/staging/StagingPoses.h"
#include "game/events/chefchallenge/ChefChallengeDescriptions.h"
#include "game/items/storage/IngredientStorageBuilding.h"
#include "game/market/trading/TradingStallBuildingDescription.h"
#include "game/monetization/video/VideoCampaigns.h"
#include "game/orders/truck/FoodTruckComponentDescription.h"
#include "game/promotions/tent/PrizeTentBuilding.h"
#include "game/promotions/wheel/DailyRewardBuilding.h"
#include "game/quests/achievements/AchievementBuilding.h"
#include "game/social/mailbox/MailboxBuilding.h"
#include "game/social/news/Newsstand.h"

namespace MovieStudio::Shared::MovieStudioUtils {

namespace {

// Overwrites the flags of an object marked before, so when two calls cover the same object the
// later one decides.
void Mark(SceneObject& object, bool editable, bool hidden) {
    EditorFlags* flags = object.GetOrAdd<EditorFlags>();
    flags->notSaved = true;
    flags->notEditable = !editable;
    flags->hidden = hidden;
}

void MarkTree(SceneObject& object, bool editable, bool hidden) {
    Mark(object, editable, hidden);
    for (SceneObject* child : object.Children()) {
        // Only the top object can be hidden; editable passes down unchanged, but hidden does not.
        MarkTree(*child, editable, false);
    }
}

/// A kind of building, by its component description, and the pose that shows it.
struct Customizer {
    bool (*shows)(const Description& componentDescription);
    void (*attach)(SceneObject& object);
};

template <class Kind, class Pose>
constexpr Customizer Customize() {
    // The lambda captures nothing, so it converts to the plain function pointer that the table
    // stores, and the table can be a compile-time constant.
    return {&IsDescriptionOf<Kind>, [](SceneObject& object) { object.GetOrAdd<Pose>(); }};
}

// In the order of the constants' table.
constexpr std::array kCustomizers = {
    Customize<MailboxBuildingDescription, Buildings::Mailbox>(),
    Customize<FoodClubBuildingDescription, Buildings::FoodClub>(),
    Customize<IngredientStorageBuildingDescription, Buildings::IngredientStorage>(),
    Customize<FoodTruckComponentDescription, Buildings::CruiseShip>(),
    Customize<AchievementBuildingDescription, Buildings::Fountain>(),
    Customize<NewsstandBuildingDescription, Buildings::Newsstand>(),
    Customize<TradingStallBuildingDescription, Buildings::TradingStall>(),
    Customize<DailyRewardComponentDescription, Buildings::DailyRewardWheel>(),
    Customize<PrizeTentBuildingDescription, Buildings::PrizeTent>(),
    Customize<ChefChallengeBuildingDescription, Buildings::ChefChallenge>(),
    Customize<VideoBillboardBuildingDescription, Buildings::VideoBillboard>(),
};

}  // namespace

void SafeDestroy(SceneObject* object) {
    if (object) {
        Destroy(object);
    }
}

void SafeDestroyImmediate(SceneObject* object) {
    if (!object) {
        return;
    }
    // Only exceptions derived from std::exception are turned into a warning; others still reach
    // the caller.
    try {
        DestroyNow(object);
    } catch (const std::exception& error) {
        Log::Warning("{}", error.what());
    }
}

void DisableGameObject(SceneObject* object, bool editable, bool hidden) {
    if (object) {
        MarkTree(*object, editable, hidden);
    }
}

// A child is tested before its own subtree, and that subtree before the next sibling, so a match
// deep under the first child wins over a tagged second child. Gives null when nothing matches.
SceneObject* FindTagged(const SceneObject& root, std::string_view tag) {
    for (const Ptr<SceneObject>& child : root.ChildList()) {
        if (child->Tag() == tag) {
            return child;
        }
        if (SceneObject* below = FindTagged(*child, tag)) {
            return below;
        }
    }
    return nullptr;
}

// A placeholder without a description gets no poses. This only adds: poses attached for an earlier
// description are not removed here.
void AttachCustomizers(Building& placeholder) {
    if (const BuildingItemDescription* building = placeholder.description()) {
        for (const ItemComponentDescription* component : building->ComponentDescriptions()) {
            AttachCustomizer(*placeholder.Object(), *component);
        }
    }
}

void AttachCustomizer(SceneObject& object, const ItemComponentDescription& componentDescription) {
    // The loop does not stop at a match, so one component description can bring several poses.
    // GetOrAdd keeps a second matching component from adding the same pose twice.
    for (const Customizer& customizer : kCustomizers) {
        if (customizer.shows(componentDescription)) {
            customizer.attach(object);
        }
    }
}

}  // namespace MovieStudio::Shared::MovieStudioUtils
