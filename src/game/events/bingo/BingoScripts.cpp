/*
 * Connects the bingo event to the script system: steps that start the event, open its menus or
 * speak its name, finders that point scripts at parts of those menus, a requirement, and two
 * queued game actions. The steps and finders hold no event state. They ask BingoEventManager or
 * UIController each time they run, so their results follow whatever is active or open at that
 * moment. RegisterBingoScripts ties the XML names to the classes and must run before game data
 * that uses those names is read.
 */
#include "game/events/bingo/BingoScripts.h"

#include "engine/scene/SceneObject.h"
#include "game/events/bingo/BingoEventDescriptions.h"
#include "game/events/bingo/BingoEventManager.h"
#include "game/events/bingo/menus/BingoEventActivePanel.h"
#include "game/events/bingo/menus/BingoEventLeaderboardMenus.h"
#include "game/events/bingo/menus/BingoEventLevelUpMenu.h"
#include "game/events/bingo/menus/BingoEventMenu.h"
#include "game/events/bingo/menus/BingoEventOrderMenus.h"
#include "game/events/bingo/menus/BingoEventRewardMenus.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/gamedata/requirements/Requirement.h"
#include "game/quests/finders/FindGameObjectDescription.h"
#include "game/quests/scripts/ScriptDescription.h"
#include "game/quests/scripts/ScriptManager.h"
#include "game/quests/scripts/steps/SpeechSteps.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"

namespace {

// Null stands for two cases, no manager and no active event, so callers need only one check.
BingoEventItemDescription* ActiveBingoDescription() {
    const BingoEventManager* manager = BingoEventManager::Instance();
    return manager ? manager->GetActiveBingoEventDescription() : nullptr;
}

/// "validateBingoTutorial": starts the active bingo event.
class ValidateBingoTutorialScriptDescription : public InstantScriptDescription {
protected:
    void Run() override {
        BingoEventManager* manager = BingoEventManager::Instance();
        // A description can only have come from an existing manager, so the manager needs no null
        // check of its own. Without an active event the step does nothing.
        if (BingoEventItemDescription* active = ActiveBingoDescription()) {
            manager->StartEvent(active);
        }
    }
};

class ShowBingoEventMenuScriptDescription : public InstantScriptDescription {
protected:
    void Run() override { BingoEventMenu::Create(); }
};

class ShowBingoEventPrizeScriptDescription : public InstantScriptDescription {
protected:
    void Run() override { BingoEventLeaderboardSnapshotMenu::TryCreate(); }
};

/// A speech whose text may name the running bingo event as %event%.
class SpeechBingoEventScriptDescription : public SpeechScriptDescription {
protected:
    OptionalText GetLocalizedText() override {
        const BingoEventManager* manager = BingoEventManager::Instance();
        // The event of the manager's current item comes first, and the active event is only the
        // fallback. A speech thus keeps naming the event that the player is in, even if the active
        // description differs.
        const BingoEventItemDescription* event = manager && manager->activeBingoEventItemDescription()
                                                     ? manager->activeBingoEventItemDescription()
                                                     : ActiveBingoDescription();
        // The replacement must be set before the base class resolves the text. With no event at
        // all the text is still returned, but this step sets nothing for %event%.
        if (event) {
            Utils::LocalizationUtils::SetTempReplacementText("event", Utils::LocalizationUtils::Get(event->Name()));
        }
        return SpeechScriptDescription::GetLocalizedText();
    }
};

// Follows the chain from UI to menu to active panel and gives null as soon as a link is missing.
// The finders built on it therefore find nothing while the bingo menu is closed.
BingoEventActivePanel* FindActivePanel() {
    const UIController* ui = UIController::Instance();
    const BingoEventMenu* menu = ui ? ui->FindMenuComponent<BingoEventMenu>() : nullptr;
    return menu ? menu->ActivePanel() : nullptr;
}

// Finds the order shown in one slot of the open board. Without a slotIndex attribute it looks at
// slot 0.
class FindBingoOrderDescription : public FindGameObjectDescription {
public:
    void DeclareFields(XmlFields& fields) override {
        Description::DeclareFields(fields);
        fields.Attribute("slotIndex", slotIndex);
    }

