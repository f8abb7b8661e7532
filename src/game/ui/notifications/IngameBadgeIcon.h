#pragma once

#include <string_view>

#include "engine/base/Event.h"
#include "engine/base/Math.h"
#include "engine/templates/Template.h"
#include "game/foundation/utils/SingletonBehaviour.h"

/// Makes the badges that float over the world, and hides them all at once.
class IngameBadgeIconManager : public Utils::SingletonBehaviour<IngameBadgeIconManager> {
public:
    /// A tap on the badge is offered to its target as "OnClickThrough". A missing template is logged, and gives null.
    static SceneObject* CreateIngameBadgeIcon(const Template& badgeTemplate, SceneObject* followTarget,
                                              std::string_view anchorPointName = {}, bool destroyWithTarget = true);
    /// Makes or destroys the badge as needed, and gives the one to keep.
    static SceneObject* RefreshIngameBadgeIcon(const Template& badgeTemplate, SceneObject* followTarget,
                                               std::string_view anchorPointName, bool shouldExist,
                                               SceneObject* currentIcon);

    bool IsVisible() const { return visible; }
    void SetVisible(bool value);

    Event<bool> visibleChangeEvent;

private:
    bool visible = true;
};

/// Shows and hides its object with all other badges or, inverted, in their place.
class IngameBadgeIcon : public Component {
public:
    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnDestroyed() override;

protected:
    virtual void OnVisibleChangeEvent(bool visible) { SetActive(visible != invertVisibility); }

private:
    bool invertVisibility = false;
};

/// Keeps a badge from swallowing input: its target gets the first say in a tap, and the world gets all the rest.
class IngameBadgeIconOnClickProxy : public Component {
public:
    SceneObject* Target() const { return target; }
    void SetTarget(Ref<SceneObject> value) { target = value; }
    void OnClick();
    void DeclareFields(Fields& fields) override;

private:
    void OnHover(bool over);
    void OnPress(bool pressed);
    void OnDragStart();
    void OnDrag(Vec2 delta);
    void OnDragEnd();
    void OnPointerEnter();
    void OnPointerExit();

    Ref<SceneObject> target;
};
