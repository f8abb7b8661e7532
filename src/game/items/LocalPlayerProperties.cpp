// The player's level, settings and badges, all of which live in his properties item.

#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/analytics/providers/AttributionManager.h"
#include "game/items/LocalPlayer.h"
#include "game/items/levels/LevelDatabase.h"
#include "game/items/levels/PlayerPropertiesItem.h"
#include "game/items/rewards/Loots.h"
#include "game/quests/GameEventManager.h"
#include "game/server/journal/ActionInProgress.h"
#include "game/server/journal/ValidationManager.h"

namespace {

/// Says whether the value changed.
template <class T>
bool Change(T& field, T value, const Event<>& updated) {
    // An equal value leaves the field alone and fires nothing, so a setter that journals on a true
    // result adds no entry for a repeat.
    if (field == value) {
        return false;
    }
    // The field is written before the event fires, so a listener that reads the property back sees
    // the new value.
    field = value;
    updated.Fire();
    return true;
}

}  // namespace

Ptr<LevelDescription> LocalPlayer::Level() {
    const PlayerPropertiesItem* properties = GetPropertiesItem();
    // Without a properties item there is no level either. LevelNumber then gives 0, where the
    // getters that go through Properties() would throw.
    return properties ? properties->Level() : nullptr;
}

int LocalPlayer::LevelNumber() {
    const LevelDescription* level = Level();
    return level ? level->level : 0;
}

void LocalPlayer::SetLevel(LevelDescription* level) {
    // Levels are compared by identity. Setting the current level again stays silent, so neither
    // LevelUpdated nor the game events see a level-up that did not happen.
    if (level == Level()) {
        return;
    }
    Properties()->SetLevel(level);
    LevelUpdated.Fire();
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->NotifyPlayerLevelUp();
    }
}

LevelDescription* LocalPlayer::GetNextLevel() {
    return LevelDatabase::Instance().GetNextLevel(Level());
}

bool LocalPlayer::CanLevelUp() {
    // Experience is measured within the current level, so the threshold is the current level's own
    // exp and not the next one's. On the last level there is no next one, and the answer is false
    // however much has been gathered.
    return GetNextLevel() && Exp() >= Level()->exp;
}

// Climbs one level per call and keeps the surplus. With 130 experience and 100 needed, 30 remain,
// and a further call measures those against the new level's threshold.
bool LocalPlayer::TryLevelUp(Loots* loots) {
    if (!CanLevelUp()) {
        return false;
    }
    // A named local, so it lives until the method returns and spans the rewards, the deduction and
    // the new level.
    const ActionInProgress levelUp;
    // Read before anything changes, because Level() looks the level up anew on each call and the
    // price is that of the level being left.
    const int expNeeded = Level()->exp;
    LevelDescription* next = GetNextLevel();
    const Ptr<Loots> rewards = loots ? Ptr<Loots>(loots) : next->CreateLevelUpLoots();
    ValidationManager::Instance()->LevelUp(next->id);

    const std::string number = std::to_string(next->level);
    // The new level's number becomes part of the event name: reaching level 7 reports "levelUp7".
    ZarvoAnalyticsEvent event(AnalyticsEventName::levelUp, this, "levelUp" + number);
    event.AddParam(AnalyticsEventParameter::levelUpName, number);
    if (rewards) {
        rewards->AddPendingRewardsToPlayer(*this, &event);
    }
    event.Send();

    // Subtracts from the count as it is now, so experience that the loot has just credited
    // survives: 130 plus 20 from loot, less 100, leaves 50. ExpUpdated fires here while Level() is
    // still the old level.
    AddExp(-expNeeded);
    SetLevel(next);
    // The token is looked up by the number below the new level: reaching 7 asks for 6.
    const OptionalText token = AttributionEventToken::GetLevelUpToken(next->level - 1);
    if (token && AttributionManager::Instance()) {
        AttributionManager::Instance()->LogEvent(*token);
    }
    return true;
}

float LocalPlayer::TimeOffset() {
    return Properties()->timeOffset;
}

void LocalPlayer::SetTimeOffset(float seconds) {
    Properties()->timeOffset = seconds;
}

bool LocalPlayer::SpentPaidCash() {
    return Properties()->spentPaidCash;
}

void LocalPlayer::SetSpentPaidCash(bool value) {
    // Neither journals nor fires an event. TryDeductCash sets it whenever a payment draws on paid
    // cash.
    Properties()->spentPaidCash = value;
}

bool LocalPlayer::UseAvatarPortrait() {
    return Properties()->useAvatarPortrait;
}

