#pragma once

#include <string>

#include "engine/templates/Template.h"
#include "game/ui/menus/MenuElement.h"

class FriendNode;
class Label;
class ServerRequest;
class TextInput;

/// Finds a player by the friend code that he has given, and shows him on a bookmark entry. A code of the wrong
/// length cannot be sent, and the player's own code never reaches the server.
class SearchPlayerPanel : public MenuElement {
public:
    /// Without the blanks around it.
    std::string FriendCode() const;
    bool IsCodeValid() const;

    void OnChange();
    void OnSubmitPlayerIdInput();
    void FindPlayer();
    void ClearInput();

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void RefreshButtons();
    void OnPlayersFound(const std::vector<Ptr<FriendNode>>* players);
    void CancelSearch();

    Ref<TextInput> input;
    Ref<Label> playerCodeLabel;
    Ref<SceneObject> enabledOKButton;
    Ref<SceneObject> disabledOKButton;
    Ref<SceneObject> friendEntryContainer;
    Template friendEntryPrefab;
    Ptr<FriendNode> lastShownFriendNode;
    Ptr<ServerRequest> getPlayersInfoRequest;
};

/// Says why a search found nobody.
class SearchPlayerErrorMenu : public MenuElement {
public:
    static void Create(const std::string& title, const std::string& bodyText);
    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> title;
    Ref<Label> label;
};
