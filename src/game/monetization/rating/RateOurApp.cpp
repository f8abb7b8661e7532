/*
 * Runs the prompt that asks for a rating, from the moment of success to the saved outcome. Game
 * events lead to TryQueueRateAppDialog, which queues an action; once run, the action starts the
 * manager's dialog flow and completes when DialogFlowFinishedEvent fires. RateAppItem keeps the
 * dialog count, the cooldown and the off switch, and the count picks the step that decides which
 * menu opens. Menus and speeches then follow one another through callbacks, and FinishDialogFlow
 * updates the item before it fires the event.
 */
#include "game/monetization/rating/RateOurApp.h"

#include <algorithm>
#include <utility>

#include "engine/base/Log.h"
#include "engine/base/Text.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/events/chefchallenge/ChefChallengePendingPrize.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/platform/BasePlatform.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"
#include "game/items/LocalPlayer.h"
#include "game/orders/restaurant/RestaurantOrdersManager.h"
#include "game/orders/truck/FoodTruckOrderItem.h"
#include "game/production/functional/FunctionalBuildingComponent.h"
#include "game/quests/GameEventManager.h"
#include "game/quests/actions/GameActionQueue.h"
#include "game/quests/speech/SpeechMenu.h"
#include "game/server/journal/ValidationManager.h"
#include "game/server/records/PurchaseNodes.h"
#include "game/server/records/TimedEventNodes.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/settings/RatingMenus.h"
#include "game/ui/settings/SupportMail.h"
#include "game/world/buildings/Building.h"
#include "game/world/buildings/BuildingItem.h"
#include "game/world/buildings/BuildingManager.h"
#include "game/world/ground/GroundManagers.h"

namespace {

constexpr const char* kUIType = "Rate Our App";
constexpr const char* kNeighbourPortrait = "neighbour";
constexpr int kNeighbourActorId = 1503;
/// A chef challenge finished this high up, or better, is a moment to ask.
constexpr int kBestRankAsked = 3;

}  // namespace

void RateOurAppDialogDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Seconds("cooldown", cooldown, 0).Compared();
    fields.Attribute("flow", flow, RateAppFlow::FirstTrigger).Compared();
    fields.Attribute("minDialogCount", minDialogCount, 0).Compared();
}

void RateOurAppDescription::DeclareFields(XmlFields& fields) {
    ItemDescription::DeclareFields(fields);
    fields.Children("rateDialog", dialogDescriptions).Compared();
}

Ptr<Item::BaseItem> RateOurAppDescription::CreateItem() {
    return Make<RateAppItem>(this);
}

RateOurAppDescription* RateAppItem::GetRateOurAppDescription() const {
    return As<RateOurAppDescription>(description);
}

// The off switch is tested first and overrules the cooldown. A cooldown that was never started
// counts as over, so the first dialog has nothing to wait for.
bool RateAppItem::CanDisplayDialog(DateTime now) const {
    return displayDialog && (!cooldown->HasStarted() || cooldown->IsCompleted(now));
}

RateOurAppDialogDescription* RateAppItem::GetCurrentRateAppDialogDescription() const {
    const RateOurAppDescription* rateOurApp = GetRateOurAppDescription();
    if (!rateOurApp) {
        return nullptr;
    }
    RateOurAppDialogDescription* current = nullptr;
    // The last match in list order wins, not the highest threshold, so the data has to list the
    // steps by rising minDialogCount. With thresholds 0, 1 and 4 and a count of 2, the first two
    // match and the second is returned; from a count of 4 on, the third stays current.
    for (RateOurAppDialogDescription* step : rateOurApp->dialogDescriptions) {
        if (step && step->minDialogCount <= dialogCount) {
            current = step;
        }
    }
    return current;
}

void RateAppItem::OnDialogFlowFinished(DateTime now) {
    // Read before the count goes up, because the count selects the step. With thresholds 0 and 1,
    // the first dialog ends at count 0 and starts the cooldown of the first step; only the
    // increment below makes the second one current.
    const RateOurAppDialogDescription* step = GetCurrentRateAppDialogDescription();
    cooldown->Start(now, step ? static_cast<float>(step->cooldown) : 0);
    ++dialogCount;
    if (ValidationManager* journal = ValidationManager::Instance()) {
        journal->PostponeRateOurApp();
    }
}

