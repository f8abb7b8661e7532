#pragma once

#include "game/foundation/utils/SingletonBehaviour.h"

/// The HUD's way into the club's chat, where sticker rewards also fly. It shows once the club's hut is unpacked.
class ChatButton : public Utils::SingletonBehaviour<ChatButton> {
public:
    void OnClick();

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;
    void OnDestroyed() override;

private:
    void OnUnpacked();
};
