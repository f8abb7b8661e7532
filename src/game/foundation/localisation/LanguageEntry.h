#pragma once

#include <string>
#include <string_view>

#include "engine/base/Text.h"
#include "engine/scene/Component.h"

class Label;
class Sprite;

/// One line of the language menu. The selected one cannot be tapped.
class LanguageEntry : public Component {
public:
    /// The entry for "any language" has no id.
    void SetLanguageEntry(OptionalText id, std::string name);
    void RefreshButton();
    void SetSelected(bool selected);

    void DeclareFields(Fields& fields) override;
    void OnEnabled() override;
    void OnDisabled() override;

protected:
    virtual void OnClick() = 0;
    virtual bool IsSelected() const = 0;

    OptionalText langId;

private:
    Ref<SceneObject> selectedBg;
    Ref<SceneObject> unselectedBg;
    Ref<Label> nameLabel;
    Ref<Sprite> nameSprite;
    std::string langName;
};

/// Chooses the language of the game itself.
class GameSettingsLanguageEntry : public LanguageEntry {
protected:
    void OnClick() override;
    bool IsSelected() const override;
};

namespace LanguageEntryUtils {

/// Shows the sprite that is named after the language, if there is one, and otherwise the name.
void SetEntryContent(const std::string& languageName, Label& label, Sprite& sprite);
/// A language that the guild settings do not list goes by its id.
void SetGuildEntryContent(const std::string& langId, Label& label, Sprite& sprite);

}  // namespace LanguageEntryUtils
