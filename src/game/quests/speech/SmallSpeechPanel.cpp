/*
 * Shows a single small speech panel and reuses it for later lines. A new panel registers itself in
 * OnCreated, in a reference kept by PerRun, and Create, Destroy and Instance all find it there.
 * Create replaces a panel of another shape, makes one if needed, and passes the content to Show.
 * Taps, Destroy and a change of shape all go through Remove, which raises RemoveEvent.
 */
#include "game/quests/speech/SmallSpeechPanel.h"

#include "engine/base/PerRun.h"
#include "engine/render/Texture.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Picture.h"
#include "game/quests/speech/SpeechBubble.h"
#include "game/social/portraits/UserBadge.h"
#include "game/ui/menus/MenuUtils.h"
#include "game/ui/menus/Menus.h"

namespace {

struct ShownPanel {
    Ref<SmallSpeechPanel> instance;
};

// Wide, and a value outside the enum, get the standard template. The template's own shape field
// should agree with the shape asked for, or Create will replace the panel at every call.
const char* TemplateOf(SmallSpeechShape shape) {
    switch (shape) {
        case SmallSpeechShape::Upright:
            return SmallSpeechPanel::UPRIGHT_PANEL_PREFAB;
        case SmallSpeechShape::Compact:
            return SmallSpeechPanel::COMPACT_PANEL_PREFAB;
        case SmallSpeechShape::Wide:
            break;
    }
    return SmallSpeechPanel::PANEL_PREAFB;
}

}  // namespace

SmallSpeechPanel* SmallSpeechPanel::Instance() {
    return PerRun<ShownPanel>().instance;
}

SmallSpeechPanel* SmallSpeechPanel::Create(const std::string& userId, const std::string& text, const Placing& placing,
                                           bool blocking, const std::string& portraitTexture,
                                           bool hideContinueIndicator) {
    // A card of the other shape makes way for the new one.
    if (Instance() && Instance()->Shape() != placing.shape) {
        // Raises RemoveEvent for the old panel. A panel of the same shape is kept and merely shown
        // again, without that event.
        Instance()->Remove();
    }
    if (!Instance()) {
        Menus::CreateIngameUI(TemplateOf(placing.shape));
    }
    // Read again rather than taken from CreateIngameUI, as OnCreated has set it by now. It stays
    // null if no panel could be made.
    SmallSpeechPanel* panel = Instance();
    if (panel) {
        panel->Show(userId, text, placing, blocking, portraitTexture, hideContinueIndicator);
    }
    return panel;
}

void SmallSpeechPanel::Show(const std::string& userId, const std::string& text, const Placing& placing, bool blocking,
                            const std::string& portraitTexture, bool hideContinueIndicator) {
    ShowSpeaker(userId, portraitTexture);
    label->SetText(text);
    bgCollider->SetActive(blocking);
    // A blocking panel can hide the indicator and still take the tap; one that does not block
    // never shows it.
    MenuUtils::SetActive(continueIndicator, blocking && !hideContinueIndicator);
    // Only x and y come from the placing; z is kept, so that the panel does not change its depth.
    Object()->SetLocalPosition({placing.x, placing.y, Object()->LocalPosition().z});
    PopUpSpeech(Object(), fadeInDuration);
}

void SmallSpeechPanel::Destroy() {
    if (SmallSpeechPanel* panel = Instance()) {
        panel->Remove();
    }
}

void SmallSpeechPanel::DeclareFields(Fields& fields) {
    fields.Add("userBadge", userBadge);
    fields.Add("picture", picture);
    fields.Add("label", label);
    fields.Add("continueIndicator", continueIndicator);
    fields.Add("bgCollider", bgCollider);
    fields.Add("fadeInDuration", fadeInDuration);
    fields.Add("shape", shape);
    fields.Operation("OnClick", &SmallSpeechPanel::Remove);
}

void SmallSpeechPanel::OnCreated() {
    PerRun<ShownPanel>().instance = this;
}

void SmallSpeechPanel::ShowSpeaker(const std::string& userId, const std::string& portraitTexture) {
    picture->SetTexture(portraitTexture.empty() ? nullptr : Texture::Load(portraitTexture));
    // The badge stands in whenever there is no texture, whether none was named or the named one
    // gave none.
    userBadge->SetActive(!picture->GetTexture());
    if (userBadge->IsActiveSelf() && !userId.empty()) {
        // The badge component may sit on an inactive child, so those are searched too. With an
        // empty userId this is skipped and the badge keeps the user it had.
        userBadge->GetInChildren<UserBadge>(Inactive::Include)->SetUserId(userId);
    }
}

void SmallSpeechPanel::Remove() {
    DestroyNow(Object());
    RemoveEvent.Fire();
}