    SceneObject* FindGameObject() const override {
        const BingoEventActivePanel* panel = FindActivePanel();
        const BingoEventOrderEntry* entry = panel ? panel->GetBingoEventOrderEntry(slotIndex) : nullptr;
        // Returns the entry's active object and not the entry itself, so the result can be null
        // even when the slot exists.
        return entry ? entry->ActiveEntry() : nullptr;
    }

private:
    int slotIndex = 0;
};

// Depends on the active panel, so it finds the button only while the bingo menu is open and has
// that panel.
class FindBingoLeaderboardButtonDescription : public FindGameObjectDescription {
public:
    SceneObject* FindGameObject() const override {
        const BingoEventActivePanel* panel = FindActivePanel();
        return panel ? panel->LeaderboardButton() : nullptr;
    }
};

// Looks for the confirm menu directly and not through the bingo menu, because it is a menu
// component of its own. The result is the container around the icon.
class FindBingoOrderConfirmIconDescription : public FindGameObjectDescription {
public:
    SceneObject* FindGameObject() const override {
        const UIController* ui = UIController::Instance();
        const auto* menu = ui ? ui->FindMenuComponent<BingoEventOrderConfirmMenu>() : nullptr;
        return menu ? menu->IconContainer() : nullptr;
    }
};

// Finds the button in the same confirm menu as the icon finder, so a script has to wait until that
// menu is open before it uses either.
class FindBingoOrderConfirmButtonDescription : public FindGameObjectDescription {
public:
    SceneObject* FindGameObject() const override {
        const UIController* ui = UIController::Instance();
        const auto* menu = ui ? ui->FindMenuComponent<BingoEventOrderConfirmMenu>() : nullptr;
        return menu ? menu->ConfirmButton() : nullptr;
    }
};

// Returns the collect button whether or not it is visible. A script that needs a visible button
// can wait for BingoBoardRewardButtonRequirement first.
class FindBingoBoardRewardButtonDescription : public FindGameObjectDescription {
public:
    SceneObject* FindGameObject() const override {
        const UIController* ui = UIController::Instance();
        const auto* menu = ui ? ui->FindMenuComponent<BingoEventBoardRewardMenu>() : nullptr;
        return menu ? menu->CollectButton() : nullptr;
    }
};

}  // namespace

namespace Requirements {

/// The bingo board's reward menu is open and shows its collect button.
class BingoBoardRewardButtonRequirement : public Requirement {
public:
    bool IsSatisfied(const RequirementContext* /*context*/) const override {
        const UIController* ui = UIController::Instance();
        const auto* menu = ui ? ui->FindMenuComponent<BingoEventBoardRewardMenu>() : nullptr;
        const SceneObject* button = menu ? menu->CollectButton() : nullptr;
        // Finding the button is not enough: the menu may already exist while the button or one of
        // its parents is still inactive. The requirement holds only once the button is active in
        // the scene.
        return button && button->IsActiveInScene();
    }
};

}  // namespace Requirements

GameAction* StartBingoEventScriptGameActionDescription::CreateGameActionImpl(SceneObject* parent) {
    return parent->Add<StartBingoEventScriptGameAction>();
}

void StartBingoEventScriptGameAction::StartGameAction() {
    const int scriptGroupId = GetDescription<StartBingoEventScriptGameActionDescription>()->scriptGroupId;
    const BingoEventManager* manager = BingoEventManager::Instance();
    const bool isActive = manager && manager->GetActiveBingoEventDescription();
    const bool mayStart = scriptGroupId == ZarvoConstants::SCRIPT_BINGO_QUALIFIED || !manager->activeBingoEventItem;
    if (isActive && mayStart) {
        ScriptManager::Instance()->TryStartScriptGroup(scriptGroupId);
    }
    // Runs whether or not a group was started, so a skipped group still ends the action. It also
    // does not wait for a started group to finish.
    OnGameActionCompleted();
}

// Overridden to create the bingo subclass. The plain menu action would open the menu too, but
// would not go on to the next level-up.
GameAction* CreateBingoLevelUpMenuGameActionDescription::CreateGameActionImpl(SceneObject* parent) {
    return parent->Add<CreateBingoLevelUpMenuGameAction>();
}

void CreateBingoLevelUpMenuGameAction::StartGameAction() {
    // Subscribes before the base class starts, so a completion raised during the start is not
    // missed.
    gameActionCompleteEvent.Subscribe(this, &CreateBingoLevelUpMenuGameAction::OnMenuClosed);
    CreateMenuGameAction::StartGameAction();
}

// Runs when the action completes. If another menu is queued, its own action comes back here, and
// the chain ends once TryQueueCreate has nothing more to queue.
void CreateBingoLevelUpMenuGameAction::OnMenuClosed() {
    BingoEventLevelUpMenu::TryQueueCreate();
}

// The strings are the names that XML data uses, so renaming one breaks the scripts that contain
// it. Steps and finders each have their own mapping table.
void RegisterBingoScripts() {
    using Steps = ScriptXmlToTypeMappings;
    Steps::AddMapping<ValidateBingoTutorialScriptDescription>("validateBingoTutorial");
    Steps::AddMapping<ShowBingoEventMenuScriptDescription>("showBingoEventMenu");
    Steps::AddMapping<ShowBingoEventPrizeScriptDescription>("showBingoEventPrize");
    Steps::AddMapping<SpeechBingoEventScriptDescription>("speechBingoEvent");

    using Finders = FindGameObjectXmlToTypeMappings;
    Finders::AddMapping<FindBingoOrderDescription>("findBingoOrder");
    Finders::AddMapping<FindBingoOrderConfirmIconDescription>("findBingoOrderConfirmIcon");
    Finders::AddMapping<FindBingoOrderConfirmButtonDescription>("findBingoOrderConfirmButton");
    Finders::AddMapping<FindBingoBoardRewardButtonDescription>("findBingoBoardRewardButton");
    Finders::AddMapping<FindBingoLeaderboardButtonDescription>("findBingoLeaderboardButton");

    // The requirement goes into the general table and not into one of the two script tables above.
    XmlToTypeMappings::AddMapping<Requirements::BingoBoardRewardButtonRequirement>("bingoBoardRewardButtonRequirement");
}
