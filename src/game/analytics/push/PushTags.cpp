/*
 * Works out facts about the player and the game and sends them to the push service as tags. The
 * descriptions list which tags are wanted, and each kind of tag computes its value at the moment
 * of sending. The manager sends the full set at start and at each pause, and the level by itself
 * when it changes. All of these go through Send, which makes sure that the service and the player
 * are there before it asks for a value.
 */
#include "game/analytics/push/PushTags.h"

#include "game/analytics/experiments/TestBucket.h"
#include "game/analytics/push/PushNotificationService.h"
#include "game/analytics/suite/AnalyticsClientInfo.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/utils/IapUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/scripts/ScriptGroupItem.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/world/ground/GroundManagers.h"

namespace {

// Dereferences without a check. The tags below may use it because Send returns early when there is
// no local player; a call from elsewhere needs the same check first.
LocalPlayer& Player() {
    return *MainController::GetLocalPlayer();
}

struct XpLevelPushTagDescription : PushTagDescription {
    OptionalText GetValue() const override { return std::to_string(Player().LevelNumber()); }
};

struct LifeTimeValuePushTagDescription : PushTagDescription {
    OptionalText GetValue() const override { return FormatFloat(IapUtils::GetLifeTimeValue(&Player())); }
};

struct ClientVersionPushTagDescription : PushTagDescription {
    OptionalText GetValue() const override { return AnalyticsClientInfo::ClientVersion(); }
};

struct AppLanguagePushTagDescription : PushTagDescription {
    OptionalText GetValue() const override { return Utils::LocalizationUtils::GetCurrentLanguage(); }
};

struct FirstNamePushTagDescription : PushTagDescription {
    OptionalText GetValue() const override { return Player().GetFirstName(); }
};

struct LastNamePushTagDescription : PushTagDescription {
    OptionalText GetValue() const override { return Player().GetLastName(); }
};

struct TestBucketPushTagDescription : PushTagDescription {
    OptionalText GetValue() const override { return std::to_string(TestBucket::GetBucketNumber()); }
};

struct OsVersionPushTagDescription : PushTagDescription {
    OptionalText GetValue() const override {
        // Version "14" gives "Android 14"; if the version is unknown, the prefix goes out alone.
        return "Android " + AnalyticsClientInfo::Get().operatingSystemVersion.value_or("");
    }
};

// Tells how far the player is in the tutorial by the script group now playing. The three possible
// texts come from XML attributes, so the code picks one but does not fix its wording.
class TutorialStatusPushTagDescription : public PushTagDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        PushTagDescription::DeclareFields(fields);
        fields.Attribute("avatarTutorialStarted", avatarTutorialStarted);
        fields.Attribute("avatarTutorialCompleted", avatarTutorialCompleted);
        fields.Attribute("tutorialCompleted", tutorialCompleted);
    }

    OptionalText GetValue() const override {
        const ScriptManager* scripts = ScriptManager::Instance();
        const ScriptGroupItem* playing = scripts ? scripts->ActiveScriptGroupItem() : nullptr;
        // Zero stands for no script playing. It lies outside the tutorial's range, so it ends in
        // the completed case below.
        const int groupId = playing ? playing->scriptGroupDescription->id : 0;
        // Both ends belong to the tutorial: groups 300101 and 300107 are still in it, while 300108
        // counts as completed.
        if (groupId < kFirstTutorialId || groupId > kLastTutorialId) {
            return tutorialCompleted;
        }
        // Within the tutorial the actor item decides: group 300103 gives the started text while
        // the player has none, and the completed text once it exists.
        return Player().GetGameActorItem() ? avatarTutorialCompleted : avatarTutorialStarted;
    }

private:
    static constexpr int kFirstTutorialId = 300101;
    static constexpr int kLastTutorialId = 300107;

    OptionalText avatarTutorialStarted;
    OptionalText avatarTutorialCompleted;
    OptionalText tutorialCompleted;
};

std::vector<Ptr<PushTagDescription>> DeclaredTags() {
    // No description gives an empty list, which Send treats as nothing to do.
    const auto* description = DescriptionDatabase::FindDescription<PushTagsDescription>();
    return description ? description->pushTags : std::vector<Ptr<PushTagDescription>>();
}

void Send(const std::vector<Ptr<PushTagDescription>>& declared) {
    PushNotificationService* service = MainController::Instance()->GetPushNotificationService();
    if (!service || !MainController::GetLocalPlayer() || declared.empty()) {
        return;
    }
    PushSdk::Tags tags;
    for (const PushTagDescription* tag : declared) {
        // Keyed by name, so of two tags with the same name the later one wins. A tag without a
        // value is passed on too, not skipped.
        tags[tag->Name()] = tag->GetValue();
    }
    service->SendTags(tags);
}

}  // namespace

void PushTagsDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Kinds<PushTagXmlToTypeMappings>(pushTags);
}

void PushTagManager::SendAllTags() {
    Send(DeclaredTags());
}

void PushTagManager::OnStarted() {
    SendAllTags();
    // Without a player at this point, level changes are not followed; the level then goes out only
    // with the full set.
    if (LocalPlayer* player = MainController::GetLocalPlayer()) {
        player->LevelUpdated.Subscribe(this, &PushTagManager::OnLevelUpdated);
    }
}

void PushTagManager::OnPauseChanged(bool paused) {
    // Picks up whatever changed since the last sending. Coming back from a pause sends nothing.
    if (paused) {
        SendAllTags();
    }
}

void PushTagManager::OnLevelUpdated() {
    // Looks for the level among the declared tags, so it is not sent if the descriptions leave it
    // out. Of several, just the first goes out; the other tags wait for the next pause.
    const auto levelTags = DescriptionsOf<XpLevelPushTagDescription>(DeclaredTags());
    if (!levelTags.empty()) {
        Send({levelTags.front()});
    }
}

// A new kind of tag needs an entry here, under the name that the XML uses for it.
void RegisterPushTags() {
    using Tags = PushTagXmlToTypeMappings;
    Tags::AddMapping<XpLevelPushTagDescription>("xpLevel");
    Tags::AddMapping<LifeTimeValuePushTagDescription>("lifeTimeValue");
    Tags::AddMapping<ClientVersionPushTagDescription>("clientVersion");
    Tags::AddMapping<AppLanguagePushTagDescription>("appLanguage");
    Tags::AddMapping<FirstNamePushTagDescription>("firstName");
    Tags::AddMapping<LastNamePushTagDescription>("lastName");
    Tags::AddMapping<TutorialStatusPushTagDescription>("tutorialStatus");
    Tags::AddMapping<TestBucketPushTagDescription>("testBucket");
    Tags::AddMapping<OsVersionPushTagDescription>("osVersion");

    // The list as a whole goes into the general table, while the kinds of tag above have a table
    // of their own, which PushTagsDescription names when it declares its field.
    XmlToTypeMappings::AddMapping<PushTagsDescription>("pushTags");
    RegisterGroundManager<PushTagManager>("PushTagManager");
}
