/*
 * Runs a speech bubble that draws in a depth range of its own and destroys itself some time after
 * its last text. OnStarted takes a free depth from a tracker shared by all bubbles, and
 * OnDestroyed gives it back for reuse. PopUpSpeech, also used by the other speech panels, is the
 * common entrance animation.
 */
#include "game/quests/speech/SpeechBubble.h"

#include "engine/animation/ClipPlayer.h"
#include "engine/animation/Tween.h"
#include "engine/base/PerRun.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "game/ui/widgets/DepthTracker.h"

namespace {

/// One for the background and one for the text.
constexpr int kDepthsPerBubble = 2;

struct BubbleDepths : DepthTracker {};

}  // namespace

void SpeechBubble::DeclareFields(Fields& fields) {
    fields.Add("minDepth", minDepth);
    fields.Add("timeToLive", timeToLive);
    fields.Add("textLabel", textLabel);
    fields.Add("backgroundSprite", backgroundSprite);
}

void SpeechBubble::OnStarted() {
    depth = PerRun<BubbleDepths>().GetAvailableDepth();
    // Each bubble gets two neighbouring depths, so overlapping ones do not mix text and
    // background. With minDepth 10 and tracker depth 3, the background is at 16 and the text at
    // 17.
    backgroundSprite->SetDepth(minDepth + kDepthsPerBubble * *depth);
    textLabel->SetDepth(backgroundSprite->Depth() + 1);
}

void SpeechBubble::OnDestroyed() {
    // A bubble destroyed before OnStarted has taken no depth and has none to release.
    if (depth) {
        PerRun<BubbleDepths>().ReleaseDepth(*depth);
    }
}

void SpeechBubble::SetText(const std::string& text) {
    textLabel->SetText(text);
    if (ClipPlayer* animation = Object()->Get<ClipPlayer>()) {
        animation->Play();
    }
    // Each new text restarts the full timeToLive. The countdown begins only here, so a bubble that
    // is never given a text does not expire.
    StopAllTasks();
    StartTask(CountDown());
}

Task SpeechBubble::CountDown() {
    co_await Seconds(timeToLive);
    Destroy(Object());
}

void PopUpSpeech(SceneObject* speech, float seconds) {
    // Any running tween is completed first, so that the scale read next is the full one. Read
    // halfway through a pop-up, at 0.6 say, it would become the new end size and the bubble would
    // stay small.
    Tweens::CompleteAll(speech);
    const Vec3 scale = speech->LocalScale();
    Tweens::Scale(speech, scale / 2.0f, scale, seconds).With(Ease::OutBack);
}
