#pragma once

#include <string>
#include <utility>
#include <vector>

#include "game/ui/menus/MenuElement.h"

class CharacterInteractionDescription;
class FriendNode;
class InteractiveBuilding;
class Label;
class SocialCharacterInterface;

/// One line of a character's menu. It starts an interaction of the player's avatar with that character.
class CharacterInteractionEntry : public MenuElement {
public:
    /// Placeholders, and what they stand for.
    using Replacements = std::vector<std::pair<std::string, std::string>>;

    virtual void SetCharacterInteraction(CharacterInteractionDescription* interaction, FriendNode* node);
    CharacterInteractionDescription* GetCharacterInteraction() const { return characterInteractionDescription; }

    void DeclareFields(Fields& fields) override;

protected:
    virtual Replacements GetTempReplacementTexts() const;
    /// As it stands, the two meet and play the interaction's animation.
    virtual void TryCreateInteraction();
    virtual std::string GetAnalyticsInteractionType() const;

    void SendAnalyticsEvent() const;
    /// Null once it has left the world.
    SocialCharacterInterface* FindCharacter() const;

    Ref<Label> descriptionLabel;
    Ptr<CharacterInteractionDescription> characterInteractionDescription;
    Ptr<FriendNode> friendNode;
};

class BasicCharacterInteractionEntry : public CharacterInteractionEntry {
public:
    void SetCharacterInteraction(CharacterInteractionDescription* interaction, FriendNode* node) override;
    void OnClick();

    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> iconContainer;
};

/// Has a friend come and stand next to the avatar.
class CallOverCharacterInteractionEntry : public BasicCharacterInteractionEntry {
protected:
    void TryCreateInteraction() override;
    std::string GetAnalyticsInteractionType() const override { return "Ask to walk over"; }
};

/// Invites a friend to the building that the avatar is using.
class AskToJoinCharacterInteractionEntry : public BasicCharacterInteractionEntry {
public:
    void SetCharacterInteractionDescription(InteractiveBuilding* building, CharacterInteractionDescription* interaction,
                                            FriendNode* node);

protected:
    Replacements GetTempReplacementTexts() const override;
    void TryCreateInteraction() override;
    std::string GetAnalyticsInteractionType() const override;

private:
    std::string BuildingName() const;
    bool TryUseTogether(const SocialCharacterInterface& host, const SocialCharacterInterface& guest);
    void Join(const SocialCharacterInterface& host, const SocialCharacterInterface& guest);
    void SendToBuilding(const SocialCharacterInterface& character);

    Ref<InteractiveBuilding> interactiveBuilding;
};
