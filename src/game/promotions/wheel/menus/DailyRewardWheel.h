#pragma once

#include "engine/base/Math.h"

/// The spin of the daily wheel, one step a frame, in degrees and degrees a frame. The wheel follows the finger while
/// it is held, keeps its momentum after the release and slows by a fixed friction; the needle swings off the pegs on
/// the borders between slots and pushes a slow wheel back. The menu turns its objects by what this says.
class DailyRewardWheel {
public:
    static constexpr int SLOT_COUNT = 10;
    static constexpr float SECTOR_WIDTH = 360.0f / SLOT_COUNT;
    static constexpr float angularDrag = 0.983f;
    static constexpr float angularThreshold = 360;
    static constexpr float minMomentumThreshold = 10;
    static constexpr float maxMomentumThreshold = 19;
    static constexpr float momentumThreshold = 0.15f;
    static constexpr float needleThreshold = 7;
    static constexpr float needleExceedThreshold = 4;
    static constexpr float needleMomentumMultiplier = 5;
    static constexpr float needleDrag = 0.7f;
    static constexpr float wheelPushBackDamper = 0.7f;
    static constexpr float needleRotationMultiplier = 2;
    /// 13 taken as radians per frame and read as degrees: the wheel speed above which a peg clicks.
    static constexpr float needleSoundThreshold = 13 * 3.14159265f / 180;
    static constexpr float needleWheelAngleOffset = 180;
    /// The largest change of the finger's angle in one frame that is not a crossing of the seam at 0 degrees.
    static constexpr float seamThreshold = 45;
    static constexpr float degreesToRadians = 0.017453292f;

    enum class Outcome { Turning, Counted, TooShort };

    struct Frame {
        bool pegClicked = false;
        Outcome outcome = Outcome::Turning;
    };

    /// The finger's angle about the wheel's centre: from the screen's up, in [0, 360).
    static float TouchAngle(Vec2 touch, Vec2 wheelCentre);
    /// The slot under the needle when the wheel's angle is `z`, counted from 0.
    static int SlotIndexAt(float z);

    void StartDrag(float touchAngle);
    void FollowFinger(float touchAngle);
    /// `random` lies in [1, 1.2]: a weak release is boosted (with `autoSpin`) and a strong one capped.
    void Release(bool autoSpin, float random);
    /// One frame. Once it has said Counted or TooShort the wheel is idle.
    Frame Step(bool countEverySpin);

    bool IsDragging() const { return isDragging; }
    /// In [0, 360).
    float Angle() const { return angle; }
    float Momentum() const { return momentum; }
    /// The needle's swing from its rest, in degrees.
    float NeedleAngle() const { return needleMomentum * needleRotationMultiplier; }
    /// The slot under the needle where the wheel stopped; valid after Counted.
    int StoppedSlotIndex() const { return stoppedSlotIndex; }
    void SetAngle(float degrees);
    void SetMomentum(float value) { momentum = value; }

private:
    Outcome WheelUpdate(bool countEverySpin);
    bool NeedleUpdate(float sectorAngle);

    float angle = 0;
    float inputAngle = 0;
    float deltaAngle = 0;
    float lastAngle = 0;
    float lastValidDirection = 1;
    float angularDistance = 0;
    float momentum = 0;
    int skipFrames = 0;
    float needleMomentum = 0;
    bool lockCW = false;
    bool lockCCW = false;
    bool lockPegSound = false;
    bool isDragging = false;
    int stoppedSlotIndex = 0;
};
