#pragma once

#include "engine/base/Color.h"
#include "engine/templates/Template.h"
#include "game/ui/buttons/DoubleConfirmButton.h"
#include "game/ui/menus/MenuElement.h"

class ChatActivePanel;
class ChatStickerEntry;
class ChatStickerItemDescription;
class Label;
class LayoutGrid;
class ScrollView;
class Template;

/// The stickers that the player may post, with how many of each he has; a second tap on one posts it.
class ChatStickerMenu : public MenuElement {
public:
    static constexpr const char* MENU_PREFAB = "UI/ChatSticker/ChatStickerMenu";

    static ChatStickerMenu* Create(ChatActivePanel* chat);
    void Show(ChatActivePanel* chat);
    void PostSticker(ChatStickerEntry* entry);

    void DeclareFields(Fields& fields) override;
    void OnDisabled() override;

private:
    Template entryPrefab;
    Ref<ScrollView> scrollView;
    Ref<LayoutGrid> grid;
    Ref<ChatActivePanel> chatActivePanel;
};

/// One sticker of the menu. One that the player has none of is greyed and takes no tap.
class ChatStickerEntry : public DoubleConfirmButton {
public:
    static constexpr int MAX_COUNT = 99;

    void SetChatSticker(ChatStickerItemDescription* sticker);
    ChatStickerItemDescription* GetChatSticker() const { return chatStickerItemDescription; }

    void DeclareFields(Fields& fields) override;

protected:
    bool ShouldDoubleConfirm() override { return true; }
    void OnConfirm() override;

private:
    Color disabledIconColor = {0.5f, 0.5f, 0.5f, 0.6f};
    Ref<SceneObject> permanentIcon;
    Ref<Label> countLabel;
    Ref<SceneObject> iconContainer;
    Ptr<ChatStickerItemDescription> chatStickerItemDescription;
};
