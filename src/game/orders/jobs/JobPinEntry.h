#pragma once

#include "engine/base/EnumNames.h"
#include "engine/scene/SceneObject.h"
#include "game/orders/restaurant/RestaurantOrderItem.h"

class ClipPlayer;
class JobsMapMenu;
class Picture;

NAMED_ENUM(JobType, Regular, RegularDiscarded, Bonus, BonusReloading, Locked);

/// An order on the jobs map, or the place of the next one.
class JobPinEntry : public Component {
public:
    static constexpr const char* ANIM_APPEAR = "PinAppear";
    static constexpr const char* ANIM_DISAPPEAR = "PinDisappear";
    static constexpr const char* ANIM_SELECT = "PinSelect";
    static constexpr const char* ANIM_UNSELECT = "PinUnselect";
    static constexpr const char* ANIM_READY_IDLE = "PinReadyIdle";

    void SetMapMenu(JobsMapMenu* menu);
    void SetOrder(RestaurantOrderItem* order);
    void SetSelect(bool value);
    /// Gives the seconds after which it can be destroyed.
    float Disappear();

    /// Null for the locked pin.
    RestaurantOrderItem* Job() const { return job; }
    JobType GetJobType() const { return jobType; }
    bool IsReady() const { return job && job->CanBeServed(); }
    bool IsAppearing() const;
    /// Its place on the map, from 1.
    int SlotNumber() const { return Object()->Parent()->SiblingIndex() + 1; }

    void OnClick();
    void DeclareFields(Fields& fields) override;

private:
    Task PlayIdleAnimation();
    Task ReplaceAfterWait();

    JobType jobType = JobType::Regular;
    Ref<SceneObject> selectedStatePanel;
    Ref<SceneObject> unselectedStatePanel;
    Ref<Picture> unselectedPortrait;
    Ref<Picture> selectedPortrait;
    Ref<ClipPlayer> pinAnimation;
    float minIntervalForIdleAnim = 3;
    float maxIntervalForIdleAnim = 5;

    Ptr<RestaurantOrderItem> job;
    Ref<JobsMapMenu> jobsMapMenu;
    bool selected = false;
};