// Clears the flag and leaves the count and the cooldown alone. Within this class, only reading a
// save can set the flag again.
void RateAppItem::NeverShowDialogAgain() {
    displayDialog = false;
    if (ValidationManager* journal = ValidationManager::Instance()) {
        journal->DismissRateOurApp();
    }
}

// Writes the three fields that ReadSaveDataImpl takes back; a new piece of state has to be added
// to both.
Ptr<ItemNode> RateAppItem::WriteSaveDataImpl() {
    const auto node = Make<RateOurAppItemNode>();
    node->count = dialogCount;
    node->cooldown = cooldown->WriteNode();
    node->displayDialog = displayDialog;
    return node;
}

void RateAppItem::ReadSaveDataImpl(const ItemNode& record) {
    const auto& node = RecordAs<RateOurAppItemNode>(record);
    // A negative count in the record is raised to 0, so that a step with a minDialogCount of 0
    // still matches.
    dialogCount = std::max(node.count, 0);
    cooldown->ReadNode(node.cooldown.Get());
    displayDialog = node.displayDialog;
}

// The item is cached once found. Without a player nothing is cached, so a later call tries again.
RateAppItem* RateOurAppManager::GetRateAppItem() {
    if (item) {
        return item.Get();
    }
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!player) {
        return nullptr;
    }
    item = As<RateAppItem>(player->FindOrAddItem(ZarvoConstants::RATE_OUR_APP_ID));
    return item.Get();
}

void RateOurAppManager::TryQueueRateAppDialog(float secondsToWait) {
    // A visit to a friend is treated like a missing item, so nothing is queued during it.
    RateAppItem* rateApp = MainController::IsVisitingFriend() ? nullptr : GetRateAppItem();
    GameActionQueue* queue = GameActionQueue::Instance();
    // Without a step for the dialogs run so far there is nothing to ask.
    if (!rateApp || !queue || !rateApp->CanDisplayDialog(NowUtc()) || !rateApp->GetCurrentRateAppDialogDescription()) {
        return;
    }
    // Keeps the prompt to one at a time, whether it is running now or still waiting in the queue.
    // Two triggers close together, such as a bonus order and a golden truck order, therefore lead
    // to one question.
    const auto* current = As<RateAppGameAction>(queue->CurrentGameAction());
    if (current || queue->HasActionTypeInQueue<RateAppGameActionDescription>()) {
        return;
    }
    queue->QueueAction(Make<RateAppGameActionDescription>(secondsToWait));
}

// Null without a controller as well as without the menu. Callers then have to finish the flow
// themselves, or the action that waits for its end would not complete.
RateOurAppMenu* RateOurAppManager::OpenMenu(const char* templateName) {
    UIController* ui = UIController::Instance();
    RateOurAppMenu* menu = ui ? ui->CreateMenu<RateOurAppMenu>(templateName) : nullptr;
    if (!menu) {
        Log::Warning("The rating menu {} is missing", templateName);
    }
    return menu;
}

