#include "tools/drive/Unfinished.h"

#include "engine/scene/SceneObject.h"
#include "engine/text/TextTable.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/DrawOrder.h"
#include "engine/widgets/InterfaceRoot.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/LayoutGrid.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"

#include <fmt/core.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <map>
#include <optional>
#include <regex>
#include <set>
#include <tuple>

namespace {

using Entry = DrawOrder::Entry;

bool IsSeen(const Entry& entry) {
    if (entry.alpha <= 0 || !entry.widget) {
        return false;
    }
    Rect shown = entry.widget->WorldRect().Intersection(InterfaceRoot::ScreenRect());
    if (entry.clip) {
        shown = shown.Intersection(*entry.clip);
    }
    return !shown.IsEmpty();
}

/// An id that a look-up missed and that the label shows, alone or within a longer text.
bool ShowsMissedId(const std::string& text, const std::vector<std::string>& missed) {
    return std::ranges::any_of(missed, [&](const std::string& id) {
        const bool isCamelCase = std::ranges::any_of(id.begin() + std::min<std::size_t>(1, id.size()), id.end(),
                                                     [](char letter) { return std::isupper(letter); });
        return text == id || (isCamelCase && text.find(id) != text.npos);
    });
}

/// Letters shrunk below this part of their size are too small to read with ease.
constexpr float kSmallestReadableShrink = 0.75f;

bool IsHardToRead(const Label& label) {
    const TextLayout& layout = label.Layout();
    return layout.fontSize < static_cast<float>(label.FontSize()) * kSmallestReadableShrink;
}

float DrawnScale(const Label& label) {
    return label.Layout().fontSize / static_cast<float>(std::max(label.FontSize(), 1));
}

/// Labels whose scales differ by less than this share of the larger one read as one size; one step below a size of
/// 14 is 7%.
constexpr float kUnevenScaleShare = 0.08f;

/// A field shows its hint until something is typed, and a field without one shows nothing.
bool IsFieldWithNothingTyped(const Label& label) {
    const SceneObject* field = label.Object()->Parent();
    const TextInput* input = field ? field->Get<TextInput>() : nullptr;
    return input && input->GetLabel() == &label && input->Value().empty();
}

/// What a player typed, which may read as he likes.
bool IsTyped(const Label& label) {
    const SceneObject* field = label.Object()->Parent();
    const TextInput* input = field ? field->Get<TextInput>() : nullptr;
    return input && input->GetLabel() == &label;
}

/// The size of the kit's heading, which a title has at least.
constexpr int kTitleFontSize = 28;

/// A heading, a title or a name, rather than a line of a list: an attachment's file name may read as it is there.
bool IsTitle(const Label& label) {
    const std::string_view name = label.Object()->Name();
    const bool isNamedSo =
        name.find("Title") != name.npos || name.find("Name") != name.npos || name.find("Heading") != name.npos;
    return isNamedSo || label.FontSize() >= kTitleFontSize;
}

std::string_view Trimmed(std::string_view text) {
    constexpr std::string_view kSpaces = " \t\n";
    const std::size_t first = text.find_first_not_of(kSpaces);
    if (first == text.npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(kSpaces) - first + 1);
}

/// Where each line of a layout starts in its text, in bytes: the glyphs keep the text's order, and a line's lie on
/// one baseline.
std::vector<std::size_t> LineStarts(const TextLayout& layout) {
    std::vector<std::size_t> starts;
    std::optional<float> baseline;
    for (const PlacedGlyph& glyph : layout.glyphs) {
        if (!baseline || std::abs(glyph.pen.y - *baseline) > layout.fontSize / 2) {
            starts.push_back(glyph.offset);
            baseline = glyph.pen.y;
        }
    }
    return starts;
}

/// Whether fitting the text broke it before a number that then stands alone on its line, as "Unlocks at level" over
/// a "4". A break that the text itself asks for is meant.
bool BreaksBeforeALoneNumber(const Label& label) {
    const TextLayout& layout = label.Layout();
    const std::string_view text = label.Text();
    const std::vector<std::size_t> starts = LineStarts(layout);
    for (std::size_t line = 1; line < starts.size(); ++line) {
        const std::size_t from = std::min(starts[line], text.size());
        const std::size_t to = line + 1 < starts.size() ? std::min(starts[line + 1], text.size()) : text.size();
        const std::string_view before = text.substr(0, from);
        const std::size_t last = before.find_last_not_of(" \t");
        const bool isWrapped = last != before.npos && before[last] != '\n';
        if (isWrapped && IsLoneNumber(Trimmed(StripMarkup(text.substr(from, to - from))))) {
            return true;
        }
    }
    return false;
}

void LookAtLabel(const Label& label, const std::vector<std::string>& missed, std::vector<Unfinished>& found) {
    const std::string path = label.Object()->Path();
    const std::string& text = label.Text();
    if (!label.TextId().empty() && !TextTable::Has(label.TextId())) {
        found.push_back({Unfinished::Kind::RawTextId, path, label.TextId()});
    } else if (text.empty() && !IsFieldWithNothingTyped(label)) {
        found.push_back({Unfinished::Kind::EmptyLabel, path, ""});
    } else if (ShowsMissedId(text, missed)) {
        found.push_back({Unfinished::Kind::RawTextId, path, text});
    } else if (HasPlaceholder(text)) {
        found.push_back({Unfinished::Kind::Placeholder, path, text});
    } else if (IsTitle(label) && !IsTyped(label) && IsIdOrFileName(Trimmed(label.VisibleText()))) {
        found.push_back({Unfinished::Kind::IdAsText, path, label.VisibleText()});
    } else if (label.Layout().isCut) {
        found.push_back({Unfinished::Kind::CutText, path, label.VisibleText()});
    } else if (BreaksBeforeALoneNumber(label)) {
        found.push_back({Unfinished::Kind::LoneNumber, path, label.VisibleText()});
    }
}

/// A list's sample entries are named Sample, Sample2 and so on, and lie in its grid.
const SceneObject* SampleEntryAround(const SceneObject& object) {
    static const std::regex kSampleName("Sample[0-9]*");
    for (const SceneObject* at = &object; at && at->Parent(); at = at->Parent()) {
        const SceneObject& parent = *at->Parent();
        const bool inAList = parent.Get<ChildLayout>() || parent.Name() == "Grid";
        if (inAList && std::regex_match(at->Name(), kSampleName)) {
            return at;
        }
    }
    return nullptr;
}

}  // namespace

