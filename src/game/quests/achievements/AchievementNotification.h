#pragma once

#include "game/ui/notifications/SlidingNotification.h"

class AchievementDescription;
class Label;
class Sprite;

/// The banner of a completed achievement. A tap opens the achievement menu at it, unless a menu is open.
class AchievementNotification : public SlidingNotification {
public:
    /// With the achievement's description.
    void SetNotificationData(Managed* data) override;
    void OnClick();

    void DeclareFields(Fields& fields) override;

private:
    Ref<Label> nameLabel;
    Ref<Label> descriptionLabel;
    Ref<Sprite> iconSprite;
    Ptr<AchievementDescription> achievementDescription;
};