void RateOurAppManager::StartDialogFlow() {
    RateAppItem* rateApp = GetRateAppItem();
    const RateOurAppDialogDescription* step = rateApp ? rateApp->GetCurrentRateAppDialogDescription() : nullptr;
    if (!step) {
        // Fires the event directly instead of calling FinishDialogFlow: no dialog was shown, so
        // none is counted and no cooldown starts, yet the waiting action is released.
        DialogFlowFinishedEvent.Fire();
        return;
    }
    // Undone in FinishDialogFlow, so from here on the flow has to end there and not by firing the
    // event alone.
    if (Menus::speechMenu) {
        Menus::speechMenu->GetMenuBase()->SetFadeBackground(true);
    }
    // Indexed by the value of RateAppFlow, so the order has to follow the enum. A new flow needs
    // an entry here and a case in the switch below.
    static constexpr const char* templates[] = {
        "UI/Menu/RateAppFirstTriggerMenu", "UI/Menu/RateAppSubsequentTriggerMenu", "UI/Menu/RateAppLastTriggerMenu"};
    RateOurAppMenu* menu = OpenMenu(templates[static_cast<int>(step->flow)]);
    // A menu that can't be opened counts as a dialog run: the count rises and the cooldown starts,
    // which keeps the prompt from returning at the next trigger.
    if (!menu) {
        FinishDialogFlow();
        return;
    }
    switch (step->flow) {
        case RateAppFlow::FirstTrigger:
            menu->ButtonClickedEvent.Subscribe(this, &RateOurAppManager::OnFirstTriggerAnswered);
            break;
        case RateAppFlow::SubsequentTrigger:
            menu->ButtonClickedEvent.Subscribe(this, &RateOurAppManager::OnSubsequentTriggerAnswered);
            break;
        case RateAppFlow::LastTrigger:
            menu->ButtonClickedEvent.Subscribe(this, &RateOurAppManager::OnLastTriggerAnswered);
            break;
    }
    menu->Show(SpeechAnimationTrigger::Idle);
}

void RateOurAppManager::ShowSpeech(const char* textId, SpeechAnimationTrigger animation, std::function<void()> closed) {
    // Without a speech menu the continuation runs at once, so the flow moves on to its next menu
    // or its end instead of stalling.
    if (!Menus::speechMenu) {
        closed();
        return;
    }
    SpeechMenu* speech = Menus::speechMenu;
    // Removes what an earlier speech may have left subscribed, so that one closing runs one
    // continuation.
    speech->DeactivateEvent.UnsubscribeAll(this);
    speech->DeactivateEvent.Subscribe(this, [this, speech, closed = std::move(closed)] {
        speech->DeactivateEvent.UnsubscribeAll(this);
        closed();
    });
    speech->Show(Utils::LocalizationUtils::Get(textId), kNeighbourPortrait, animation, false, false,
                 SpeechMenuStyle::Normal, 0, kNeighbourActorId);
}

// The flow forks here. After a speech, yes leads to the menu that asks for a rating and no to the
// one that asks for feedback. The dialog is not counted until one of those is answered or fails to
// open.
void RateOurAppManager::OnFirstTriggerAnswered(RateOurAppMenu* menu, bool positive) {
    menu->ButtonClickedEvent.UnsubscribeAll(this);
    SendAnswer("ROA A", positive ? "ROA A Yes" : "ROA A No");
    ShowSpeech(positive ? "RateAppFirstTriggerPositiveSpeechText" : "RateAppFirstTriggerNegativeSpeechText",
               positive ? SpeechAnimationTrigger::QuestVeryHappy1 : SpeechAnimationTrigger::Nodding, [this, positive] {
                   RateOurAppMenu* next = OpenMenu(positive ? "UI/Menu/RateAppFirstTriggerPositiveMenu"
                                                            : "UI/Menu/RateAppFirstTriggerNegativeMenu");
                   if (!next) {
                       FinishDialogFlow();
                       return;
                   }
                   if (positive) {
                       next->ButtonClickedEvent.Subscribe(this, &RateOurAppManager::OnFirstTriggerPositiveAnswered);
                   } else {
                       next->ButtonClickedEvent.Subscribe(this, &RateOurAppManager::OnFirstTriggerNegativeAnswered);
                   }
                   next->Show(positive ? SpeechAnimationTrigger::Happy : SpeechAnimationTrigger::Happy2);
               });
}

void RateOurAppManager::OnFirstTriggerPositiveAnswered(RateOurAppMenu* menu, bool rate) {
    AnswerRating(menu, rate, "ROA B2", "ROA B2 Rate", "ROA B2 Rate Later");
}

void RateOurAppManager::OnFirstTriggerNegativeAnswered(RateOurAppMenu* menu, bool feedback) {
    menu->ButtonClickedEvent.UnsubscribeAll(this);
    SendAnswer("ROA C2", feedback ? "ROA C2 Feedback" : "ROA C2 Don't Feedback");
    if (feedback) {
        // The flow ends before the mail composer opens, so the count, the cooldown and the waiting
        // action are settled by then. The refusal below ends it only once its speech has closed.
        FinishDialogFlow();
        EmailSupportButton::OpenMailComposer("Feedback");
        return;
    }
    ShowSpeech("RateAppFirstTriggerAllNegativeSpeechText", SpeechAnimationTrigger::Happy3,
               [this] { FinishDialogFlow(); });
}

