#pragma once

#include "engine/scene/Component.h"

class ProductItem;

/// One mastery level on a product's card: reached, open, or locked by its requirements.
class ProductMasteryStar : public Component {
public:
    /// Star 0 stands for the first level that has to be earned.
    void Refresh(const ProductItem& productItem, int starIndex);

    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> ownedStar;
    Ref<SceneObject> unlockedStar;
    Ref<SceneObject> lockedStar;
};

/// One mastery level in a menu. In the info menu a tap on it tells what it improves.
class ProductLevelInfoEntry : public Component {
public:
    void SetupEntry(int index, bool isReached);
    void SetSelected(bool isSelected);
    int LevelIndex() const { return levelIndex; }
    void OnClick();

    void DeclareFields(Fields& fields) override;

private:
    Ref<SceneObject> completeStar;
    Ref<SceneObject> uncompleteStar;
    Ref<SceneObject> selectedFeedback;
    int levelIndex = 0;
};