void LocalPlayer::SetUseAvatarPortrait(bool value) {
    // The comparison has to come before the assignment below, or the two values would always match
    // and no change would be journalled.
    if (value != UseAvatarPortrait()) {
        ValidationManager::Instance()->SetUseAvatarPortrait(value);
    }
    Properties()->useAvatarPortrait = value;
}

bool LocalPlayer::DisableGuildInvites() {
    const PlayerPropertiesItem* properties = GetPropertiesItem();
    // A missing properties item reads as false here instead of throwing.
    return properties && properties->disableGuildInvites;
}

void LocalPlayer::SetDisableGuildInvites(bool value) {
    Properties()->disableGuildInvites = value;
}

int LocalPlayer::OrdersComplete() {
    return Properties()->ordersComplete;
}

void LocalPlayer::SetOrdersComplete(int count) {
    Change(Properties()->ordersComplete, count, ordersCompleteUpdatedEvent);
}

std::int64_t LocalPlayer::LastReadChatMessageTime() {
    return Properties()->lastReadChatMessageTime;
}

void LocalPlayer::SetLastReadChatMessageTime(std::int64_t time) {
    // Listeners run before the entry is journalled. Any different time is accepted, an earlier one
    // included.
    if (Change(Properties()->lastReadChatMessageTime, time, lastReadChatMessageTimeUpdatedEvent)) {
        ValidationManager::Instance()->UpdateLastReadChatMessageTime(time);
    }
}

void LocalPlayer::SetLastReadChatMessageTime(DateTime time) {
    SetLastReadChatMessageTime(time.EpochMilliseconds());
}

std::int64_t LocalPlayer::LastReadGuildMessageTime() {
    return Properties()->lastReadGuildMessageTime;
}

void LocalPlayer::SetLastReadGuildMessageTime(std::int64_t time) {
    // The result is dropped because this setter does not journal. UpdateGuildMessages writes the
    // entry itself after calling it.
    Change(Properties()->lastReadGuildMessageTime, time, lastReadGuildMessageTimeUpdatedEvent);
}

const std::optional<std::vector<std::string>>& LocalPlayer::Migrations() {
    return Properties()->migrations;
}

OrderedMap<int, bool>& LocalPlayer::BadgedItemStates() {
    // This is the stored map itself, so a change made through the reference bypasses both the
    // journal and BadgedItemUpdatedEvent.
    return Properties()->badgedItemStates;
}

void LocalPlayer::UpdateBadgedItems(const std::vector<int>& idsToAdd, const std::vector<int>& idsToRemove) {
    if (idsToAdd.empty() && idsToRemove.empty()) {
        return;
    }
    OrderedMap<int, bool>& viewed = BadgedItemStates();
    // Removals go first, so an id in both lists ends up badged and unviewed. Adding an id whose
    // badge was already viewed makes it unviewed again.
    for (int itemId : idsToRemove) {
        viewed.Remove(itemId);
    }
    for (int itemId : idsToAdd) {
        viewed.Set(itemId, false);
    }
    // The journal call takes the removed ids before the added ones, the reverse of this method's
    // own parameters.
    ValidationManager::Instance()->UpdateBadgeStates(idsToRemove, idsToAdd, {});
    BadgedItemUpdatedEvent.Fire();
}

void LocalPlayer::SetBadgedItemsViewed(const std::vector<int>& ids) {
    std::vector<int> newlyViewed;
    for (int itemId : ids) {
        // Only a badge that goes from unviewed to viewed is collected. With 3 unviewed and 9 not
        // badged, the ids 3, 3, 9 give just one 3: its second turn finds it viewed already.
        if (IsBadgedItemUnviewed(itemId)) {
            BadgedItemStates().Set(itemId, true);
            newlyViewed.push_back(itemId);
        }
    }
    ValidationManager::Instance()->UpdateBadgeStates({}, {}, newlyViewed);
    BadgedItemUpdatedEvent.Fire();
}

bool LocalPlayer::IsBadgedItem(int itemId) {
    return BadgedItemStates().Contains(itemId);
}

bool LocalPlayer::IsBadgedItemUnviewed(int itemId) {
    // An item without a badge falls back to true, that is viewed, so it is not reported as
    // unviewed.
    return !BadgedItemStates().GetOr(itemId, true);
}

std::vector<int> LocalPlayer::GetUnviewedBadgedItems() {
    std::vector<int> unviewed;
    for (const auto& [itemId, viewed] : BadgedItemStates()) {
        if (!viewed) {
            unviewed.push_back(itemId);
        }
    }
    return unviewed;
}
