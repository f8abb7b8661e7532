/*
 * Keeps the list of timed offers for this platform, remembers in a preference which have been
 * shown, and queues an announcement for those that open by themselves. The shown list is restored
 * on creation, before the start makes the first round of announcements, so offers saved there are
 * not announced again. Later rounds follow when the avatar's gender changes. The queue only holds
 * the announcement; an offer counts as shown once RegisterTimedIapShown is called for it, which
 * also rewrites the preference.
 */
#include "game/monetization/offers/TimedIapManager.h"

#include <algorithm>
#include <charconv>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "game/actors/GameActorItem.h"
#include "game/actors/player/PlayerAvatarManager.h"
#include "game/foundation/settings/Prefs.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/items/LocalPlayer.h"
#include "game/monetization/offers/IapPackDescriptions.h"
#include "game/monetization/offers/OfferGameActions.h"
#include "game/quests/actions/GameActionQueue.h"

const std::vector<Ptr<TimedIapDescription>>& TimedIapManager::TimedIapDescriptions() {
    // A flag of its own marks the lookup as done, since an empty list is a valid result and would
    // otherwise be searched for again on each call.
    if (!hasDescriptions) {
        timedIapDescriptions = DescriptionDatabase::FindDescriptions<TimedIapDescription>();
        std::erase_if(timedIapDescriptions, [](const auto& offer) { return !offer->IsAvailableOnCurrentPlatform(); });
        hasDescriptions = true;
    }
    return timedIapDescriptions;
}

bool TimedIapManager::IsShown(const TimedIapDescription* offer) const {
    return std::ranges::find(shownTimedIapDescriptions, offer) != shownTimedIapDescriptions.end();
}

// A piece counts only if the whole of it is a number: "12,34," gives 12 and 34, and the empty
// piece after the last comma passes silently. "12x" stops before its end and " 5" fails at the
// space, so both are logged and skipped, as is a number too large for an int. Repeated ids are
// kept here and dropped by OnCreated.
std::vector<int> TimedIapManager::ParseShownTimedIaps(const std::string& value) {
    std::vector<int> ids;
    for (const std::string_view piece : Split(value, ',')) {
        int id = 0;
        const auto [end, error] = std::from_chars(piece.data(), piece.data() + piece.size(), id);
        if (error == std::errc() && end == piece.data() + piece.size() && !piece.empty()) {
            ids.push_back(id);
        } else if (!piece.empty()) {
            Log::Warning("The shown timed offers name \"{}\", which is no offer id", piece);
        }
    }
    return ids;
}

void TimedIapManager::OnCreated() {
    RegisterInstance();
    const std::optional<std::string> saved = Prefs::GetString(PrefName::ShownTimedIaps);
    if (!saved) {
        return;
    }
    for (const int id : ParseShownTimedIaps(*saved)) {
        auto* offer = DescriptionDatabase::FindDescription<TimedIapDescription>(id);
        // Ids that no longer name a timed offer are dropped, and a repeated id is added once.
        if (offer && !IsShown(offer)) {
            shownTimedIapDescriptions.push_back(offer);
        }
    }
}

void TimedIapManager::OnStarted() {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (MainController::IsVisitingFriend() || !player) {
        return;
    }
    // Set only when the start gets this far. OnDestroyed relies on it to skip unsubscribing when
    // nothing was subscribed, as during a visit to a friend.
    isListening = true;
    ShowTimedIaps();
    // A new player may have no avatar yet. Then the manager waits for its creation, and listens
    // for gender changes from there on.
    if (Item::GameActorItem* avatar = player->GetGameActorItem()) {
        ListenToGender(avatar);
    } else if (PlayerAvatarManager* avatars = PlayerAvatarManager::Instance()) {
        avatars->PlayerAvatarCreatedEvent.Subscribe(this, &TimedIapManager::OnAvatarCreated);
    }
}

void TimedIapManager::OnDestroyed() {
    RemoveInstance();
    if (!isListening) {
        return;
    }
    if (listenedAvatar) {
        listenedAvatar->GenderChangedEvent.UnsubscribeAll(this);
    }
    if (PlayerAvatarManager* avatars = PlayerAvatarManager::Instance()) {
        avatars->PlayerAvatarCreatedEvent.UnsubscribeAll(this);
    }
}

void TimedIapManager::ListenToGender(Item::GameActorItem* avatar) {
    // Leaves the previous avatar first, so that one avatar at most is listened to and OnDestroyed
    // has just that one to leave.
    if (listenedAvatar) {
        listenedAvatar->GenderChangedEvent.UnsubscribeAll(this);
    }
    listenedAvatar = avatar;
    avatar->GenderChangedEvent.Subscribe(this, &TimedIapManager::ShowTimedIaps);
}

void TimedIapManager::OnAvatarCreated(Item::GameActorItem* avatar) {
    if (PlayerAvatarManager* avatars = PlayerAvatarManager::Instance()) {
        avatars->PlayerAvatarCreatedEvent.UnsubscribeAll(this);
    }
    if (avatar) {
        ListenToGender(avatar);
    }
}

void TimedIapManager::ShowTimedIaps() {
    GameActionQueue* queue = GameActionQueue::Instance();
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!queue || !player || MainController::IsVisitingFriend()) {
        return;
    }
    const DateTime now = NowUtc();
    for (TimedIapDescription* offer : TimedIapDescriptions()) {
        if (!offer->autoShow || IsShown(offer) || !offer->IsAvailable(player, now)) {
            continue;
        }
        // A queued offer is not shown yet, so IsShown does not catch it. Asking the queue keeps a
        // gender change from queuing the same offer a second time.
        const auto isForOffer = [offer](ShowTimedIapGameActionDescription& action) { return action.timedIap == offer; };
        if (!queue->HasActionTypeInQueue<ShowTimedIapGameActionDescription>(isForOffer)) {
            queue->QueueAction(Make<ShowTimedIapGameActionDescription>(offer));
        }
    }
}

void TimedIapManager::RegisterTimedIapShown(TimedIapDescription* offer) {
    if (!offer) {
        return;
    }
    if (!IsShown(offer)) {
        shownTimedIapDescriptions.push_back(offer);
    }
    // Only what is on sale now is kept, so an offer whose window has closed is announced again in its next one.
    LocalPlayer* player = MainController::GetLocalPlayer();
    const DateTime now = NowUtc();
    std::string value;
    for (const TimedIapDescription* shown : shownTimedIapDescriptions) {
        // The saved value can be shorter than the list in memory. With offers 12 and 15 shown and
        // the window of 15 closed, "12," is saved, while 15 still counts as shown until the list
        // is next restored.
        if (shown->autoShow && shown->IsAvailable(player, now)) {
            value += std::to_string(shown->id) + ",";
        }
    }
    Prefs::SetValue(PrefName::ShownTimedIaps, value);
}
