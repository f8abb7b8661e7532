#pragma once

#include <vector>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

class Camera;

/// Marks words painted in the town that must be read whole, as a club's name on its arch's board: the badges over the
/// town step aside from them as they do from a speech, so that a neighbour's bubble never stands on the name. It goes
/// on the object of the words' `Lettering`.
class WordsKeptClearByBadges : public Component {
public:
    /// Where the marked words that the camera sees stand on the interface, each as the rectangle round what they take.
    static std::vector<Rect> SeenBy(const Camera& camera);

    void OnEnabled() override;
    void OnDisabled() override;
};
