/*
 * Turns a text, literal or from the text table, into laid-out letters and paints them with an
 * optional effect. Setters only mark the layout stale; the next reader of a size, a rectangle or
 * the letters goes through `Layout()`, which rebuilds the cached layout when the text, the room or
 * the fonts have changed. That is why const readers write to mutable fields. A label that grows
 * also reports a new size at once, and then takes that size from the same layout.
 */
#include "engine/widgets/Label.h"

#include "engine/templates/Fields.h"
#include "engine/text/Font.h"
#include "engine/text/TextTable.h"
#include "engine/widgets/SpriteArt.h"
#include "engine/widgets/WidgetPainter.h"

#include <algorithm>

namespace {

/// A shrinking label never becomes too small to read.
constexpr float kSmallestFontSize = 10;

bool Grows(LabelOverflow overflow) {
    return overflow == LabelOverflow::GrowHeight || overflow == LabelOverflow::GrowFreely;
}

}  // namespace

void Label::DeclareFields(Fields& fields) {
    Widget::DeclareFields(fields);
    fields.Add("text", textId);
    fields.Add("literal", text);
    fields.Add("sample", sample);
    fields.Add("font", fontName);
    fields.Add("fontSize", fontSize);
    fields.Add("maxLines", maxLines);
    fields.Add("maxWidth", maxWidth);
    fields.Add("align", alignment);
    fields.Add("verticalAlign", verticalAlignment);
    fields.Add("overflow", overflow);
    fields.Add("smallestShare", smallestShare);
    fields.Add("markup", markup);
    fields.Add("plain", plain);
    fields.Add("effect", effect);
    fields.Add("effectColor", effectColor);
    fields.Add("effectDistance", effectDistance);
}

const std::string& Label::Text() const {
    // A text set by code has no id, so a new table version never overwrites it.
    if (!textId.empty() && tableVersion != TextTable::Version()) {
        tableVersion = TextTable::Version();
        text = TextTable::Unescape(TextTable::Get(textId));
        layoutIsStale = true;
    }
    return text;
}

void Label::SetText(std::string value) {
    Show(std::move(value), true);
}

void Label::SetPlainText(std::string value) {
    Show(std::move(value), true);
}

void Label::SetMarkedText(std::string value) {
    Show(std::move(value), false);
}

void Label::SetTextId(std::string id) {
    // An empty id always goes through, since it must also clear a text that code has set. The same
    // id again costs nothing.
    if (id.empty() || id != textId) {
        // This comes before the id is stored, because `Show()` clears the id. It also turns
        // `plain` off, so that mark-up in the table's text counts.
        Show("", false);
        textId = std::move(id);
        // The table's version does not move with the id, so the remembered one is reset to make
        // `Text()` fetch again.
        tableVersion = -1;
        Changed();
    }
}

std::string Label::VisibleText() const {
    std::string visible = markup && !plain ? StripMarkup(Text()) : Text();
    // A soft hyphen only shows where it breaks a word, and is not read.
    constexpr std::string_view kSoftHyphen = "\u00AD";
    // The search goes on from the same index, as erasing moves the rest of the text there.
    for (std::size_t at = visible.find(kSoftHyphen); at != std::string::npos; at = visible.find(kSoftHyphen, at)) {
        visible.erase(at, kSoftHyphen.size());
    }
    // A no-break space, which keeps a number on the line of its words, reads as any other space.
    constexpr std::string_view kNoBreakSpace = "\u00A0";
    for (std::size_t at = visible.find(kNoBreakSpace); at != std::string::npos; at = visible.find(kNoBreakSpace, at)) {
        visible.replace(at, kNoBreakSpace.size(), " ");
    }
    return visible;
}

Font& Label::GetFont() const {
    Font* font = Font::Find(fontName);
    return font ? *font : Font::Default();
}

void Label::SetFont(const Font& font) {
    fontName = font.Name();
    Changed();
}

void Label::SetFontSize(int value) {
    if (std::exchange(fontSize, value) != value) {
        Changed();
    }
}

void Label::SetAlignment(TextAlignment value) {
    alignment = value;
    Changed();
}

void Label::SetOverflow(LabelOverflow value) {
    overflow = value;
    Changed();
}

void Label::SetMaxLines(int value) {
    maxLines = value;
    Changed();
}

