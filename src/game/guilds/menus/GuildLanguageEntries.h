#pragma once

#include "game/foundation/localisation/LanguageEntry.h"

/// In the language menu: chooses the language of the club being founded or edited.
class GuildSettingsLanguageEntry : public LanguageEntry {
protected:
    void OnClick() override;
    bool IsSelected() const override;
};

/// In the language menu: chooses the language of the club search, and searches; the entry without an id is any.
class GuildSearchLanguageEntry : public LanguageEntry {
protected:
    void OnClick() override;
    bool IsSelected() const override;
};
