/*
 * Reads sprite descriptions from XML into SpriteArt values and answers questions about sprites by
 * name. A shared SpriteBook first indexes just the names in each file. The first lookup of a name
 * then loads its element, reads it through an AttributeReader and keeps the result, so that later
 * lookups cost only a map search. Bad data is thrown as a DataError, which the book logs, and the
 * sprite then counts as unknown. The Atlas functions all go through this one book.
 */
#include "engine/widgets/Atlas.h"

#include "engine/base/Files.h"
#include "engine/base/Log.h"
#include "engine/base/PerRun.h"
#include "engine/base/Text.h"
#include "engine/base/Xml.h"
#include "engine/render/Image.h"
#include "engine/templates/Fields.h"
#include "engine/text/TextLayout.h"
#include "engine/widgets/SpriteArt.h"

#include <algorithm>
#include <limits>
#include <map>

namespace {

// In shares of the sprite's size: an emoji on a shape, and one in its corner.
constexpr float kEmblemSize = 0.62f;
constexpr float kBadgeSize = 0.5f;
// Half of kBadgeSize: a sprite of 100 by 100 gets a badge of 50 by 50, moved by (25, -25).
constexpr float kBadgeOffset = 0.25f;

// Inside SpriteBook the throw ends in Make, so a refusal costs that sprite and those made from it,
// not the whole file.
[[noreturn]] void Refuse(const XmlElement& element, std::string_view problem) {
    throw DataError(fmt::format("{}: {}", element.Location(), problem));
}

/// Reads an element's attributes, and refuses those that nobody asked for.
class AttributeReader {
public:
    // Works on a copy of the attributes and strikes out each one that is read; what remains at
    // Finish is unknown. The element is held by reference and must outlive the reader.
    explicit AttributeReader(const XmlElement& element) : element(element), unread(element.Attributes()) {}

    // An absent attribute returns false and leaves the value alone, which is how defaults and
    // values inherited from another sprite survive. A value that does not parse throws.
    template <class T>
    bool Read(std::string_view name, T& value) {
        const auto found = std::ranges::find(unread, name, &XmlAttribute::name);
        if (found == unread.end()) {
            return false;
        }
        if (!ParseField(found->value, value)) {
            Refuse(element, fmt::format("bad {} \"{}\"", name, found->value));
        }
        unread.erase(found);
        return true;
    }

    // Parses into a temporary, so that an absent attribute keeps what the optional already holds
    // instead of emptying it.
    template <class T>
    void Read(std::string_view name, std::optional<T>& maybe) {
        if (T value{}; Read(name, value)) {
            maybe = value;
        }
    }

    // Call it after the last Read, or attributes that are still to be read are refused as unknown.
    void Finish() const {
        if (!unread.empty()) {
            Refuse(element, "unknown attribute " + unread.front().name);
        }
    }

private:
    const XmlElement& element;
    std::vector<XmlAttribute> unread;
};

SpriteLayer EmojiLayer(std::string_view emoji) {
    SpriteLayer layer;
    layer.form = SpriteLayer::Form::Emoji;
    layer.text = emoji;
    return layer;
}

void RequireEmoji(const XmlElement& element, const std::string& text) {
    if (!IsEmoji(text)) {
        Refuse(element, fmt::format("\"{}\" is not one emoji of the installed font", text));
    }
}

/// The sprite files. A sprite is read when it is first asked for, from its file read again then: a parsed file is
/// many times the size of its text, and a start without a screen asks for few of them.
class SpriteBook {
public:
    // A file gets its index only once it has loaded and been indexed. If the first of three files
    // fails, the second gets index 0 and the third 1, so the indexes in fileOf always match the
    // list.
    SpriteBook() {
        for (const Files::Path& file : Files::List(Files::AssetsFolder() / "sprites", ".xml")) {
            try {
                Index(XmlElement::Load(file), files.size());
                files.push_back(file);
            } catch (const DataError& error) {
                Log::Failure("{}", error.what());
            }
        }
    }

