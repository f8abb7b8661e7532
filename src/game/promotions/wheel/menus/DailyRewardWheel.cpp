/*
 * Computes the wheel's motion without touching scene objects. While the wheel is held,
 * FollowFinger turns finger angles into a speed that Step applies; after Release, Step lets the
 * momentum decay until the spin is Counted or TooShort. Each Step moves the wheel first and the
 * needle second, and the two are coupled through their momentums.
 */
#include "game/promotions/wheel/menus/DailyRewardWheel.h"

#include <algorithm>
#include <cmath>

namespace {

// Zero counts as positive, so scaling by the result never wipes out a speed.
float SignOf(float value) {
    return value < 0 ? -1.0f : 1.0f;
}

float Wrap360(float degrees) {
    const float wrapped = std::fmod(degrees, 360.0f);
    return wrapped < 0 ? wrapped + 360 : wrapped;
}

}  // namespace

// The angle grows as the finger goes clockwise: 0 below the centre, 90 to its left, 180 above it
// and 270 to its right.
float DailyRewardWheel::TouchAngle(Vec2 touch, Vec2 wheelCentre) {
    const Vec2 towardsCentre = wheelCentre - touch;
    const float length = std::hypot(towardsCentre.x, towardsCentre.y);
    if (length <= 0) {
        return 0;
    }
    const float unsignedAngle = std::acos(std::clamp(towardsCentre.y / length, -1.0f, 1.0f)) / degreesToRadians;
    // The normal (0, 0, -1) dotted with up × v is v's x.
    return Wrap360(unsignedAngle * SignOf(towardsCentre.x) + 360);
}

// Slot numbers fall as the angle rises. At 0, k is 5 and the slot 10 - 5 = 5; at 36, k is 6 and
// the slot 4; at 180, k is 10, which wraps to slot 0 and must not be subtracted.
int DailyRewardWheel::SlotIndexAt(float z) {
    const int k = static_cast<int>(std::nearbyint((z + needleWheelAngleOffset) / SECTOR_WIDTH));
    int index = ((k % SLOT_COUNT) + SLOT_COUNT) % SLOT_COUNT;
    if (index > 0) {
        index = SLOT_COUNT - index;
    }
    return index;
}

void DailyRewardWheel::SetAngle(float degrees) {
    angle = Wrap360(degrees);
}

void DailyRewardWheel::StartDrag(float touchAngle) {
    isDragging = true;
    deltaAngle = 0;
    inputAngle = touchAngle;
    lastAngle = touchAngle;
}

void DailyRewardWheel::FollowFinger(float touchAngle) {
    if (!isDragging) {
        return;
    }
    inputAngle = touchAngle;
    const float moved = lastAngle - inputAngle;
    // Up to two still frames in a row keep the last speed: a finger is not read every frame.
    if (moved != 0 || skipFrames > 1) {
        // The third still frame gets here with skipFrames at 2 and sets the speed to 0, so a
        // finger held still stops the wheel.
        deltaAngle = moved;
        skipFrames = 0;
    } else {
        ++skipFrames;
    }
    if (std::abs(deltaAngle) > seamThreshold) {
        deltaAngle = 360 - lastAngle - inputAngle;
    }
    lastAngle = inputAngle;
}

void DailyRewardWheel::Release(bool autoSpin, float random) {
    if (!isDragging) {
        return;
    }
    isDragging = false;
    angularDistance = 0;
    // lastValidDirection gives the direction when the momentum is 0. A boost to 10 is enough for a
    // full turn: apart from the needle's pushes, friction leaves about 10 × 0.983 / 0.017 = 578
    // degrees of travel, above angularThreshold.
    if (std::abs(momentum) < minMomentumThreshold && autoSpin) {
        momentum = SignOf(lastValidDirection) * minMomentumThreshold * random;
    } else if (std::abs(momentum) > maxMomentumThreshold) {
        momentum = SignOf(momentum) * maxMomentumThreshold * random;
    }
}

DailyRewardWheel::Frame DailyRewardWheel::Step(bool countEverySpin) {
    // Pegs stand on the borders between slots, so the needle's place in its sector is measured from one.
    const float halfSector = SECTOR_WIDTH / 2;
    // At angle 0 this is 18, the middle of a slot; at 20 it is 2, just past the peg at 18. It is
    // taken before the wheel moves.
    const float sectorAngle =
        angle > halfSector ? std::fmod(angle - halfSector, SECTOR_WIDTH) : std::fmod(angle + halfSector, SECTOR_WIDTH);
    Frame frame;
    frame.outcome = WheelUpdate(countEverySpin);
    frame.pegClicked = NeedleUpdate(sectorAngle);
    return frame;
}

DailyRewardWheel::Outcome DailyRewardWheel::WheelUpdate(bool countEverySpin) {
    if (isDragging) {
        if (momentum != 0) {
            lastValidDirection = SignOf(momentum);
        }
        momentum = deltaAngle;
        SetAngle(angle + deltaAngle);
        return Outcome::Turning;
    }
    Outcome outcome = Outcome::Turning;
    momentum *= angularDrag;
    angularDistance += std::abs(momentum);
    // The needle must rest too, as one still bent by a peg could push the wheel on.
    if (std::abs(momentum) < momentumThreshold && std::abs(needleMomentum) < momentumThreshold) {
        if (angularDistance > angularThreshold || countEverySpin) {
            stoppedSlotIndex = SlotIndexAt(angle);
            outcome = Outcome::Counted;
        } else {
            outcome = Outcome::TooShort;
        }
    }
    SetAngle(angle + momentum);
    return outcome;
}

bool DailyRewardWheel::NeedleUpdate(float sectorAngle) {
    bool clicked = false;
    if (sectorAngle < needleThreshold || sectorAngle > SECTOR_WIDTH - needleThreshold) {
        if (!lockPegSound && std::abs(momentum) > needleSoundThreshold) {
            clicked = true;
            lockPegSound = true;
        }
        // The lock set where a peg is met keeps the needle bending the same way after the peg is
        // passed, up to 4 degrees beyond. With a rising angle, 2 degrees before the peg gives -25
        // and 1 degree after it -40, both then reduced by needleDrag.
        if (sectorAngle < SECTOR_WIDTH / 2) {
            if (!lockCCW) {
                needleMomentum = (needleThreshold - sectorAngle) * needleMomentumMultiplier;
                lockCW = true;
            } else if (sectorAngle < needleExceedThreshold) {
                needleMomentum = (sectorAngle + needleThreshold) * -needleMomentumMultiplier;
            }
        } else {
            const float fromEnd = SECTOR_WIDTH - sectorAngle;
            if (!lockCW) {
                needleMomentum = (needleThreshold - fromEnd) * -needleMomentumMultiplier;
                lockCCW = true;
            } else if (fromEnd < needleExceedThreshold) {
                needleMomentum = (fromEnd + needleThreshold) * needleMomentumMultiplier;
            }
        }
        needleMomentum *= needleDrag;
        const float push = needleMomentum * degreesToRadians;
        // Only a slow wheel is pushed: a needleMomentum of -17.5 gives a push of -0.305, which
        // turns a momentum of 0.2 into about -0.014.
        if (std::abs(push) > std::abs(momentum)) {
            momentum += push * wheelPushBackDamper;
        }
    } else {
        lockCW = false;
        lockCCW = false;
        lockPegSound = false;
        needleMomentum *= needleDrag;
    }
    return clicked;
}
