/*
 * Keeps the player's per-news memory: reading, link clicks and auto-shows, held in a map keyed by
 * news id and converted to and from save nodes. Callers change a state in place through the
 * pointers handed out here, then call NotifyServer once to journal the lot. Whether a news counts
 * as read or may still open by itself is worked out from the stored times against the start of its
 * current time window.
 */
#include "game/social/news/NewsStates.h"

#include <algorithm>

#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/JsonSaveUtils.h"
#include "game/server/records/SocialNodes.h"
#include "game/social/news/NewsDescription.h"

Ptr<Item::BaseItem> NewsStatesDescription::CreateItem() {
    return Make<Item::NewsStatesItem>(this);
}

namespace Item {

// The epoch test must come first: with no window start, a news never read would otherwise count as
// read. A read at the exact start counts, while one from the day before a new window opens leaves
// the news unread again.
bool NewsState::IsRead(std::optional<DateTime> activeStart) const {
    if (lastReadTime == DateTime::UnixEpoch()) {
        return false;
    }
    return !activeStart || lastReadTime >= *activeStart;
}

Ptr<NewsStateNode> NewsState::WriteSaveData() const {
    auto node = Make<NewsStateNode>();
    node->newsId = newsDescriptionId;
    node->clickCount = clickCount;
    node->lastReadTime = Utils::JsonSaveUtils::WriteDateTime(lastReadTime);
    node->autoShowCount = autoShowCount;
    node->lastAutoShowTime = Utils::JsonSaveUtils::WriteDateTime(lastAutoShowTime);
    return node;
}

void NewsState::ReadSaveData(const NewsStateNode& node) {
    newsDescriptionId = node.newsId;
    clickCount = node.clickCount;
    lastReadTime = Utils::JsonSaveUtils::ReadDateTime(node.lastReadTime);
    autoShowCount = node.autoShowCount;
    lastAutoShowTime = Utils::JsonSaveUtils::ReadDateTime(node.lastAutoShowTime);
}

NewsState* NewsStatesItem::GetState(int newsDescriptionId) const {
    const auto found = states.find(newsDescriptionId);
    return found == states.end() ? nullptr : found->second.Get();
}

NewsState* NewsStatesItem::GetOrCreateState(int newsDescriptionId) {
    Ptr<NewsState>& state = states[newsDescriptionId];
    if (!state) {
        state = Make<NewsState>();
        state->newsDescriptionId = newsDescriptionId;
    }
    return state;
}

bool NewsStatesItem::RemoveState(int newsDescriptionId) {
    return states.erase(newsDescriptionId) > 0;
}

// The ids are copied first because erasing from the map while walking it would invalidate the
// iterator in use.
void NewsStatesItem::RemoveInvalidStates(const std::vector<Ptr<NewsDescription>>& newsDescriptions) {
    std::vector<int> ids;
    for (const auto& [id, state] : states) {
        ids.push_back(id);
    }
    bool removed = false;
    for (const int id : ids) {
        const bool known = std::ranges::any_of(newsDescriptions, [id](const auto& news) { return news->id == id; });
        if (!known) {
            // RemoveState stands on the left so that short-circuiting cannot skip it once an
            // earlier removal has set the flag.
            removed = RemoveState(id) || removed;
        }
    }
    if (removed) {
        NotifyServer();
    }
}

bool NewsStatesItem::IsRead(const NewsDescription& news, DateTime now) const {
    const NewsState* state = GetState(news.id);
    if (!state) {
        return false;
    }
    if (!news.times) {
        return state->IsRead(std::nullopt);
    }
    return state->IsRead(news.times->GetActiveStartDateTime(now));
}

// Reads only. With no state there has been no auto-show, so no cooldown applies and only a limit
// above zero matters.
bool NewsStatesItem::CanAutoShow(const NewsDescription& news, DateTime now) const {
    const NewsState* state = GetState(news.id);
    if (!state) {
        return news.autoShowCount > 0;
    }
    int count = state->autoShowCount;
    const std::optional<DateTime> windowStart = news.times ? news.times->GetActiveStartDateTime(now) : std::nullopt;
    if (windowStart && *windowStart > state->lastAutoShowTime) {
        // A new appearance starts with a fresh count, though the stored one stays.
        count = 0;
    }
    if (count >= news.autoShowCount) {
        return false;
    }
    // With a limit of 2 and a cooldown of 3600, a first auto-show at 10:00 in the current window
    // refuses at 10:30 (1800 seconds) and allows at 11:00. A state that was never auto-shown holds
    // the epoch, so its cooldown has long passed.
    return (now - state->lastAutoShowTime).TotalSeconds() >= news.autoShowCooldownDuration;
}

// The check runs before GetOrCreateState, so a refusal leaves no new state behind. The change is
// in memory only; the caller has to see that NotifyServer follows.
bool NewsStatesItem::TryAutoShow(const NewsDescription& news, DateTime now) {
    if (!CanAutoShow(news, now)) {
        return false;
    }
    NewsState* state = GetOrCreateState(news.id);
    ++state->autoShowCount;
    state->lastAutoShowTime = now;
    return true;
}

void NewsStatesItem::NotifyServer() {
    const Ptr<NewsStatesItemNode> record = As<NewsStatesItemNode>(BaseItem::WriteSaveData());
    ValidationManager::Instance()->UpdateNewsStates(record);
}

Ptr<ItemNode> NewsStatesItem::WriteSaveDataImpl() {
    auto node = Make<NewsStatesItemNode>();
    node->newsStates = {};
    for (const auto& [id, state] : states) {
        node->newsStates.push_back(state->WriteSaveData());
    }
    return node;
}

// States are added by id over what the map already holds, so when a record repeats an id the last
// node wins. A record of another type changes nothing.
void NewsStatesItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto* node = As<NewsStatesItemNode>(&record);
    if (!node) {
        return;
    }
    for (const Ptr<NewsStateNode>& stateNode : node->newsStates) {
        if (!stateNode) {
            continue;
        }
        auto state = Make<NewsState>();
        state->ReadSaveData(*stateNode);
        states[state->newsDescriptionId] = state;
    }
}

}  // namespace Item
