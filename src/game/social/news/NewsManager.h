#pragma once

#include <set>
#include <vector>

#include "engine/base/Event.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/quests/actions/GameAction.h"

class NewsDescription;
namespace Item {
class NewsStatesItem;
}

/// Chooses the news of this run of the world from the downloaded document: every ungrouped one, and one of each group
/// by weight; it keeps them in order, tells which are valid now, and has the newsstand open by itself on the first news
/// that asks to. News are only for the player's own world.
class NewsManager : public Utils::SingletonBehaviour<NewsManager> {
public:
    static constexpr int GROUPED_NEWS_COUNT = 1;
    /// The newsstand of the player's own world.
    static constexpr int NEWSSTAND_BUILDING_ID = 204022;

    static NewsManager* instance() { return Instance(); }

    void OnStarted() override;
    void OnDestroyed() override;

    bool newsLoaded() const { return isNewsLoaded; }
    const std::vector<Ptr<NewsDescription>>& newsDescriptions() const { return allNews; }
    const std::vector<Ptr<NewsDescription>>& randomizedNewsDescriptions() const { return randomizedNews; }
    /// Made when the player has none.
    Item::NewsStatesItem* newsStatesItem();

    /// Its requirements hold, one of its windows is open, and its link has not been used up.
    bool IsValidNewsDescription(const NewsDescription& news);
    std::vector<NewsDescription*> GetValidNewsDescriptions();
    NewsDescription* FindFirstAutoShowNews();

    /// Lower order first; of equal order, the higher id.
    static bool CompareNewsDescription(const NewsDescription* a, const NewsDescription* b);

    Event<> NewsLoadedEvent;

private:
    void OnNewsLoadedEvent();
    std::vector<Ptr<NewsDescription>> RandomizedNewsDescriptions();
    void CreateNewsstandBuilding();

    std::vector<Ptr<NewsDescription>> allNews;
    std::vector<Ptr<NewsDescription>> randomizedNews;
    Ref<Item::NewsStatesItem> statesItem;
    /// The news whose fault the log has told already.
    std::set<int> reportedNews;
    bool isNewsLoaded = false;
};

class ShowNewsGameAction;

/// Waits its turn, then has the newsstand open by itself on the first news that asks to.
class ShowNewsGameActionDescription : public GameActionKindDescription<ShowNewsGameAction> {
public:
    ShowNewsGameActionDescription() : GameActionKindDescription(GameActionPriority::SHOW_NEWS) {}
};

class ShowNewsGameAction : public GameAction {
public:
    static constexpr float SHOW_MENU_TIME = 0.1F;

    void StartGameAction() override;

private:
    Task ShowAfterDelay(Ptr<NewsDescription> news);
};

/// The script step "removeShowNewsGameAction": a script that takes the screen keeps the newsstand from opening by
/// itself behind it. The news already on its way is left to finish.
void RegisterNewsSteps();
