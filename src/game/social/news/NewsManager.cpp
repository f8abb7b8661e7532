/*
 * Decides which news the player can see and which one pops up by itself. In the player's own town
 * it puts up the newsstand and, once the dynamic data is there, prunes old states, draws and sorts
 * the list, announces it and queues the popup if a news qualifies. The draw happens once per load,
 * while validity is tested again at each query, because time windows, requirements and clicks
 * change in the meantime. Clicks are kept in an item of the local player, fetched on first use.
 */
#include "game/social/news/NewsManager.h"

#include <algorithm>
#include <functional>
#include <map>
#include <set>
#include <string>

#include "engine/base/Log.h"
#include "engine/base/Random.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/balance/DynamicDataLoader.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/scripts/ScriptDescription.h"
#include "game/social/news/NewsDescription.h"
#include "game/social/news/NewsStates.h"
#include "game/social/news/Newsstand.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingItemDescription.h"
#include "game/world/layouts/LayoutManager.h"

namespace {

/// The news have a chance of their own, so that a document with groups leaves the town's other chances as they were:
/// it follows from the clock and the player, and replays like them.
std::uint64_t ChanceSeed() {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    const std::uint64_t who = std::hash<std::string>()(player ? player->userId : "");
    return who ^ static_cast<std::uint64_t>(NowUtc().Ticks());
}

/// Null when the weights add up to 0.
NewsDescription* PickByWeight(const std::vector<NewsDescription*>& group, RandomStream& chance) {
    // Weights of 2, 0 and 3 make a total of 5. A roll of 2 is not below 2 and becomes 0, is not
    // below 0, and then is below 3, so the third is picked. A weight of 0 can never win, because
    // the roll does not go below 0.
    int total = 0;
    for (const NewsDescription* news : group) {
        total += news->GetWeight();
    }
    if (total <= 0) {
        return nullptr;
    }
    int roll = chance.Range(0, total);
    for (NewsDescription* news : group) {
        if (roll < news->GetWeight()) {
            return news;
        }
        roll -= news->GetWeight();
    }
    return nullptr;
}

}  // namespace

void NewsManager::OnStarted() {
    // While another world is on view there is neither a stand nor a popup, and the list stays
    // unloaded.
    if (MainController::GetCurrentlyViewedPlayer() != MainController::GetLocalPlayer()) {
        return;
    }
    CreateNewsstandBuilding();
    DynamicDataLoader* loader = DynamicDataLoader::Instance();
    if (!loader) {
        return;
    }
    // The data may have arrived before this object started. The event would then have been missed,
    // so the handler is called directly.
    if (loader->IsDataLoaded()) {
        OnNewsLoadedEvent();
    } else {
        loader->DataLoadedEvent.Subscribe(this, &NewsManager::OnNewsLoadedEvent);
    }
}

void NewsManager::OnDestroyed() {
    RemoveInstance();
    // Without this, the loader could still call a manager that no longer exists.
    if (DynamicDataLoader* loader = DynamicDataLoader::Instance()) {
        loader->DataLoadedEvent.UnsubscribeAll(this);
    }
}

void NewsManager::CreateNewsstandBuilding() {
    auto* description = DescriptionDatabase::FindDescription<BuildingItemDescription>(NEWSSTAND_BUILDING_ID);
    const LayoutManager* layouts = LayoutManager::Instance();
    if (!description || !layouts) {
        return;
    }
    // The stand is the town's, not the player's: it is put up anew at every start.
    const Ptr<Item::BuildingItem> item = description->CreateBuildingItem();
    item->SetOwner(MainController::GetLocalPlayer());
    item->CreateBuildingOnMap(/*updatePathFinding=*/true, layouts->ActiveLayoutId());
}

// Keeps the item once it is found. A null result is not kept, so a call made before the player or
// the description exists can succeed later.
Item::NewsStatesItem* NewsManager::newsStatesItem() {
    if (statesItem) {
        return statesItem;
    }
    LocalPlayer* player = MainController::GetLocalPlayer();
    const auto* description = DescriptionDatabase::FindDescription<NewsStatesDescription>();
    if (!player || !description) {
        return nullptr;
    }
    statesItem = As<Item::NewsStatesItem>(player->FindOrAddItem(description));
    return statesItem;
}

void NewsManager::OnNewsLoadedEvent() {
    // Handles one load only; after a direct call from OnStarted there is nothing to remove.
    if (DynamicDataLoader* loader = DynamicDataLoader::Instance()) {
        loader->DataLoadedEvent.UnsubscribeAll(this);
    }
    allNews = DescriptionDatabase::FindDescriptions<NewsDescription>();
    // A failed download registers nothing, and must not make the player forget what he has read.
    if (!allNews.empty()) {
        if (Item::NewsStatesItem* states = newsStatesItem()) {
            states->RemoveInvalidStates(allNews);
        }
    }
    // Comes after the pruning, since the draw reads click counts through IsValidNewsDescription.
    // List and flag are both set before the event fires, so listeners find them ready.
    randomizedNews = RandomizedNewsDescriptions();
    isNewsLoaded = true;
    NewsLoadedEvent.Fire();
    if (FindFirstAutoShowNews()) {
        if (GameActionQueue* queue = GameActionQueue::Instance()) {
            queue->QueueAction(Make<ShowNewsGameActionDescription>());
        }
    }
}

