#include "tools/drive/ScreenCheck.h"

#include <algorithm>

#include "tools/drive/AtRest.h"
#include "tools/drive/Unfinished.h"

namespace {

/// Labels that are rightly empty: the number on a bar that shows none.
bool IsRightlyEmpty(const Unfinished& found) {
    constexpr const char* kEmptyEnds[] = {"Bar/Label"};
    return found.kind == Unfinished::Kind::EmptyLabel &&
           std::ranges::any_of(kEmptyEnds, [&](const char* end) { return found.path.ends_with(end); });
}

}  // namespace

void ScreenCheck::Look() {
    for (const Unfinished& found : FindUnfinished()) {
        if (!IsRightlyEmpty(found)) {
            Note(found);
        }
    }
    // A text squeezed to fit its label is as unfinished as one cut short, and Spanish squeezes the most.
    for (const Unfinished& found : FindShrunkTexts()) {
        Note(found);
    }
    WaitUntilStill(game);
    for (const Unfinished& found : FindLayoutFaults()) {
        Note(found);
    }
}

void ScreenCheck::Note(const Unfinished& found) {
    seen.insert(found.Describe() + where);
}
