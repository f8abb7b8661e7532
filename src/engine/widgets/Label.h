#pragma once

#include "engine/text/TextLayout.h"
#include "engine/widgets/Widget.h"

#include <optional>
#include <string>

NAMED_ENUM(LabelEffect, None, Shadow, Outline, Outline8);

/// What gives way when the text and the rectangle disagree: the letters (`Shrink`), the end of the text (`Cut`), the
/// height (`GrowHeight`) or both sides (`GrowFreely`). The growing forms also shrink to the text.
NAMED_ENUM(LabelOverflow, Shrink, Cut, GrowHeight, GrowFreely);

NAMED_ENUM(VerticalAlignment, Top, Center, Bottom);

/// Shows a text, which may hold emoji. "[RRGGBB]..[-]" mark-up colours the template's own text and what the game writes
/// with `SetMarkedText`; a text set by code otherwise shows its brackets as they are, since it may hold what a player
/// typed (a name, a chat line, a club's slogan), directly or in a placeholder. Its sizes are right as soon as the text
/// is set.
class Label : public Widget {
public:
    void DeclareFields(Fields& fields) override;

    const std::string& Text() const;
    /// Shown as it is, mark-up and all.
    void SetText(std::string value);
    /// The same as SetText, where the code wants to say that the text is what a player wrote.
    void SetPlainText(std::string value);
    /// For a text whose mark-up the game wrote itself; what a player typed goes into it through `EscapeMarkup`.
    void SetMarkedText(std::string value);
    /// Shows the text table's text, also after the language changes.
    void SetTextId(std::string id);
    const std::string& TextId() const { return textId; }
    /// What a picture of the template alone shows in place of the text that code gives the label in play. The game
    /// itself never shows it, so a label that nothing fills stays empty.
    const std::string& Sample() const { return sample; }
    /// The text as it is read, without mark-up or soft hyphens, and with a plain space for a no-break one.
    std::string VisibleText() const;

    Font& GetFont() const;
    void SetFont(const Font& font);
    int FontSize() const { return fontSize; }
    void SetFontSize(int value);
    void SetAlignment(TextAlignment value);
    void SetOverflow(LabelOverflow value);
    void SetMaxLines(int value);
    int MaxLines() const { return maxLines; }

    LabelEffect Effect() const { return effect; }
    void SetEffect(LabelEffect value) { effect = value; }
    /// Until one is set, a darker shade of the sprite that the label lies on.
    Color EffectColor() const;
    void SetEffectColor(Color value) { effectColor = value; }
    Vec2 EffectDistance() const { return effectDistance; }
    void SetEffectDistance(Vec2 value) { effectDistance = value; }

    /// How wide the text is on one line at the label's own size, however much room the label has.
    float NaturalWidth() const;
    /// The room that the letters really take.
    Vec2 PrintedSize() const { return Layout().size; }
    /// Where they stand, in local space.
    Rect PrintedRect() const;
    const TextLayout& Layout() const;
    /// How often the text has been laid out.
    int LayoutCount() const { return layoutCount; }

    void Paint(WidgetPainter& painter) override;

protected:
    Vec2 FitToContent(Vec2 given) const override;

private:
    void Show(std::string value, bool asPlain);
    void Changed();
    TextFormat Format() const;

    std::string textId;
    mutable std::string text;
    std::string sample;
    std::string fontName = "Bold";
    int fontSize = 24;
    int maxLines = 0;
    /// Where a freely growing label starts to wrap; 0 for never.
    float maxWidth = 0;
    TextAlignment alignment = TextAlignment::Center;
    VerticalAlignment verticalAlignment = VerticalAlignment::Center;
    LabelOverflow overflow = LabelOverflow::Shrink;
    /// How far a shrinking label's letters give way before its end is cut off with an ellipsis, as a share of its
    /// size. A name in a list keeps close to its neighbours' size (0.9) and ends in an ellipsis rather than reading as
    /// small print beside them.
    float smallestShare = 0.4f;
    bool markup = true;
    bool plain = false;
    LabelEffect effect = LabelEffect::None;
    std::optional<Color> effectColor;
    Vec2 effectDistance{2, 2};

    mutable TextLayout layout;
    mutable bool layoutIsStale = true;
    mutable Vec2 laidOutRoom;
    mutable int tableVersion = -1;
    mutable int fontVersion = -1;
    mutable int layoutCount = 0;
};