std::string Unfinished::Describe() const {
    return fmt::format("{:<16}{}{}{}", EnumName(kind), path, detail.empty() ? "" : "  \"" + detail + '"',
                       other.empty() ? "" : "  by " + other);
}

bool IsDraft(std::string_view text) {
    static const std::regex kDraft(R"(\bTODO\b|Lorem|\?\?\?|New Text)");
    return std::regex_search(text.begin(), text.end(), kDraft);
}

bool HasPlaceholder(std::string_view text) {
    static const std::regex kUnfilled(R"(%[A-Za-z_][A-Za-z0-9_]*%|\{[0-9]+\})");
    return IsDraft(text) || std::regex_search(text.begin(), text.end(), kUnfilled);
}

bool IsIdOrFileName(std::string_view text) {
    static const std::regex kFileName(R"([A-Za-z0-9_.-]+\.(png|jpe?g|gif|webp|xml|json|txt|ogg|wav|mp3|mp4|ttf))",
                                      std::regex::icase);
    static const std::regex kPath(R"([A-Za-z][A-Za-z0-9_]*(/[A-Za-z][A-Za-z0-9_]*)+)");
    // Lower-case words joined without spaces, as a web address's or a video's id is; a date is all digits.
    static const std::regex kSlug(R"([a-z0-9]+([-_][a-z0-9]+)+)");
    static const std::regex kTwoLetters(R"([a-z]{2})");
    const auto matches = [&](const std::regex& pattern) { return std::regex_match(text.begin(), text.end(), pattern); };
    return matches(kFileName) || matches(kPath) ||
           (matches(kSlug) && std::regex_search(text.begin(), text.end(), kTwoLetters));
}

bool IsLoneNumber(std::string_view text) {
    static const std::regex kNumber(R"((\+|-|−|×|x)?[0-9]+([.,][0-9]+)*%?[.!:)]?)");
    return std::regex_match(text.begin(), text.end(), kNumber);
}

