#pragma once

#include <optional>
#include <string>
#include <string_view>

#include "engine/base/EnumNames.h"
#include "engine/scene/Component.h"
#include "engine/scene/SceneObject.h"
#include "game/debug/staging/MovieStudioUtils.h"

class AchievementBuilding;
class Building;
class ChefChallengeBuildingLocal;
class DailyRewardBuilding;
class FoodTruckBuildingLocal;
class MailboxBuildingLocal;
class NewsstandBuilding;
class PrizeTentBuildingLocal;
class TradingStallBuildingLocal;
class VideoBillboardBuilding;

// Poses put the game building that a staged placeholder shows into a chosen visible state.
namespace MovieStudio::Buildings {

/// The template, unless the game data names none: a missing one leaves the building as it was.
void ShowPrefab(::Building& building, const std::string& prefab);
/// Clips play only while the game runs.
void PlayClip(::Building& building, std::string_view clip);

/// Applies its pose once after each change, in the first frame in which the posed behaviour is there.
template <class T>
class AbstractBuilding : public Component {
public:
    /// A staged scene is not edited while it plays, so creation is its one validation.
    void OnCreated() override { Validate(); }
    void OnFrame() override;
    /// After the author changed a field: a new placeholder takes the pose's name.
    virtual void Validate();

    virtual std::string_view buildingName() const = 0;
    bool dirty = false;

protected:
    virtual void Refresh(T& behaviour);
    virtual bool IsValid(T* behaviour) const { return behaviour != nullptr; }
    void MakeDirty();
    /// The object of every U below the placeholder goes at once.
    template <class U>
    void RemoveComponents() {
        for (U* component : Object()->template GetAllInChildren<U>(Inactive::Include)) {
            Shared::MovieStudioUtils::SafeDestroyImmediate(component->Object());
        }
    }
};

NAMED_ENUM(CruiseShipState, UNBUILD, CRASHED, AWAY, CONSTRUCTING, COMPLETED, BUILD, SPECIAL);
NAMED_ENUM(CruiseShipAnimationState, ARRIVE, STATIONARY, DEPART);

/// The food truck: away, crashed, being built or parked at a level, with its sign's or its own clip.
class CruiseShip : public AbstractBuilding<FoodTruckBuildingLocal> {
public:
    void DeclareFields(Fields& fields) override;
    std::string_view buildingName() const override { return "CruiseShip"; }
    /// Null where that state has no clip.
    static std::optional<std::string_view> Clip(CruiseShipState state, CruiseShipAnimationState animationState);

    CruiseShipState state = CruiseShipState::UNBUILD;
    int level = 1;
    CruiseShipAnimationState animationState = CruiseShipAnimationState::ARRIVE;

protected:
    bool IsValid(FoodTruckBuildingLocal* behaviour) const override;
    void Refresh(FoodTruckBuildingLocal& behaviour) override;
};

/// The mailbox, with mail waiting or without.
class Mailbox : public AbstractBuilding<MailboxBuildingLocal> {
public:
    void DeclareFields(Fields& fields) override;
    std::string_view buildingName() const override { return "Mailbox"; }

    bool hasMail = false;

protected:
    void Refresh(MailboxBuildingLocal& behaviour) override;
};

/// The newsstand as it is.
class Newsstand : public AbstractBuilding<NewsstandBuilding> {
public:
    std::string_view buildingName() const override { return "Newsstand"; }
};

/// The partner's video billboard as it is.
class VideoBillboard : public AbstractBuilding<VideoBillboardBuilding> {
public:
    std::string_view buildingName() const override { return "VideoBillboard"; }
};

NAMED_ENUM(ChefChallengeState, INACTIVE, ACTIVE);
NAMED_ENUM(ChefChallengeAnimationState, INTRO, TALK_LOOP, ATTRACT, END, END_LOOP);

/// The chef challenge's set: dark between shows, or with its television crew at work.
class ChefChallenge : public AbstractBuilding<ChefChallengeBuildingLocal> {
public:
    void DeclareFields(Fields& fields) override;
    std::string_view buildingName() const override { return "ChefChallenge"; }
    static std::string_view Clip(ChefChallengeAnimationState animationState);

    ChefChallengeState state = ChefChallengeState::INACTIVE;
    ChefChallengeAnimationState animationState = ChefChallengeAnimationState::INTRO;

protected:
    bool IsValid(ChefChallengeBuildingLocal* behaviour) const override;
    void Refresh(ChefChallengeBuildingLocal& behaviour) override;
};

NAMED_ENUM(DailyRewardWheelAnimationState, SPIN, SPENT);

/// The daily wheel, with a free spin or spent.
class DailyRewardWheel : public AbstractBuilding<DailyRewardBuilding> {
public:
    void DeclareFields(Fields& fields) override;
    std::string_view buildingName() const override { return "DailyRewardWheel"; }
    static std::string_view Clip(DailyRewardWheelAnimationState animationState);

    DailyRewardWheelAnimationState animationState = DailyRewardWheelAnimationState::SPIN;

protected:
    bool IsValid(DailyRewardBuilding* behaviour) const override;
    void Refresh(DailyRewardBuilding& behaviour) override;
};

NAMED_ENUM(FountainState, UNBUILD, COMPLETED, BUILD);
NAMED_ENUM(FountainAnimationState, HIDDEN, VISIBLE, BUIDLING);

/// The achievements' fountain: unbuilt, wrapped or standing, and its spray.
class Fountain : public AbstractBuilding<AchievementBuilding> {
public:
    void DeclareFields(Fields& fields) override;
    std::string_view buildingName() const override { return "Fountain"; }
    static std::string_view Clip(FountainAnimationState animationState);

    FountainState state = FountainState::UNBUILD;
    FountainAnimationState animationState = FountainAnimationState::HIDDEN;

protected:
    bool IsValid(AchievementBuilding* behaviour) const override;
    void Refresh(AchievementBuilding& behaviour) override;
};

NAMED_ENUM(PrizeTentState, LOCKED, UNLOCKED);

/// The prize tent, locked or open.
class PrizeTent : public AbstractBuilding<PrizeTentBuildingLocal> {
public:
    void DeclareFields(Fields& fields) override;
    std::string_view buildingName() const override { return "PrizeTent"; }

    PrizeTentState state = PrizeTentState::LOCKED;

protected:
    bool IsValid(PrizeTentBuildingLocal* behaviour) const override;
    void Refresh(PrizeTentBuildingLocal& behaviour) override;
};

NAMED_ENUM(TradingStallState, UNBUILD, BUILD);
NAMED_ENUM(TradingStallAnimationState, BROKEN, UNBUILD, BUIDLING);

/// The market's trading stall: broken, bare or with goods.
class TradingStall : public AbstractBuilding<TradingStallBuildingLocal> {
public:
    void DeclareFields(Fields& fields) override;
    std::string_view buildingName() const override { return "TradingStall"; }
    static std::string_view Clip(TradingStallAnimationState animationState);

    TradingStallState state = TradingStallState::UNBUILD;
    TradingStallAnimationState animationState = TradingStallAnimationState::BROKEN;

protected:
    bool IsValid(TradingStallBuildingLocal* behaviour) const override;
    void Refresh(TradingStallBuildingLocal& behaviour) override;
};

}  // namespace MovieStudio::Buildings