    const std::vector<std::string>& Names() const { return names; }

    // Failures are kept as well, so a broken sprite is logged once. The pointer stays good for the
    // life of the book, because std::map does not move its nodes and none is erased; AtlasPages
    // relies on that when it uses the address as a key.
    const SpriteArt* Find(std::string_view name) {
        auto found = arts.find(name);
        if (found == arts.end()) {
            // Entered as missing first, so that sprites made from each other end in an error.
            found = arts.emplace(name, std::nullopt).first;
            // Make may come back here for a base sprite, and the iterator survives those
            // insertions. If A is from B and B from A, the inner search for A finds the empty
            // entry, B is refused, and then A is refused too.
            found->second = Make(name);
        }
        return found->second ? &*found->second : nullptr;
    }

private:
    // The first element with a name wins, across files as well as within one. Element also takes
    // the first match, so both agree.
    void Index(const XmlElement& root, std::size_t file) {
        for (const XmlElement& element : root.Children()) {
            const std::string name = element.AttributeOr("name");
            if (fileOf.try_emplace(name, file).second) {
                names.push_back(name);
            }
        }
    }

    /// The first element of that name in the file, which is kept open until another is needed.
    XmlElement Element(std::string_view name, std::size_t file) {
        // The index is set only after a successful load: if loading throws, the index still
        // belongs to the file that is open.
        if (openFile != file) {
            open = XmlElement::Load(files[file]);
            openFile = file;
        }
        const std::vector<XmlElement> children = open.Children();
        const auto found =
            std::ranges::find(children, name, [](const XmlElement& child) { return child.AttributeOr("name"); });
        return found != children.end() ? *found : XmlElement();
    }

    // A name in the files goes before an emoji of the same name. If its element is bad, the result
    // is empty and the emoji is not tried instead.
    std::optional<SpriteArt> Make(std::string_view name) {
        if (const auto file = fileOf.find(name); file != fileOf.end()) {
            try {
                // Null only if the file has changed since it was indexed.
                const XmlElement element = Element(name, file->second);
                return element ? std::optional(Read(element)) : std::nullopt;
            } catch (const DataError& error) {
                Log::Failure("{}", error.what());
                return std::nullopt;
            }
        }
        if (!IsEmoji(name)) {
            return std::nullopt;
        }
        SpriteArt art;
        art.layers.push_back(EmojiLayer(name));
        return art;
    }

    // The layers end up in this order: those of the base sprite, the emoji, the child elements,
    // the badge.
    SpriteArt Read(const XmlElement& element) {
        AttributeReader attributes(element);
        SpriteArt art;
        std::string text;
        // Read only to strike it out, since Finish would otherwise refuse it.
        attributes.Read("name", text);
        // Must come before the other attributes, because the copy replaces the whole art. The base
        // itself is not changed.
        if (attributes.Read("from", text)) {
            const SpriteArt* base = Find(text);
            if (!base) {
                Refuse(element, "unknown sprite " + text);
            }
            art = *base;
        }
        attributes.Read("size", art.size);
        attributes.Read("slice", art.slice);
        attributes.Read("repeats", art.repeats);
        attributes.Read("overhang", art.overhang);
        attributes.Read("color", art.color);
        if (attributes.Read("emoji", text)) {
            RequireEmoji(element, text);
            SpriteLayer picture = EmojiLayer(text);
            // Only inherited layers count here, as the children are read later. Without any, the
            // emoji is the picture itself and takes the sprite's colour; on top of some it is an
            // emblem, 62 wide on a sprite 100 wide.
            if (art.layers.empty()) {
                picture.fill = art.color;
            } else {
                picture.size = art.size * kEmblemSize;
            }
            art.layers.push_back(picture);
        }
        for (const XmlElement& child : element.Children()) {
            art.layers.push_back(SpriteLayer::Read(child));
        }
        // Added after the children, so that it is the last layer, and measured from the final
        // size.
        if (attributes.Read("badge", text)) {
            RequireEmoji(element, text);
            SpriteLayer& badge = art.layers.emplace_back(EmojiLayer(text));
            badge.size = art.size * kBadgeSize;
            badge.at = art.size * Vec2(kBadgeOffset, -kBadgeOffset);
        }
        attributes.Finish();
        // Tested at the end, so that an inherited size counts too.
        if (art.size.x <= 0 || art.size.y <= 0) {
            Refuse(element, "a sprite needs a size");
        }
        return art;
    }

