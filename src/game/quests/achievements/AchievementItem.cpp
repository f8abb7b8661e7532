/*
 * Holds the player's achievements between their descriptions, the saves and the remote services. A
 * save, when there is one, fills the list by looking each id up in the game data; registration
 * then appends what is lacking and starts the listeners. Progress goes out one achievement at a
 * time as it happens, or for the whole list when a service becomes ready. The binary and the node
 * form of the save share this list, and reading either one replaces it.
 */
#include "game/quests/achievements/AchievementItem.h"

#include <algorithm>
#include <cmath>
#include <limits>

#include "game/quests/achievements/Achievement.h"
#include "game/quests/achievements/AchievementDescription.h"
#include "game/quests/achievements/RemoteAchievements.h"
#include "game/server/records/QuestNodes.h"
#include "game/server/saves/BinaryStream.h"
#include "game/server/saves/SerializerUtils.h"

namespace {

// The tolerance is a millionth of the larger magnitude: 50 and 50.00004 count as equal, 50 and
// 50.0001 do not. The tiny floor matters when both values are zero, since the strict comparison 0
// < 0 would otherwise call them different.
bool ApproximatelyEqual(float a, float b) {
    const float tolerance = std::max(1e-6f * std::max(std::abs(a), std::abs(b)), 8 * std::numeric_limits<float>::min());
    return std::abs(a - b) < tolerance;
}

}  // namespace

AchievementItemDescription* AchievementItem::GetAchievementItemDescription() const {
    return static_cast<AchievementItemDescription*>(description.Get());
}

// Compares the pointers, not the ids, so a description must come from the same loaded game data as
// the achievement.
Achievement* AchievementItem::FindAchievement(const AchievementDescription* achievementDescription) const {
    const auto found = std::ranges::find_if(achievements, [&](const Ptr<Achievement>& achievement) {
        return achievement->description.Get() == achievementDescription;
    });
    return found == achievements.end() ? nullptr : found->Get();
}

bool AchievementItem::HasCollectableReward() const {
    return std::ranges::any_of(achievements,
                               [](const Ptr<Achievement>& achievement) { return achievement->CanCollectReward(); });
}

// Belongs after the reading of a save, because reading replaces the list and registers nothing for
// the new achievements.
void AchievementItem::RegisterAchievementListeners() {
    for (AchievementDescription* achievementDescription : GetAchievementItemDescription()->achievementDescriptions) {
        Achievement* achievement = FindAchievement(achievementDescription);
        if (!achievement) {
            const Ptr<Achievement> created = achievementDescription->CreateAchievement(*this);
            // The list takes a handle to the new achievement before the local one goes out of
            // scope, so the raw pointer used below stays valid.
            achievements.push_back(created);
            achievement = created;
        }
        if (!achievement->IsCompleted()) {
            achievement->RegisterListeners();
        }
    }
}

void AchievementItem::RemoveAchievementListeners() {
    AchievementCompletedEvent.Clear();
    AchievementRewardCollectedEvent.Clear();
    for (Achievement* achievement : achievements) {
        achievement->RemoveListeners();
    }
}

void AchievementItem::AddRemoteAchievements(RemoteAchievements* service) {
    // Adding a service twice would subscribe twice to its load event and report each step to it
    // twice.
    if (!service || std::ranges::any_of(remoteAchievementss, [service](const Ptr<RemoteAchievements>& added) {
            return added.Get() == service;
        })) {
        return;
    }
    remoteAchievementss.push_back(service);
    if (service->IsReady()) {
        ReportUnreportedProgress(*service);
    } else {
        service->achievementsLoaded.Subscribe(this, &AchievementItem::OnRemoteAchievementsLoaded);
    }
}

void AchievementItem::RemoveRemoteAchievementss() {
    // The subscriptions have to go while the list still names the services; once it is cleared,
    // the item could no longer find them. Services that were ready when added have none, and are
    // asked all the same.
    for (RemoteAchievements* service : remoteAchievementss) {
        service->achievementsLoaded.UnsubscribeAll(this);
    }
    remoteAchievementss.clear();
}

// A failed load changes nothing here, and the subscription stays, so a later load that succeeds
// still catches the service up.
void AchievementItem::OnRemoteAchievementsLoaded(bool success, RemoteAchievements* service) {
    if (success) {
        ReportUnreportedProgress(*service);
    }
}

void AchievementItem::ReportProgress(Achievement& achievement) {
    // Walks a copy of the list, so that a service added or removed in the course of a report does
    // not invalidate the loop.
    for (RemoteAchievements* service : std::vector(remoteAchievementss.begin(), remoteAchievementss.end())) {
        if (service->IsReady() && IsAchievementUnreported(achievement, *service)) {
            service->ReportProgress(achievement);
        }
    }
}

