#pragma once

#include <functional>
#include <vector>

#include "engine/base/DateTime.h"
#include "engine/base/EnumNames.h"
#include "engine/base/Event.h"
#include "game/foundation/utils/SingletonBehaviour.h"
#include "game/items/Appointment.h"
#include "game/items/BaseItem.h"
#include "game/items/ItemDescription.h"
#include "game/quests/actions/GameAction.h"
#include "game/quests/speech/SpeechAnimationTrigger.h"

class Building;
class ChallengeGroupResponseNode;
class FoodTruckOrderItem;
class RateOurAppMenu;

/// Which of the three questions a step of the prompt puts.
NAMED_ENUM(RateAppFlow, FirstTrigger, SubsequentTrigger, LastTrigger);

/// <rateDialog>: one step of the prompt, from a number of dialogs already run.
class RateOurAppDialogDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// Before the dialog may come again after this step.
    int cooldown = 0;
    RateAppFlow flow = RateAppFlow::FirstTrigger;
    int minDialogCount = 0;
};

/// <rateOurApp>: the prompt's steps, in the order of the data.
class RateOurAppDescription : public ItemDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<Item::BaseItem> CreateItem() override;

    std::vector<Ptr<RateOurAppDialogDescription>> dialogDescriptions;
};

/// What the player has answered to the prompt so far.
class RateAppItem : public Item::BaseItem {
public:
    using BaseItem::BaseItem;

    RateOurAppDescription* GetRateOurAppDescription() const;

    bool CanDisplayDialog(DateTime now) const;
    /// Null when no step applies yet.
    RateOurAppDialogDescription* GetCurrentRateAppDialogDescription() const;
    /// Counts the dialog and starts the cooldown of the step it was shown for.
    void OnDialogFlowFinished(DateTime now);
    void NeverShowDialogAgain();

    int DialogCount() const { return dialogCount; }
    bool DisplaysDialog() const { return displayDialog; }
    const Item::Appointment& Cooldown() const { return *cooldown; }

protected:
    Ptr<ItemNode> WriteSaveDataImpl() override;
    void ReadSaveDataImpl(const ItemNode& record) override;

private:
    Ptr<Item::Appointment> cooldown = Make<Item::Appointment>();
    int dialogCount = 0;
    bool displayDialog = true;
};

/// Asks the player, after a moment of success, whether they would rate the game.
class RateOurAppManager : public Utils::SingletonBehaviour<RateOurAppManager> {
public:
    static constexpr float UNPACK_BUILDING_POPUP_DELAY = 10;

    /// Found on the local player, and added when missing; null without one.
    RateAppItem* GetRateAppItem();
    void TryQueueRateAppDialog(float secondsToWait);
    void StartDialogFlow();
    void OnNeverAskAgainButtonClicked(RateOurAppMenu* menu);

    void OnStarted() override;
    void OnDestroyed() override;

    /// However the dialog ends.
    Event<> DialogFlowFinishedEvent;

private:
    RateOurAppMenu* OpenMenu(const char* templateName);
    void OnFirstTriggerAnswered(RateOurAppMenu* menu, bool positive);
    void OnFirstTriggerPositiveAnswered(RateOurAppMenu* menu, bool rate);
    void OnFirstTriggerNegativeAnswered(RateOurAppMenu* menu, bool feedback);
    void OnSubsequentTriggerAnswered(RateOurAppMenu* menu, bool rate);
    void OnLastTriggerAnswered(RateOurAppMenu* menu, bool rate);
    void AnswerRating(RateOurAppMenu* menu, bool rate, const char* uiName, const char* rateAction,
                      const char* laterAction);
    void ShowSpeech(const char* textId, SpeechAnimationTrigger animation, std::function<void()> closed);
    void SendAnswer(const char* uiName, const char* uiAction);
    void FinishDialogFlow();
    void SwitchOffForGood();

    void OnBuildingUnpacked(Building* building);
    void OnBonusOrderServed();
    void OnFoodTruckOrderCompleted(FoodTruckOrderItem* order);
    void OnChefChallengePrizeClaimed(ChallengeGroupResponseNode* snapshot);

    Ptr<RateAppItem> item;
    bool isListening = false;
};

class RateAppGameAction;

/// Waits, then puts the question, and is done when the dialog ends.
class RateAppGameActionDescription : public GameActionKindDescription<RateAppGameAction> {
public:
    explicit RateAppGameActionDescription(float secondsToWait)
        : GameActionKindDescription(GameActionPriority::SHOW_RATE_OUR_APP), secondsToWait(secondsToWait) {}

    float secondsToWait;
};

class RateAppGameAction : public GameAction {
public:
    void StartGameAction() override { StartTask(Run()); }
    void OnDestroyed() override;

private:
    Task Run();
};

void RegisterRating();