std::vector<Ptr<NewsDescription>> NewsManager::RandomizedNewsDescriptions() {
    std::vector<Ptr<NewsDescription>> result;
    std::vector<int> groupOrder;
    std::map<int, std::vector<NewsDescription*>> groups;
    for (const Ptr<NewsDescription>& news : allNews) {
        // Group 0 means no group: these news all go in untested, and GetValidNewsDescriptions
        // filters them later.
        if (news->groupId == 0) {
            result.push_back(news);
            continue;
        }
        // Remembers the groups in the order of their first news. The map would go by id, and the
        // order decides which rolls of the shared stream each group gets.
        if (!groups.contains(news->groupId)) {
            groupOrder.push_back(news->groupId);
        }
        groups[news->groupId].push_back(news);
    }
    RandomStream chance(ChanceSeed());
    for (const int groupId : groupOrder) {
        std::vector<NewsDescription*>& group = groups[groupId];
        int taken = 0;
        while (!group.empty() && taken < GROUPED_NEWS_COUNT) {
            NewsDescription* picked = PickByWeight(group, chance);
            // Weights of 0 pick nothing, and then the group has had its turn.
            if (!picked) {
                break;
            }
            // Removed before the test, so no news is drawn twice and the loop must end. An invalid
            // one does not use up the quota: if A with weight 3 has expired and B has weight 1, a
            // roll of 2 drops A, and B is drawn from what is left.
            std::erase(group, picked);
            if (IsValidNewsDescription(*picked)) {
                result.emplace_back(picked);
                ++taken;
            }
        }
    }
    std::ranges::stable_sort(result, [](const Ptr<NewsDescription>& a, const Ptr<NewsDescription>& b) {
        return CompareNewsDescription(a, b);
    });
    return result;
}

// Lower order first, then the higher id: order 1 with ids 7 and 9, and order 2 with id 3, gives 9,
// 7, 3.
bool NewsManager::CompareNewsDescription(const NewsDescription* a, const NewsDescription* b) {
    if (a->order != b->order) {
        return a->order < b->order;
    }
    return a->id > b->id;
}

bool NewsManager::IsValidNewsDescription(const NewsDescription& news) {
    if (!Requirements::IsSatisfiedNullChecked(news.requirements, nullptr)) {
        return false;
    }
    const NewsContentDescription* content = news.GetContent(Utils::LocalizationUtils::GetCurrentLanguage());
    if (!news.times || !content || !content->IsShowable()) {
        // The insertion succeeds once per id, so repeated queries do not repeat the warning. News
        // whose requirements are not met have already returned and are not reported.
        if (reportedNews.insert(news.id).second) {
            Log::Warning("News {} lacks its times, or a title and a body to show", news.id);
        }
        return false;
    }
    if (!news.times->GetActiveTime(NowUtc())) {
        return false;
    }
    // A clickCount of 0 or less sets no limit. With 3, the news stays through two recorded clicks
    // and goes at the third; a news without a state counts as never clicked.
    if (news.clickCount <= 0) {
        return true;
    }
    Item::NewsStatesItem* states = newsStatesItem();
    const Item::NewsState* state = states ? states->GetState(news.id) : nullptr;
    return !state || state->clickCount < news.clickCount;
}

std::vector<NewsDescription*> NewsManager::GetValidNewsDescriptions() {
    std::vector<NewsDescription*> valid;
    for (const Ptr<NewsDescription>& news : randomizedNews) {
        if (IsValidNewsDescription(*news)) {
            valid.push_back(news);
        }
    }
    return valid;
}

NewsDescription* NewsManager::FindFirstAutoShowNews() {
    Item::NewsStatesItem* states = newsStatesItem();
    if (!states) {
        return nullptr;
    }
    for (NewsDescription* news : GetValidNewsDescriptions()) {
        if (states->CanAutoShow(*news, NowUtc())) {
            return news;
        }
    }
    return nullptr;
}

void ShowNewsGameAction::StartGameAction() {
    NewsManager* news = NewsManager::Instance();
    // Searched again here, because the news that caused the queueing may have expired or been
    // clicked while the action waited.
    NewsDescription* first = news ? news->FindFirstAutoShowNews() : nullptr;
    if (!first) {
        OnGameActionCompleted();
        return;
    }
    StartTask(ShowAfterDelay(first));
}

// The pointer is taken by value, so it lives in the coroutine and is still there after the wait.
// Completion is reported once the popup has been tried, whether or not it was shown.
Task ShowNewsGameAction::ShowAfterDelay(Ptr<NewsDescription> news) {
    co_await Seconds(SHOW_MENU_TIME);
    Menus::newsstandMenu->TryAutoShow(news, AnalyticsUIAction::EntryPopup);
    OnGameActionCompleted();
}

namespace {

// Lets a script call off the automatic popup by taking its waiting actions out of the queue.
class RemoveShowNewsGameActionScriptDescription : public InstantScriptDescription {
protected:
    void Run() override {
        if (GameActionQueue* queue = GameActionQueue::Instance()) {
            queue->RemoveActions<ShowNewsGameActionDescription>();
        }
    }
};

}  // namespace

void RegisterNewsSteps() {
    ScriptXmlToTypeMappings::AddMapping<RemoveShowNewsGameActionScriptDescription>("removeShowNewsGameAction");
}
