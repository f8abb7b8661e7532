#pragma once

#include "engine/base/EnumNames.h"

#include <string>
#include <string_view>
#include <vector>

/// Something on the screen that a player should never see: a text id shown as it stands, a placeholder, an empty label,
/// a text cut short, a sprite that is not found, a sprite or label that is never drawn because its object already has
/// a widget, a button whose tap reaches nothing, or one of the sample entries that a list holds for the gallery until
/// its code fills it; and, in a template's picture, a text shrunk until it is hard to read.
struct Unfinished {
    NAMED_ENUM(Kind, RawTextId, Placeholder, EmptyLabel, CutText, ShrunkText, MissingSprite, HiddenWidget, DeadButton,
               SampleEntry);

    Kind kind;
    /// The object's path.
    std::string path;
    /// The text, id or sprite name at fault.
    std::string detail;

    /// One line: kind, path, detail.
    std::string Describe() const;
};

/// Whether a text reads like one that nobody has written yet: a to-do mark, "Lorem ipsum", "???" or "New Text".
bool IsDraft(std::string_view text);
/// Whether a text on the screen is a draft, or holds a "%name%" or "{0}" that was left unfilled.
bool HasPlaceholder(std::string_view text);

/// What is unfinished among the visible widgets of the interface, back to front.
std::vector<Unfinished> FindUnfinished();
/// The visible texts shrunk below three quarters of their size to fit their labels. A template's own samples and texts
/// should fit; in play a countdown or a long name may still shrink for a while.
std::vector<Unfinished> FindShrunkTexts();
