/*
 * Declares the announcement menu, its close button and the component that polls for an
 * announcement. The button and the polling manager both act on the menu, which shows and hides
 * itself by switching its object on and off.
 */
#pragma once

#include "game/analytics/messages/InAppMessagingPlatform.h"
#include "game/foundation/utils/SingletonBehaviour.h"

class Label;

/// Shows an announcement as it was written.
class InAppMessageMenu : public Component {
public:
    // Overwrites both labels, so no text of an earlier message remains. One of the two may be
    // blank, as only a message with neither is held back.
    void Show(const Quillmarch::InAppMessaging::InAppMessage& message);
    void Hide() { SetActive(false); }
    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> titleLabel;
    Ref<Label> bodyLabel;
};

class InAppMessageCloseButton : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

private:
    void OnClick() { menu->Hide(); }

    Ref<InAppMessageMenu> menu;
};

/// Asks once, when its scene comes up, whether there is an announcement.
class InAppMessagePollingManager : public Utils::SingletonBehaviour<InAppMessagePollingManager> {
public:
    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

private:
    void OnMessagePolled(const Quillmarch::InAppMessaging::InAppMessage& message) { inAppMessageMenu->Show(message); }

    Ref<InAppMessageMenu> inAppMessageMenu;
    // Kept in a field because the poll goes on after OnCreated has returned.
    Ptr<Quillmarch::InAppMessaging::IInAppMessageManager> inAppMessageManager;
};
