/*
 * Wires the announcement menu to the messaging service. The polling manager hides the menu, builds
 * the chain from local and remote service through platform to message manager, and starts one
 * poll; a polled message comes back through an event and opens the menu.
 */
#include "game/analytics/messages/InAppMessageMenu.h"

#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/foundation/shell/GameConstants.h"

using namespace Quillmarch::InAppMessaging;

void InAppMessageMenu::Show(const InAppMessage& message) {
    SetActive(true);
    titleLabel->SetText(message.title);
    bodyLabel->SetText(message.body);
}

void InAppMessageMenu::DeclareFields(Fields& fields) {
    fields.Add("titleLabel", titleLabel);
    fields.Add("bodyLabel", bodyLabel);
}

void InAppMessageCloseButton::DeclareFields(Fields& fields) {
    fields.Operation("OnClick", &InAppMessageCloseButton::OnClick);
}

void InAppMessageCloseButton::OnCreated() {
    // The button has to sit below an InAppMessageMenu in the scene, since OnClick relies on
    // finding one here.
    menu = Object()->GetInParents<InAppMessageMenu>();
}

void InAppMessagePollingManager::DeclareFields(Fields& fields) {
    fields.Add("inAppMessageMenu", inAppMessageMenu);
}

void InAppMessagePollingManager::OnCreated() {
    inAppMessageMenu->Hide();
    RegisterInstance();

    const auto local = Make<QuillmarchInAppMessagingLocalService>();
    const auto remote = Make<QuillmarchInAppMessagingRemoteService>(GameConstants::IN_APP_MESSAGING_URL.GetList());
    inAppMessageManager = Make<InAppMessageManager>(Make<QuillmarchInAppMessagingPlatform>(remote, local));
    // Subscribed before the poll starts, so that the listener is in place whenever the result
    // arrives. Without a message this is not called and the menu stays hidden.
    inAppMessageManager->MessagePolledEvent.Subscribe(this, &InAppMessagePollingManager::OnMessagePolled);
    StartTask(inAppMessageManager->PollMessages());
}