    std::vector<std::string> names;
    std::vector<Files::Path> files;
    // The index in `files` for each name. std::less<> allows a search by string_view without
    // building a string.
    std::map<std::string, std::size_t, std::less<>> fileOf;
    XmlElement open;
    // Starts at a value that no file has, so that the first request loads one.
    std::size_t openFile = std::numeric_limits<std::size_t>::max();
    // An empty value means that the name gives no sprite, or that it is being made right now.
    std::map<std::string, std::optional<SpriteArt>, std::less<>> arts;
};

}  // namespace

// The element's name chooses the form. Every form accepts the same attributes, and only an emoji's
// text is checked.
SpriteLayer SpriteLayer::Read(const XmlElement& element) {
    const std::optional<Form> form = ParseEnum<Form>(element.Name(), true);
    if (!form) {
        Refuse(element, fmt::format("unknown layer <{}>", element.Name()));
    }
    SpriteLayer layer;
    layer.form = *form;
    AttributeReader attributes(element);
    attributes.Read("at", layer.at);
    attributes.Read("size", layer.size);
    attributes.Read("inset", layer.inset);
    attributes.Read("radius", layer.radius);
    attributes.Read("spikes", layer.spikes);
    attributes.Read("waist", layer.waist);
    attributes.Read("text", layer.text);
    attributes.Read("grow", layer.grow);
    attributes.Read("stroke", layer.stroke);
    attributes.Read("blur", layer.blur);
    attributes.Read("cut", layer.cut);
    attributes.Read("fill", layer.fill);
    attributes.Read("alpha", layer.alpha);
    attributes.Read("shade", layer.shade);
    std::string points;
    attributes.Read("points", points);
    attributes.Finish();

    for (const std::string& point : SplitWords(points, ",")) {
        if (!ParseField(point, layer.points.emplace_back())) {
            Refuse(element, "bad point " + point);
        }
    }
    if (layer.form == Form::Emoji) {
        RequireEmoji(element, layer.text);
    }
    return layer;
}

const SpriteArt* SpriteArt::Find(std::string_view name) {
    return name.empty() ? nullptr : PerRun<SpriteBook>().Find(name);
}

namespace Atlas {

// Makes the sprite if need be, so a name that is listed but whose element is bad gives false.
bool Has(std::string_view name) {
    return SpriteArt::Find(name) != nullptr;
}

Vec2 SizeOf(std::string_view name) {
    const SpriteArt* art = SpriteArt::Find(name);
    return art ? art->size : Vec2();
}

// Filters a copy of the index without reading any sprite: a listed name may still turn out to be
// bad, and emojis are listed only if a file names them.
std::vector<std::string> NamesStartingWith(std::string_view prefix) {
    std::vector<std::string> names = PerRun<SpriteBook>().Names();
    std::erase_if(names, [prefix](const std::string& name) { return !name.starts_with(prefix); });
    return names;
}

Image Draw(std::string_view name, int pixels) {
    const SpriteArt* art = SpriteArt::Find(name);
    if (!art) {
        return {};
    }
    const Rect painted = art->PaintedRect();
    // Measured by the painted area, not by the sprite's size: an area of 200 by 50 at 100 pixels
    // is painted at scale 0.5.
    return art->Paint(static_cast<float>(pixels) / std::max(painted.width, painted.height));
}

}  // namespace Atlas
