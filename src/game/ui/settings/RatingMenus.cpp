/*
 * Asks the player to rate the app and opens the platform's review page. Show activates the menu
 * with a new portrait; Answer reports the choice through ButtonClickedEvent, while a wish never to
 * be asked again goes to the RateOurAppManager. A RatingButton works through the RatingMenu above
 * it.
 */
#include "game/ui/settings/RatingMenus.h"

#include "engine/animation/StateAnimator.h"
#include "engine/scene/SceneObject.h"
#include "engine/templates/Fields.h"
#include "game/avatars/PuppetUtils.h"
#include "game/foundation/platform/BasePlatform.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/monetization/rating/RateOurApp.h"
#include "game/quests/speech/SpeechAnimationTrigger.h"
#include "game/ui/menus/MenuBase.h"
#include "game/ui/menus/MenuUtils.h"

void RateOurAppMenu::DeclareFields(Fields& fields) {
    fields.Add("portraitPrefab", portraitPrefab);
    fields.Add("portraitContainer", portraitContainer);
    fields.Operation("OnPositiveButtonClicked", &RateOurAppMenu::OnPositiveButtonClicked);
    fields.Operation("OnNegativeButtonClicked", &RateOurAppMenu::OnNegativeButtonClicked);
    fields.Operation("OnNeverAskAgainButtonClicked", &RateOurAppMenu::OnNeverAskAgainButtonClicked);
}

void RateOurAppMenu::Show(SpeechAnimationTrigger trigger) {
    GetMenuBase()->Activate();
    // Takes away the portrait of an earlier Show, which would otherwise stay beside the new one.
    MenuUtils::Clear(portraitContainer);
    SceneObject* portrait = MenuUtils::CreateFromTemplate(portraitPrefab, portraitContainer);
    if (StateAnimator* animator = portrait ? portrait->GetInChildren<StateAnimator>() : nullptr) {
        // The trigger's name is what the animator receives, so renaming an enumerator changes what
        // is asked of it.
        animator->Force(EnumName(trigger));
    }
    PuppetUtils::ApplyActor(portrait, ZarvoConstants::DEFAULT_NPC_ACTOR_ID);
    MenuUtils::SetUILayer(portrait);
}

void RateOurAppMenu::Answer(bool positive) {
    // Fires before the menu is deactivated, so listeners run while it is still open.
    ButtonClickedEvent.Fire(this, positive);
    GetMenuBase()->Deactivate();
}

void RateOurAppMenu::OnNeverAskAgainButtonClicked() {
    // ButtonClickedEvent stays silent here, as this is neither a yes nor a no. Without a manager
    // the menu merely closes.
    if (RateOurAppManager* manager = RateOurAppManager::Instance()) {
        manager->OnNeverAskAgainButtonClicked(this);
    }
    GetMenuBase()->Deactivate();
}

void RatingMenu::OpenRatingPage() {
    GetMenuBase()->Deactivate();
    BasePlatform::GetPlatform()->OpenAskForReviewPage();
}

void RatingButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &RatingButton::OnClick);
}

void RatingButton::OnClick() {
    if (auto* menu = Object()->GetInParents<RatingMenu>()) {
        menu->OpenRatingPage();
    }
}