void RateOurAppManager::OnSubsequentTriggerAnswered(RateOurAppMenu* menu, bool rate) {
    AnswerRating(menu, rate, "ROA B3", "ROA B3 Rate", "ROA B3 Rate Later");
}

void RateOurAppManager::OnLastTriggerAnswered(RateOurAppMenu* menu, bool rate) {
    AnswerRating(menu, rate, "ROA B4", "ROA B4 Rate", "ROA B4 Rate Later");
}

// Common end of the three rating questions. "Later" only counts the dialog and starts the
// cooldown, so a following step can still come; "rate" also turns the prompt off, and does so
// before the app page opens.
void RateOurAppManager::AnswerRating(RateOurAppMenu* menu, bool rate, const char* uiName, const char* rateAction,
                                     const char* laterAction) {
    menu->ButtonClickedEvent.UnsubscribeAll(this);
    SendAnswer(uiName, rate ? rateAction : laterAction);
    FinishDialogFlow();
    if (rate) {
        SwitchOffForGood();
        BasePlatform::GetPlatform()->OpenThisAppPage();
    }
}

// Accepts a null menu. The answer is reported under "ROA B4", the same UI name as the last
// trigger's answers, so that the three choices can be compared.
void RateOurAppManager::OnNeverAskAgainButtonClicked(RateOurAppMenu* menu) {
    if (menu) {
        menu->ButtonClickedEvent.UnsubscribeAll(this);
    }
    SendAnswer("ROA B4", "ROA B4 Don't remind");
    // As in AnswerRating, the flow ends first and the switch is turned off after it, so the
    // journal gets the postponement before the dismissal.
    FinishDialogFlow();
    SwitchOffForGood();
}

void RateOurAppManager::SendAnswer(const char* uiName, const char* uiAction) {
    RateAppItem* rateApp = GetRateAppItem();
    ZarvoAnalyticsEvent event(AnalyticsEventName::uiInteraction, rateApp ? rateApp->Owner() : nullptr);
    event.AddParam(AnalyticsEventParameter::UIName, uiName);
    event.AddParam(AnalyticsEventParameter::UIAction, uiAction);
    event.AddParam(AnalyticsEventParameter::UIType, kUIType);
    event.Send();
}

// The event comes last on purpose: its subscribers then find the dialog counted and the cooldown
// running.
void RateOurAppManager::FinishDialogFlow() {
    if (Menus::speechMenu) {
        Menus::speechMenu->GetMenuBase()->SetFadeBackground(false);
    }
    if (RateAppItem* rateApp = GetRateAppItem()) {
        rateApp->OnDialogFlowFinished(NowUtc());
    }
    DialogFlowFinishedEvent.Fire();
}

void RateOurAppManager::SwitchOffForGood() {
    if (RateAppItem* rateApp = GetRateAppItem()) {
        rateApp->NeverShowDialogAgain();
    }
}

void RateOurAppManager::OnStarted() {
    // Returning here leaves isListening false, and OnDestroyed then has nothing to unsubscribe.
    if (MainController::IsVisitingFriend() || !MainController::GetLocalPlayer()) {
        return;
    }
    if (BuildingManager* buildings = BuildingManager::Instance()) {
        buildings->BuildingUnpackedEvent.Subscribe(this, &RateOurAppManager::OnBuildingUnpacked);
    }
    if (RestaurantOrdersManager* orders = RestaurantOrdersManager::Instance()) {
        orders->BonusOrderServedEvent.Subscribe(this, &RateOurAppManager::OnBonusOrderServed);
    }
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->FoodTruckOrderCompletedEvent.Subscribe(this, &RateOurAppManager::OnFoodTruckOrderCompleted);
    }
    if (ChefChallengePendingPrizeManager* prizes = ChefChallengePendingPrizeManager::Instance()) {
        prizes->PendingPrizeItemClaimedEvent.Subscribe(this, &RateOurAppManager::OnChefChallengePrizeClaimed);
    }
    // Set even if some of the managers above were null; OnDestroyed looks each of them up again
    // and skips those it doesn't find.
    isListening = true;
}