Color Label::EffectColor() const {
    constexpr float kShade = -0.42f;
    if (effectColor) {
        return *effectColor;
    }
    const Sprite* backing = Object()->GetInParents<Sprite>();
    const SpriteArt* art = backing ? SpriteArt::Find(backing->SpriteName()) : nullptr;
    if (!art) {
        return Shaded(Color::Gray(), kShade);
    }
    // Alpha is forced to 1, so a see-through sprite still gives an opaque effect colour.
    return Shaded((art->color.value_or(Color::White()) * backing->GetColor()).WithAlpha(1), kShade);
}

Rect Label::PrintedRect() const {
    const Rect rect = LocalRect();
    const Vec2 printed = PrintedSize();
    // Twice the share of the spare room that lies left of and below the text. With 60 units to
    // spare in height, `Top` (0) gives 2 and lifts the text by 60, `Center` by 30 and `Bottom` by
    // 0.
    const Vec2 share(static_cast<int>(alignment), 2 - static_cast<int>(verticalAlignment));
    const Vec2 min = rect.Min() + (rect.Size() - printed) * share / 2.0f;
    return Rect::FromMinMax(min, min + printed);
}

// Lays out afresh with no room limit, one line and no shrinking, and leaves the cached layout
// alone.
float Label::NaturalWidth() const {
    TextFormat format = Format();
    format.room = {};
    format.maxLines = 1;
    format.smallestFontSize.reset();
    return TextLayout::Make(Text(), format).size.x;
}

const TextLayout& Label::Layout() const {
    // `Text()` has to run before the test below, because it may mark the layout stale.
    const std::string& shown = Text();
    if (layoutIsStale || laidOutRoom != GivenSize() || fontVersion != Font::Version()) {
        layout = TextLayout::Make(shown, Format());
        layoutIsStale = false;
        laidOutRoom = GivenSize();
        fontVersion = Font::Version();
        ++layoutCount;
    }
    return layout;
}

void Label::Paint(WidgetPainter& painter) {
    const TextLayout& letters = Layout();
    const Rect rect = PrintedRect();
    const Vec2 topLeft(rect.x, rect.Max().y);
    if (effect == LabelEffect::Shadow) {
        // Y is up, so a distance of (2, 2) puts the shadow 2 to the right and 2 down.
        painter.PaintTextBacking(letters, topLeft + effectDistance * Vec2(1, -1), EffectColor(), 0);
    } else if (effect != LabelEffect::None) {
        // Dropped a little, which makes the letters stand out like stickers.
        constexpr float kDrop = 0.3f;
        const float width = std::max(effectDistance.x, effectDistance.y);
        painter.PaintTextBacking(letters, topLeft - Vec2(0, width * kDrop), EffectColor(), width);
    }
    painter.PaintText(letters, topLeft, GetColor().WithAlpha(1));
}

Vec2 Label::FitToContent(Vec2 given) const {
    if (!Grows(overflow)) {
        return given;
    }
    return {overflow == LabelOverflow::GrowFreely ? PrintedSize().x : given.x, PrintedSize().y};
}

void Label::Show(std::string value, bool asPlain) {
    // The id goes even when the text stays the same, or the next table version would replace what
    // code has set.
    textId.clear();
    if (value != text || asPlain != plain) {
        text = std::move(value);
        plain = asPlain;
        Changed();
    }
}

void Label::Changed() {
    // Marked before `Resized()`, so that whoever asks for the size from there gets the new text's.
    layoutIsStale = true;
    if (Grows(overflow)) {
        Resized();
    }
}

TextFormat Label::Format() const {
    TextFormat format;
    format.font = &GetFont();
    format.fontSize = static_cast<float>(fontSize);
    format.maxLines = maxLines;
    format.markup = markup && !plain;
    format.alignment = alignment;
    // At least 1 by 1, because a side of 0 means no limit here, as it does for a growing label
    // below.
    format.room = glm::max(GivenSize(), Vec2(1));
    if (Grows(overflow)) {
        format.room = {overflow == LabelOverflow::GrowFreely ? maxWidth : format.room.x, 0};
    } else if (overflow == LabelOverflow::Shrink) {
        // Size 24 with a share of 0.4 gives 9.6, rounded up to 10; with 0.9 it gives 21.6, so the
        // letters stop at 22.
        format.smallestFontSize = std::max(kSmallestFontSize, std::ceil(format.fontSize * smallestShare));
    }
    return format;
}
