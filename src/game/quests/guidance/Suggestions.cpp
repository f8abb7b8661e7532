// The suggestions of the game guide that speak of the core of the game and of quests. Those of a feature live with it.

#include "game/quests/guidance/Suggestions.h"

#include <algorithm>

#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/items/LocalPlayer.h"
#include "game/items/menus/StorageLinks.h"
#include "game/items/storage/IngredientStorage.h"
#include "game/quests/guidance/GameGuide.h"
#include "game/quests/guidance/GameGuideMenu.h"
#include "game/quests/menus/QuestToolTips.h"
#include "game/quests/model/Quest.h"
#include "game/quests/model/QuestItem.h"
#include "game/world/expansions/ExpansionManager.h"

// Searches the storages of the local player, not those of a player being visited. Null means that
// there is no player yet or that none of his storages has this id, and callers have to test for
// it.
Item::IngredientStorage* Suggestions::FindOwnStorage(int storageId) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player) {
        return nullptr;
    }
    for (Item::IngredientStorage* storage : Item::IngredientStorage::FindAllStorages(*player)) {
        if (storage->description->id == storageId) {
            return storage;
        }
    }
    return nullptr;
}

// None means that the storage was not found, which differs from 0, a full one.
std::optional<int> Suggestions::FreeRoom(int storageId) {
    const Item::IngredientStorage* storage = FindOwnStorage(storageId);
    if (!storage) {
        return std::nullopt;
    }
    // Pending items are left out of the count: with a capacity of 50 and 42 items held, the answer
    // is 8 however many are pending. It falls below 0 when more is held than the capacity allows.
    return storage->GetCapacity() - storage->GetContainedItemCount(/*excludePendingItems=*/true);
}

void RequirementsSuggestionDescription::DeclareFields(XmlFields& fields) {
    SuggestionDescription::DeclareFields(fields);
    fields.Child("requirements", requirements);
}

// A suggestion without requirements is available at all times, as the check accepts null.
bool RequirementsSuggestionDescription::IsAvailable() const {
    return Requirements::IsSatisfiedNullChecked(requirements);
}

namespace {

// Null before there is a local player, so each suggestion about quests tests the result itself.
QuestItem* LocalQuestItem() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    return player ? player->GetQuestItem() : nullptr;
}

/// <expansionSuggestion>: more land is for sale. It leads nowhere.
class ExpansionSuggestionDescription : public SuggestionDescription {
public:
    bool IsAvailable() const override {
        const ExpansionManager* expansions = ExpansionManager::Instance();
        // Asks about the player being viewed, whereas the other suggestions here look at the local
        // one.
        LocalPlayer* player = MainController::GetCurrentlyViewedPlayer();
        return expansions && player && expansions->CanBuyExpansion(*player);
    }
};

/// <activeQuestSuggestion>: the player has quests under way, and their number is "count".
class ActiveQuestSuggestionDescription : public SuggestionDescription {
public:
    bool IsAvailable() const override {
        const QuestItem* quests = LocalQuestItem();
        return quests && quests->GetQuestCount() > 0;
    }

    Ptr<ToolTipLink> CreateToolTipLink() const override { return Make<ToolTipOpenQuestMenu>(); }

    std::string GetText() const override {
        const QuestItem* quests = LocalQuestItem();
        // Set before the base class fetches the text, which holds the placeholder. The number is
        // read at each call, so the text keeps up with quests taken or finished; it is 0 when
        // there is no quest item.
        Utils::LocalizationUtils::SetTempReplacementText("count", quests ? quests->GetQuestCount() : 0);
        return SuggestionDescription::GetText();
    }
};

/// <questCompletedSuggestion>: a quest waits to be handed in.
class QuestCompletedSuggestionDescription : public SuggestionDescription {
public:
    bool IsAvailable() const override {
        const QuestItem* quests = LocalQuestItem();
        if (!quests) {
            return false;
        }
        const std::vector<Ptr<Quest>> active = quests->GetActiveQuests();
        // One quest ready to complete is enough, and the search stops there. With no active quests
        // the answer is false.
        return std::ranges::any_of(active, [](const Quest* quest) { return quest->CanComplete(); });
    }

    Ptr<ToolTipLink> CreateToolTipLink() const override { return Make<ToolTipOpenQuestMenu>(); }
};

/// <upgradeInventorySuggestion>: a storage of the player's can be raised a level now.
class UpgradeInventorySuggestionDescription : public SuggestionDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        SuggestionDescription::DeclareFields(fields);
        fields.Attribute("storageId", storageId);
    }

    bool IsAvailable() const override {
        const Item::IngredientStorage* storage = Suggestions::FindOwnStorage(storageId);
        // Holds only if the storage exists and has a next upgrade that is eligible now, so the
        // suggestion goes away once the last level is reached.
        return storage && storage->GetEligibleNextUpgrade();
    }

    Ptr<ToolTipLink> CreateToolTipLink() const override {
        // Looked up again instead of being kept from IsAvailable, since the two calls are separate
        // and the storage may not be found this time. In that case there is no link.
        Item::IngredientStorage* storage = Suggestions::FindOwnStorage(storageId);
        if (!storage) {
            return nullptr;
        }
        const GameGuideMenu* guide = Menus::gameGuideMenu;
        // The link takes the guide's menu along with the storage. The guide may be missing, and
        // then null is passed in its place.
        return Make<ToolTipOpenUpgradeInventoryMenu>(storage, guide ? guide->GetMenuBase() : nullptr);
    }

private:
    int storageId = 0;
};

}  // namespace

// The classes above are local to their file, so they can be registered only from here.
// RegisterGameGuide calls this, and the element names have to match those in the game data.
void RegisterCoreSuggestions() {
    using Kinds = SuggestionXmlToTypeMappings;
    Kinds::AddMapping<ExpansionSuggestionDescription>("expansionSuggestion");
    Kinds::AddMapping<ActiveQuestSuggestionDescription>("activeQuestSuggestion");
    Kinds::AddMapping<QuestCompletedSuggestionDescription>("questCompletedSuggestion");
    Kinds::AddMapping<UpgradeInventorySuggestionDescription>("upgradeInventorySuggestion");
    Kinds::AddMapping<RandomTipSuggestionDescription>("randomTipSuggestion");
}
