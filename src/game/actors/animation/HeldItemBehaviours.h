#pragma once

// States that put props into a person's hands, or dress them, for the length of an animation.

#include <string>
#include <vector>

#include "engine/animation/StateBehaviour.h"

class BodyParts;
class HumanParts;
class SceneObject;

/// The two hands of a figure. For one that is no person, nothing happens.
class Hands {
public:
    /// What they hold, or held.
    struct Contents {
        Ref<SceneObject> left;
        Ref<SceneObject> right;
    };

    explicit Hands(BodyParts* parts);
    explicit Hands(const StateAnimator& animator);

    Contents Held() const;
    /// A hand whose template is empty keeps what it has.
    void Take(const std::string& leftPrefab, const std::string& rightPrefab);
    /// Only what is still held of these.
    void Drop(const Contents& contents);
    void Empty();

private:
    HumanParts* parts;
};

/// Knows whether its state is being visited. A state that enters itself again has not been left.
class BaseStateMachineBehaviour : public StateBehaviour {
public:
    bool IsActive() const { return isActive; }

    void OnEnter(StateAnimator&, const StateInfo&) override { isActive = true; }
    void OnLeave(StateAnimator& animator, const StateInfo& state) override;

protected:
    virtual void OnVisitEnded(StateAnimator&) {}

private:
    bool isActive = false;
};

class AttachAndDetachItems : public BaseStateMachineBehaviour {
public:
    virtual void AttachItems(StateAnimator& animator) = 0;

    void OnEnter(StateAnimator& animator, const StateInfo& state) override;
};

/// Takes back its own props, and leaves those that others have put there since.
class AttachAndDetachItemsFromHuman : public AttachAndDetachItems {
public:
    explicit AttachAndDetachItemsFromHuman(std::string leftHandPrefab = {}, std::string rightHandPrefab = {});

    void DeclareFields(Fields& fields) override;
    void AttachItems(StateAnimator& animator) override;

protected:
    void OnVisitEnded(StateAnimator& animator) override { Hands(animator).Drop(attachments); }

private:
    std::string leftHandPrefab;
    std::string rightHandPrefab;
    Hands::Contents attachments;
};

/// Picks the props from lists, and empties both hands afterwards.
class AttachAndDetachRandomizedItemsFromHuman : public AttachAndDetachItems {
public:
    void DeclareFields(Fields& fields) override;
    void AttachItems(StateAnimator& animator) override;
    void OnFrame(StateAnimator& animator, const StateInfo& state) override;

protected:
    void OnVisitEnded(StateAnimator& animator) override { Hands(animator).Empty(); }

private:
    std::vector<std::string> leftHandPrefabs;
    std::vector<std::string> rightHandPrefabs;
    bool eachLoop = false;
};

/// Dresses the actor in these avatar items meanwhile.
class EquipAvatarItems : public AttachAndDetachItems {
public:
    void DeclareFields(Fields& fields) override;
    void AttachItems(StateAnimator& animator) override;

protected:
    void OnVisitEnded(StateAnimator& animator) override;

private:
    std::vector<int> itemIds;
};

/// Hands out props, and never takes them back.
class AttachItemsToHuman : public StateBehaviour {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnter(StateAnimator& animator, const StateInfo&) override;

private:
    std::string leftHandPrefab;
    std::string rightHandPrefab;
};

/// At the end of its state, takes away what was held at the start.
class DetachItemsFromHuman : public StateBehaviour {
public:
    void DeclareFields(Fields& fields) override;
    void OnEnter(StateAnimator& animator, const StateInfo&) override;
    void OnLeave(StateAnimator& animator, const StateInfo&) override;

private:
    bool leftHand = true;
    bool rightHand = true;
    Hands::Contents attachments;
};
