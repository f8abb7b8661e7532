/*
 * Shows a character's closing words on a quest and ends the quest once the menu is closed. Each
 * Create builds its menu and calls Show, which stores the quest and thereby arms OnDisabled.
 * OnDisabled then destroys the menu and calls EndQuest, where the complete menu pays out rewards
 * and the expire menu may start a script.
 */
#include "game/quests/menus/QuestEndMenus.h"

#include <utility>

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/quests/menus/QuestMenuUtils.h"
#include "game/quests/model/Quest.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/notifications/RewardEntry.h"

void QuestEndMenu::DeclareFields(Fields& fields) {
    fields.Add("questNameLabel", questNameLabel);
    fields.Add("questDescriptionLabel", questDescriptionLabel);
    fields.Add("avatarPrefab", avatarPrefab);
    fields.Add("avatarContainer", avatarContainer);
}

void QuestEndMenu::Show(Quest& endingQuest, std::string_view textId, int actorId, std::string_view animation) {
    quest = &endingQuest;
    questNameLabel->SetText(Utils::LocalizationUtils::Get(quest->description->Name()));
    questDescriptionLabel->SetText(QuestMenuUtils::TextWithPlayerName(textId));
    QuestMenuUtils::CreateAvatar(avatarPrefab, avatarContainer, actorId != 0 ? actorId : quest->description->actorId,
                                 animation);
}

void QuestEndMenu::OnDisabled() {
    if (!quest || !MainController::IsPlaying()) {
        return;
    }
    // The member is cleared before DestroyMenu, so a further OnDisabled finds no quest and can't
    // end it twice. The local pointer keeps the quest at hand for EndQuest.
    const Ptr<Quest> endingQuest = std::exchange(quest, nullptr);
    UIController::Instance()->DestroyMenu(GetMenuBase());
    EndQuest(*endingQuest);
}

void QuestCompleteMenu::Create(Quest& quest, bool /*debugComplete*/) {
    const QuestDescription& description = *quest.description;
    auto* menu = UIController::Instance()->CreateMenu<QuestCompleteMenu>("UI/Quest/QuestCompleteMenu");
    menu->Show(quest, description.completedText, description.completeActorId, description.actorAnimationCompleted);
    QuestMenuUtils::CreateQuestRewardEntries(description, menu->rewardPrefab, *menu->rewardGrid);
}

void QuestCompleteMenu::DeclareFields(Fields& fields) {
    QuestEndMenu::DeclareFields(fields);
    fields.Add("rewardPrefab", rewardPrefab);
    fields.Add("rewardGrid", rewardGrid);
}

void QuestCompleteMenu::EndQuest(Quest& endingQuest) {
    // This runs from OnDisabled, when the entries are no longer active in the scene, so the search
    // has to include inactive objects.
    for (RewardEntry* entry : rewardGrid->Object()->GetAllInChildren<RewardEntry>(Inactive::Include)) {
        entry->CreateFlyIcon();
    }
    LootRewards rewards;
    // TryComplete fills the list; if it leaves it empty, nothing is paid out.
    endingQuest.TryComplete(rewards);
    for (LootReward* reward : rewards) {
        endingQuest.Owner().ApplyLootReward(reward);
    }
}

void QuestExpireMenu::Create(Quest& quest) {
    const QuestDescription& description = *quest.description;
    auto* menu = UIController::Instance()->CreateMenu<QuestExpireMenu>("UI/Quest/QuestExpireMenu");
    menu->Show(quest, description.expiredText, description.expireActorId, description.actorAnimationExpired);
}

void QuestExpireMenu::EndQuest(Quest& endingQuest) {
    endingQuest.TryExpire(NowUtc());
    // An id of 0 or below stands for no script. The result of TryExpire plays no part in this
    // choice.
    if (endingQuest.description->expireScriptId > 0) {
        ScriptManager::Instance()->TryStartScriptGroup(endingQuest.description->expireScriptId);
    }
}
