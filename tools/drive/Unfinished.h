#pragma once

#include "engine/base/EnumNames.h"

#include <string>
#include <string_view>
#include <vector>

/// Something on the screen that a player should never see: a text id shown as it stands, a placeholder, an empty label,
/// a text cut short, a sprite that is not found, a sprite or label that is never drawn because its object already has
/// a widget, a button whose tap reaches nothing, one of the sample entries that a list holds for the gallery until its
/// code fills it, an id or a file name shown as a title, and a line broken before a number that then stands
/// alone; and, in a template's picture, a text shrunk until it is hard to read. What the layout gets wrong is of other
/// kinds: a tappable thing or a text under another one, a list that shows nothing and does not say why, a text or
/// picture cut by its panel's edge, a reward's picture hidden behind another, a count or a label drawn on a picture
/// that is not its own, and an entry that hides the count that the entries beside it show.
struct Unfinished {
    NAMED_ENUM(Kind, RawTextId, Placeholder, EmptyLabel, CutText, ShrunkText, MissingSprite, HiddenWidget, DeadButton,
               SampleEntry, IdAsText, LoneNumber, Overlap, EmptyPanel, CutByEdge, HiddenReward, OnOtherPicture,
               MissingCount);

    Kind kind;
    /// The object's path.
    std::string path;
    /// The text, id or sprite name at fault.
    std::string detail;
    /// The other object, of a layout's fault: what lies over it, or cuts it, or the panel that shows nothing.
    std::string other;

    /// One line: kind, path, detail, and the other object after "by".
    std::string Describe() const;
};

/// Whether a text reads like one that nobody has written yet: a to-do mark, "Lorem ipsum", "???" or "New Text".
bool IsDraft(std::string_view text);
/// Whether a text on the screen is a draft, or holds a "%name%" or "{0}" that was left unfilled.
bool HasPlaceholder(std::string_view text);
/// Whether a text reads as a machine's name for something rather than words: an id such as "pellbrook-lemonade", a
/// file name such as "lemonade-thanks.png", or a template's path such as "UI/Kit/Icon".
bool IsIdOrFileName(std::string_view text);
/// Whether a text is a count or a number alone: "4", "1,200", "×2", "+15", "50%".
bool IsLoneNumber(std::string_view text);

/// What is unfinished among the visible widgets of the interface, back to front.
std::vector<Unfinished> FindUnfinished();
/// What the interface's layout shows wrong, back to front, once it has come to rest:
///  - Overlap: a tappable thing or a text, and another one in front of it that is not inside it nor it inside the
///    other, where no picture between them hides the one behind, and not in a menu that another menu covers. A button
///    of the HUD counts while an open menu keeps it from being pressed, since it is still there to see. A list's
///    window, a layer that closes a menu when tapped beside it, the town's bubbles and the banners that slide over
///    everything for a moment are not tappable things here, and a text or a button may lie on a tappable area that
///    draws nothing of its own, as a caption or an info button on a cell's face.
///  - EmptyPanel: a list on the screen with nothing in it, and no text over it that says why.
///  - CutByEdge: a text or a picture that its panel's edge cuts: a list's window may cut its entries only where the
///    list goes on, so not at its start before it is scrolled, and a carousel's on either side of the page it rests
///    on. A text that runs off the screen is cut by "the screen". A text or picture of the HUD is cut by a menu's
///    window that covers a part of it, though not one that hides it whole.
///  - HiddenReward: a reward's picture (in an object named for a reward or a prize, inside its menu) at least half
///    covered by a picture in front of it, but for one that passes behind it on a ring that turns.
///  - OnOtherPicture: a text drawn for a fifth of its letters' box or more on a picture of its menu that is not its
///    own, with the picture after "by". A picture is a text's own when it lies in what holds the text (a count on its
///    icon, a caption on its button) or holds it, and a picture behind the whole of what holds the text, or a bar or a
///    card (not an emoji) round the whole of the text and four times its size, is its ground (the wheel under its
///    slots' counts, a menu's title bar). A picture of its own between them, a shade over a locked good among them,
///    keeps the text on its own.
///  - MissingCount: an entry that hides its count, or any number, where two or more entries beside it, of the same
///    make, show theirs, with one of those after "by".
std::vector<Unfinished> FindLayoutFaults();
/// The visible texts shrunk below three quarters of their size to fit their labels. A template's own samples and texts
/// should fit; in play a countdown or a long name may still shrink for a while.
std::vector<Unfinished> FindShrunkTexts();

/// A visible text drawn below its size, at `scale` of it.
struct ShrunkLabel {
    std::string path;
    std::string text;
    float scale = 1;

    /// One line: the scale, the path and the words.
    std::string Describe() const;
};

/// Labels of one name and depth in the entries of one row, grid or column, and of one size, that fitting draws at
/// scales a reader sees as different: the row reads as unfinished.
struct UnevenRow {
    /// The object whose layout places the entries.
    std::string path;
    /// Where the labels lie inside each entry: their name, after a "*" for each object between.
    std::string labelPath;
    std::vector<ShrunkLabel> labels;

    float SmallestScale() const;
    float LargestScale() const;
    /// One line: the row, the scales from smallest to largest, and each label's text and scale.
    std::string Describe() const;
};

/// Every visible text drawn below its size, back to front.
std::vector<ShrunkLabel> ListShrunkLabels();
/// The rows of labels whose scales differ by more than a reader overlooks.
std::vector<UnevenRow> FindUnevenRows();
