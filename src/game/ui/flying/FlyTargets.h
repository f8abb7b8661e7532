#pragma once

#include <map>
#include <string>
#include <string_view>

#include "game/foundation/utils/SingletonBehaviour.h"

/// A target that has its own answer to the icons that fly to it. Any other target bounces.
class FlyIconTarget : public Component {
public:
    /// Tells the target's FlyIconTarget, if there is one, that an icon for it has appeared.
    static void NotifyRewardletStart(const SceneObject* target);

    virtual void OnFlyIconStart() {}
    virtual void OnFlyIconComplete() {}
    virtual void OnRewardletStart() {}
};

/// Catches the rewards of the item whose name is its label.
class FlyconTarget : public Component {
public:
    const std::string& TargetLabel() const { return label; }

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnDestroyed() override;

private:
    std::string label;
};

/// Knows the FlyconTargets by their labels.
class FlyconManager : public Utils::SingletonBehaviour<FlyconManager> {
public:
    /// Replaces an earlier target of that label.
    void RegisterTarget(const FlyconTarget& target);
    /// Empties the label, whichever target holds it.
    void RemoveTarget(const FlyconTarget& target);
    SceneObject* GetTarget(std::string_view label) const;

private:
    std::map<std::string, Ref<SceneObject>, std::less<>> targets;
};

/// The one place of the HUD that a kind of reward flies to, from the time it has first been shown.
template <class T>
class FixedFlyTarget : public Utils::SingletonBehaviour<T> {
public:
    /// Null while there is none.
    static SceneObject* Target() { return T::Instance() ? T::Instance()->Object() : nullptr; }

    void OnCreated() override {}
    void OnStarted() override {
        this->RemoveInstance();
        this->RegisterInstance();
    }
    void OnDestroyed() override {
        if (T::Instance() == this) {
            this->RemoveInstance();
        }
    }
};

class CashFlyTarget : public FixedFlyTarget<CashFlyTarget> {};
class CoinFlyTarget : public FixedFlyTarget<CoinFlyTarget> {};
class ExpFlyTarget : public FixedFlyTarget<ExpFlyTarget> {};
class ItemFlyTarget : public FixedFlyTarget<ItemFlyTarget> {};

/// Where boxes of chat stickers fly to.
class MysteryBoxFlyTarget : public Utils::SingletonBehaviour<MysteryBoxFlyTarget> {};
