#pragma once

#include <string>

#include "engine/base/EnumNames.h"
#include "engine/scene/SceneObject.h"
#include "game/ui/menus/MenuElement.h"

class Label;
class Picture;

/// A wide strip; one stood on end, for the narrow room beside a menu's cards; or a small one, for the corner of a tray
/// that a menu's cards leave free.
NAMED_ENUM(SmallSpeechShape, Wide, Upright, Compact);

/// A line of speech beside a small portrait, anywhere on the screen. There is at most one.
class SmallSpeechPanel : public MenuElement {
public:
    static constexpr const char* PANEL_PREAFB = "UI/Tutorial/SmallSpeechPanel";
    static constexpr const char* UPRIGHT_PANEL_PREFAB = "UI/Tutorial/UprightSmallSpeechPanel";
    static constexpr const char* COMPACT_PANEL_PREFAB = "UI/Tutorial/CompactSmallSpeechPanel";

    /// Null while there is none.
    static SmallSpeechPanel* Instance();
    /// Where it lies, from the middle of the screen, and in which shape.
    struct Placing {
        float x = 0;
        float y = 0;
        SmallSpeechShape shape = SmallSpeechShape::Wide;
    };

    /// Shows the user's portrait, unless a texture is named. A blocking panel takes the next tap, and goes with it.
    static SmallSpeechPanel* Create(const std::string& userId, const std::string& text, const Placing& placing,
                                    bool blocking, const std::string& portraitTexture, bool hideContinueIndicator);
    static void Destroy();

    void Show(const std::string& userId, const std::string& text, const Placing& placing, bool blocking,
              const std::string& portraitTexture, bool hideContinueIndicator);
    void Remove();

    SmallSpeechShape Shape() const { return shape; }

    void DeclareFields(Fields& fields) override;
    void OnCreated() override;

    /// The panel is gone by then.
    Event<> RemoveEvent;

private:
    void ShowSpeaker(const std::string& userId, const std::string& portraitTexture);

    Ref<SceneObject> userBadge;
    Ref<Picture> picture;
    Ref<Label> label;
    Ref<SceneObject> continueIndicator;
    Ref<SceneObject> bgCollider;
    float fadeInDuration = 0.4f;
    SmallSpeechShape shape = SmallSpeechShape::Wide;
};
