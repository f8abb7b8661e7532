/*
 * Declares the picker for one emblem layer, its entries, and the menu that joins two pickers into
 * an emblem. The selector owns the chosen index; entries only carry their position and picture.
 * The menu reads both indices when it opens and when the player accepts.
 */
#pragma once

#include <vector>

#include "engine/templates/Template.h"
#include "game/guilds/menus/GuildVisuals.h"
#include "game/ui/menus/MenuElement.h"
#include "game/ui/menus/Menus.h"

class CenterOnChild;
class GridScroller;
class GuildLogoEntry;
class LayoutGrid;
class ScrollView;
class Sprite;

/// A picker of one emblem layer: a strip of its pictures that always rests with one in the middle.
class GuildLogoSelector : public MenuElement {
public:
    // Stiff enough to jump to a picture; the normal strength below takes over once the strip rests
    // on the chosen one.
    static constexpr float INSTANT_POSITIONING_SPRING_STRENGTH_VALUE = 1000;
    static constexpr float NORMAL_SPRING_STRENGTH_VALUE = 8;

    int LogoIndex() const { return logoIndex; }
    // Keeps the index as given, without a range check. One outside the strip moves nothing.
    void SetLogo(int index);
    /// Nothing past either end.
    void SetLogoByOffset(int offset);
    int SetRandomIndex();
    int LogoSpriteCount();

    void DeclareFields(Fields& fields) override;
    void OnStarted() override;
    void OnEnabled() override;
    void OnDisabled() override;

private:
    void RebuildEntries();
    void OnCenteringFinished();
    void OnDragStarted();
    void CenterOnIndex(int index);

    GuildLogoPrefix logoPrefix = GuildLogoPrefix::Emblem_Top_;
    Ref<Sprite> logoSprite;
    // The chosen picture. It is kept while the picker is disabled.
    int logoIndex = 0;
    Template logoEntryPrefab;
    Ref<LayoutGrid> logoGrid;
    Ref<ScrollView> logoDraggablePanel;
    Ref<GridScroller> logoGridScroller;
    // Looked up on each enabling; when the grid has none, the strip is not centred.
    Ref<CenterOnChild> centerOnChild;
    int logoSpriteCount = 0;
    bool hasLogoSpriteCountBeenCalculated = false;
    // Tells a rest that the player caused from one the strip reached by itself.
    bool dragStarted = false;
    // Position in this list equals the entry's Index. Empty while the picker is disabled.
    std::vector<Ref<GuildLogoEntry>> entries;
};

/// One picture of a layer in the picker.
class GuildLogoEntry : public MenuElement {
public:
    void Set(GuildLogoPrefix layer, int entryIndex);
    int Index() const { return index; }

    void DeclareFields(Fields& fields) override;

private:
    Ref<Sprite> sprite;
    int index = 0;
};

/// Chooses both layers of a club's emblem.
class CreateEmblemMenu : public MenuElement {
public:
    void Show();
    int SetRandomLogoIndex();
    int SetRandomLogoBgIndex();
    GuildLogoSelector* LogoSelector() const { return logoSelector; }
    GuildLogoSelector* LogoBgSelector() const { return logoBgSelector; }

    void DeclareFields(Fields& fields) override;

private:
    void OnOkClicked();
    void OnCancelClicked();

    Ref<GuildLogoSelector> logoSelector;
    Ref<GuildLogoSelector> logoBgSelector;
    // What Cancel goes back to, taken in Show.
    int initialLogoIndex = 0;
    int initialLogoBgIndex = 0;
};

namespace Menus {
inline constexpr Resident<CreateEmblemMenu> createEmblemMenu{"CreateEmblemMenu"};
}