std::vector<Unfinished> FindUnfinished() {
    const std::vector<std::string> missed = TextTable::MissedIds();
    std::vector<Unfinished> found;
    const std::shared_ptr<const DrawOrder> order = DrawOrder::Current();
    std::set<const SceneObject*> samples;
    for (const Entry& entry : order->Entries()) {
        if (entry.isScrollBar || !IsSeen(entry)) {
            continue;
        }
        if (const SceneObject* sample = SampleEntryAround(*entry.object); sample && samples.insert(sample).second) {
            found.push_back({Unfinished::Kind::SampleEntry, sample->Path(), ""});
        }
        if (const auto* label = dynamic_cast<const Label*>(entry.widget)) {
            LookAtLabel(*label, missed, found);
        }
        if (const auto* sprite = dynamic_cast<const Sprite*>(entry.widget);
            sprite && !sprite->SpriteName().empty() && !Atlas::Has(sprite->SpriteName())) {
            found.push_back({Unfinished::Kind::MissingSprite, entry.object->Path(), sprite->SpriteName()});
        }
        // Only an object's first widget is drawn.
        if (const std::vector<Widget*> widgets = entry.object->GetAll<Widget>(); widgets.size() > 1) {
            found.push_back({Unfinished::Kind::HiddenWidget, entry.object->Path(), ""});
        }
        if (const Button* button = entry.object->Get<Button>();
            button && button->IsEnabled() && button->IsInteractable() && !button->IsBound()) {
            found.push_back({Unfinished::Kind::DeadButton, entry.object->Path(), ""});
        }
    }
    return found;
}

std::vector<Unfinished> FindShrunkTexts() {
    std::vector<Unfinished> found;
    const std::shared_ptr<const DrawOrder> order = DrawOrder::Current();
    for (const Entry& entry : order->Entries()) {
        const auto* label = dynamic_cast<const Label*>(entry.widget);
        if (!entry.isScrollBar && label && IsSeen(entry) && !label->Text().empty() && IsHardToRead(*label)) {
            found.push_back({Unfinished::Kind::ShrunkText, label->Object()->Path(), label->VisibleText()});
        }
    }
    return found;
}

std::string ShrunkLabel::Describe() const {
    return fmt::format("{:3.0f}% {}  \"{}\"", scale * 100, path, text);
}

float UnevenRow::SmallestScale() const {
    return std::ranges::min(labels, {}, &ShrunkLabel::scale).scale;
}

float UnevenRow::LargestScale() const {
    return std::ranges::max(labels, {}, &ShrunkLabel::scale).scale;
}

std::string UnevenRow::Describe() const {
    std::string line =
        fmt::format("{}/*/{}  {:.0f}%..{:.0f}%", path, labelPath, SmallestScale() * 100, LargestScale() * 100);
    for (const ShrunkLabel& label : labels) {
        line += fmt::format("  \"{}\" {:.0f}%", label.text, label.scale * 100);
    }
    return line;
}

std::vector<ShrunkLabel> ListShrunkLabels() {
    std::vector<ShrunkLabel> found;
    const std::shared_ptr<const DrawOrder> order = DrawOrder::Current();
    for (const Entry& entry : order->Entries()) {
        const auto* label = dynamic_cast<const Label*>(entry.widget);
        if (!entry.isScrollBar && label && IsSeen(entry) && !label->Text().empty() && DrawnScale(*label) < 1) {
            found.push_back({label->Object()->Path(), label->VisibleText(), DrawnScale(*label)});
        }
    }
    return found;
}

std::vector<UnevenRow> FindUnevenRows() {
    // A row is keyed by the object that lays out its entries, where its labels lie in each entry, and their size.
    using Key = std::tuple<const SceneObject*, std::string, int>;
    std::map<Key, UnevenRow> rows;
    std::vector<Key> keys;
    const std::shared_ptr<const DrawOrder> order = DrawOrder::Current();
    for (const Entry& entry : order->Entries()) {
        const auto* label = dynamic_cast<const Label*>(entry.widget);
        if (entry.isScrollBar || !label || !IsSeen(entry) || label->Text().empty()) {
            continue;
        }
        // Where the label lies in the entry that `at` is, if it is one: its name and how deep.
        std::string inside;
        for (const SceneObject* at = entry.object; at->Parent(); at = at->Parent()) {
            const SceneObject* parent = at->Parent();
            if (at != entry.object && parent->Get<ChildLayout>()) {
                const Key key{parent, inside, label->FontSize()};
                auto [row, isNew] = rows.try_emplace(key, UnevenRow{parent->Path(), inside, {}});
                if (isNew) {
                    keys.push_back(key);
                }
                row->second.labels.push_back({label->Object()->Path(), label->VisibleText(), DrawnScale(*label)});
                break;
            }
            // The objects between an entry and its label may be named after what the entry shows, as a shop's cell
            // is after its item.
            inside = inside.empty() ? at->Name() : "*/" + inside;
        }
    }
    std::vector<UnevenRow> uneven;
    for (const Key& key : keys) {
        UnevenRow& row = rows.at(key);
        if (row.labels.size() > 1 && row.SmallestScale() < row.LargestScale() * (1 - kUnevenScaleShare)) {
            uneven.push_back(std::move(row));
        }
    }
    return uneven;
}
