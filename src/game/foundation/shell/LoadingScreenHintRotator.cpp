/*
 * Counts a timer down each frame and puts a new hint on the label when it runs out.
 */
#include "game/foundation/shell/LoadingScreenHintRotator.h"

#include "engine/scene/Frame.h"
#include "engine/templates/Fields.h"
#include "engine/widgets/Label.h"
#include "game/quests/hints/HintsManager.h"

void LoadingScreenHintRotator::DeclareFields(Fields& fields) {
    fields.Add("hintLabel", hintLabel);
    fields.Add("rotateHintTime", rotateHintTime);
}

void LoadingScreenHintRotator::OnFrame() {
    // The timer starts at 0, so the first frame shows a hint at once.
    currentHintTime -= Frame::Delta();
    if (currentHintTime <= 0) {
        hintLabel->SetText(HintsManager::Instance()->GetHint());
        currentHintTime = rotateHintTime;
    }
}