void AchievementItem::ReportProgress(Achievement& achievement, RemoteAchievements& service) {
    if (service.IsReady()) {
        service.ReportProgress(achievement);
    }
}

void AchievementItem::ReportUnreportedProgress(RemoteAchievements& service) {
    for (Achievement* achievement : achievements) {
        // Readiness is asked again for each achievement, so a service that stops being ready
        // midway gets no further reports.
        if (service.IsReady() && IsAchievementUnreported(*achievement, service)) {
            service.ReportProgress(*achievement);
        }
    }
}

bool AchievementItem::IsAchievementUnreported(const Achievement& achievement, const RemoteAchievements& service) const {
    // A service that cannot tell its progress has nothing to compare with. It is passed over by
    // the catch-up and by the general report, and is reached only through the overload that names
    // the service.
    if (!service.SupportsGetProgress()) {
        return false;
    }
    const float local = achievement.PercentCompleted();
    const float remote = service.GetProgress(achievement);
    // With 50 here, a remote 40 is behind and gets a report, while a remote 60 is left alone, so
    // progress is never reported downwards from here. The approximate test keeps a mere rounding
    // difference from causing a report.
    return !ApproximatelyEqual(local, remote) && remote < local;
}

// The primary service is the one that was added first; with no services there is none.
bool AchievementItem::IsPrimaryRemoteAchievements(const RemoteAchievements* service) const {
    return !remoteAchievementss.empty() && remoteAchievementss.front().Get() == service;
}

void AchievementItem::ResetAllAchievements() {
    // Has to come before the list is cleared, as it reaches the achievements through the list. It
    // also empties both events, so whoever listened to them must subscribe again.
    RemoveAchievementListeners();
    achievements.clear();
    for (RemoteAchievements* service : remoteAchievementss) {
        service->ResetAllAchievements();
    }
}

// Sums over the achievements in the list, so those not yet created add nothing to the maximum. One
// completed for 10 points and one open for 20 give 10 of 30.
void AchievementItem::GetPoints(int& currentPoints, int& maxPoints) const {
    currentPoints = 0;
    maxPoints = 0;
    for (const Achievement* achievement : achievements) {
        maxPoints += achievement->description->points;
        if (achievement->IsCompleted()) {
            currentPoints += achievement->description->points;
        }
    }
}

// The layout is a header, the count, then for each achievement its id and its own record. The
// reader takes them in exactly this order.
void AchievementItem::WriteSaveDataImpl(BinaryWriter& writer) {
    SerializerUtils::WriteDummySerializerHeader(writer);
    writer.WriteInt32(static_cast<int>(achievements.size()));
    for (Achievement* achievement : achievements) {
        writer.WriteInt32(achievement->description->id);
        achievement->WriteSaveData(writer);
    }
}

void AchievementItem::ReadSaveDataImpl(BinaryReader& reader) {
    SerializerUtils::ReadDummySerializerHeader(reader);
    achievements.clear();
    const int count = reader.ReadInt32();
    for (int i = 0; i < count; ++i) {
        AchievementDescription* known = GetAchievementItemDescription()->FindAchievementDescription(reader.ReadInt32());
        if (!known) {
            // An achievement that the game data has dropped: its record is read past, and its progress lost.
            SerializerUtils::ReadDummySerializerHeader(reader);
            // The header, number and flag read here must match what an achievement writes after
            // its id. If that record changes, this must change with it, or everything behind a
            // dropped achievement would be read from the wrong place.
            reader.ReadInt32();
            reader.ReadBool();
            continue;
        }
        const Ptr<Achievement> achievement = known->CreateAchievement(*this);
        achievement->ReadSaveData(reader);
        achievements.push_back(achievement);
    }
}

Ptr<ItemNode> AchievementItem::WriteSaveDataImpl() {
    const auto node = Make<AchievementsItemNode>();
    node->achievements = {};
    for (Achievement* achievement : achievements) {
        node->achievements.push_back(As<AchievementNode>(achievement->WriteSaveData()));
    }
    return node;
}

void AchievementItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto* node = As<const AchievementsItemNode>(&record);
    // A record of another type leaves the present achievements untouched, because the list is
    // cleared only after this check.
    if (!node) {
        return;
    }
    achievements.clear();
    for (const AchievementNode* saved : node->achievements) {
        AchievementDescription* known =
            saved ? GetAchievementItemDescription()->FindAchievementDescription(saved->id) : nullptr;
        // Null records and unknown ids are skipped, and the first record of an id wins: saved ids
        // 3, 9 and 3, with 9 gone from the game data, give one achievement with the progress of
        // the first 3.
        if (known && !FindAchievement(known)) {
            const Ptr<Achievement> achievement = known->CreateAchievement(*this);
            achievement->ReadSaveData(*saved);
            achievements.push_back(achievement);
        }
    }
}
