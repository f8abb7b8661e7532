/*
 * Shows the update prompt: Create instantiates the menu and passes the confirm callback to Show,
 * which keeps it, puts a portrait in the container and reports the popup to analytics. Of the two
 * operations registered in DeclareFields, one runs the callback and the other opens a support
 * mail. CreateAvatar stands apart from that path and builds a dressed puppet for its caller.
 */
#include "game/foundation/shell/menus/UpdateGameMenu.h"

#include "engine/templates/Fields.h"
#include "game/analytics/AnalyticsUI.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/avatars/AvatarItemDescription.h"
#include "game/avatars/BodyParts.h"
#include "game/avatars/EquippedAvatarItem.h"
#include "game/avatars/PuppetUtils.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/platform/BasePlatform.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/server/records/ActorNodes.h"
#include "game/ui/menus/UIController.h"
#include "game/ui/settings/SupportMail.h"

UpdateGameMenu* UpdateGameMenu::Create(std::function<void()> onConfirm) {
    UpdateGameMenu* menu = UIController::Instance()->CreateMenu<UpdateGameMenu>("UI/Menu/UpdateGameMenu");
    menu->Show(std::move(onConfirm));
    return menu;
}

void UpdateGameMenu::DeclareFields(Fields& fields) {
    fields.Add("characterContainer", characterContainer);
    fields.Add("avatarTemplate", avatarTemplate);
    fields.Add("portraitTemplate", portraitTemplate);
    fields.Operation("OnConfirmClick", &UpdateGameMenu::OnConfirmClick);
    fields.Operation("OpenEmail", &UpdateGameMenu::OpenEmail);
}

// Meant to run once for each menu, as in Create: a further call replaces the callback but adds
// another portrait and sends another event.
void UpdateGameMenu::Show(std::function<void()> onConfirm) {
    OnConfirmEvent = std::move(onConfirm);
    PuppetUtils::ApplyActor(Instantiate(portraitTemplate, characterContainer), ZarvoConstants::DEFAULT_NPC_ACTOR_ID);

    ZarvoAnalyticsEvent event(AnalyticsEventName::uiInteraction, MainController::GetLocalPlayer());
    event.AddParam(AnalyticsEventParameter::UIName, "Update Game Version");
    event.AddParam(AnalyticsEventParameter::UIAction, DisplayText(AnalyticsUIAction::Popup));
    event.AddParam(AnalyticsEventParameter::UIType, "Update Popup");
    event.Send();
}

SceneObject* UpdateGameMenu::CreateAvatar(const GameActorItemNode& node, SceneObject* container) const {
    PuppetUtils::AvatarItems worn;
    for (const EquippedAvatarItemNode* entryNode : node.equippedAvatarItems) {
        EquippedAvatarItem entry;
        // A null node is not read, so the entry stays as constructed and the description test
        // below decides on it.
        if (entryNode) {
            entry.ReadSaveData(*entryNode);
        }
        if (entry.description && entry.MatchOutfit(OutfitType::Casual)) {
            worn.push_back(entry.description);
        }
    }
    SceneObject* puppet = PuppetUtils::Create(avatarTemplate, container);
    // The puppet may be null, hence the check before its body parts are looked up; the caller then
    // gets null as well.
    PuppetUtils::ApplyAvatarItems(puppet ? puppet->GetInChildren<BodyParts>() : nullptr, worn);
    PuppetUtils::SetBodySize(puppet, node.bodySize);
    return puppet;
}

void UpdateGameMenu::OnConfirmClick() {
    // Calling an empty std::function throws std::bad_function_call, so a menu made without a
    // callback ignores the click.
    if (OnConfirmEvent) {
        OnConfirmEvent();
    }
}

void UpdateGameMenu::OpenEmail() {
    using namespace Utils::EmailContentUtils;
    using namespace Utils::LocalizationUtils;
    // The replacement has to be set before the Get calls below, whose texts may use it.
    SetTempReplacementText("language", GetCurrentLanguage());
    const std::string subject = CreateEmailSupportSubjectText(Get("UpdateGameMenu_EmailSubject"));
    const std::string body = Get("UpdateGameMenu_EmailBody") + "\n" + CreateEmailSupportFooterText();
    BasePlatform::GetPlatform()->OpenMailComposer(Get("SettingsEmailSupportAddress"), subject, body);
}