void RateOurAppManager::OnDestroyed() {
    // Stands before the early return, so it is also done for a manager that never listened.
    RemoveInstance();
    if (!isListening) {
        return;
    }
    if (BuildingManager* buildings = BuildingManager::Instance()) {
        buildings->BuildingUnpackedEvent.UnsubscribeAll(this);
    }
    if (RestaurantOrdersManager* orders = RestaurantOrdersManager::Instance()) {
        orders->BonusOrderServedEvent.UnsubscribeAll(this);
    }
    if (GameEventManager* events = GameEventManager::Instance()) {
        events->FoodTruckOrderCompletedEvent.UnsubscribeAll(this);
    }
    if (ChefChallengePendingPrizeManager* prizes = ChefChallengePendingPrizeManager::Instance()) {
        prizes->PendingPrizeItemClaimedEvent.UnsubscribeAll(this);
    }
}

void RateOurAppManager::OnChefChallengePrizeClaimed(ChallengeGroupResponseNode* snapshot) {
    const LocalPlayer* player = MainController::GetLocalPlayer();
    if (!snapshot || !player) {
        return;
    }
    // A player who is not listed ranks 0, and is asked as well.
    if (ChefChallengeUtils::GetPlayerRankInLeaderboard(snapshot->scores, *player) <= kBestRankAsked) {
        TryQueueRateAppDialog(0);
    }
}

void RateOurAppManager::OnBuildingUnpacked(Building* building) {
    const Item::BuildingItem* buildingItem = building ? building->GetBuildingItem() : nullptr;
    // Only a building with a FunctionalBuildingComponent counts. The delay of 10 seconds is passed
    // along and spent inside the queued action, so a further trigger in that time finds the prompt
    // already queued or running.
    if (buildingItem && buildingItem->FindComponent<FunctionalBuildingComponent>()) {
        TryQueueRateAppDialog(UNPACK_BUILDING_POPUP_DELAY);
    }
}

void RateOurAppManager::OnBonusOrderServed() {
    TryQueueRateAppDialog(0);
}

void RateOurAppManager::OnFoodTruckOrderCompleted(FoodTruckOrderItem* order) {
    if (order && order->IsGolden()) {
        TryQueueRateAppDialog(0);
    }
}

Task RateAppGameAction::Run() {
    const float wait = GetDescription<RateAppGameActionDescription>()->secondsToWait;
    // A wait of 0, as after a bonus order, goes straight on without suspending.
    if (wait > 0) {
        co_await Seconds(wait);
    }
    // Looked up after the wait, since the manager may have gone in the meantime. No event would
    // come then, so the action completes itself.
    RateOurAppManager* manager = RateOurAppManager::Instance();
    if (!manager) {
        OnGameActionCompleted();
        co_return;
    }
    // Has to be subscribed before StartDialogFlow, which can fire the event before it returns, for
    // instance when no step applies. In the other order the action would miss it and never
    // complete.
    manager->DialogFlowFinishedEvent.Subscribe(this, [this] {
        if (RateOurAppManager* finished = RateOurAppManager::Instance()) {
            finished->DialogFlowFinishedEvent.UnsubscribeAll(this);
        }
        OnGameActionCompleted();
    });
    manager->StartDialogFlow();
}

// The subscribed callback captures this, so an action destroyed in the middle of the flow must
// take it back.
void RateAppGameAction::OnDestroyed() {
    if (RateOurAppManager* manager = RateOurAppManager::Instance()) {
        manager->DialogFlowFinishedEvent.UnsubscribeAll(this);
    }
}

void RegisterRating() {
    XmlToTypeMappings::AddMapping<RateOurAppDescription>("rateOurApp");
    RegisterGroundManager<RateOurAppManager>("RateOurAppManager");
}
