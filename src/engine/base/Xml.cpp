/*
 * Parses, reads, edits and prints XML through pugixml, behind handles that pair a shared document
 * with a raw node pointer. Parsing copies the text into the document, notes where its lines end,
 * parses it in place and then refuses a second root or deep nesting. Reads rely on pugixml's null
 * nodes, so an empty handle gives empty results, while edits first pass a check that throws.
 * Handles reached from one another share one document, and the last of them frees the tree.
 */
#include "engine/base/Xml.h"

#include "engine/base/Files.h"
#include "engine/base/Text.h"

#include <fmt/format.h>
#include <pugixml.hpp>

#include <algorithm>
#include <iterator>
#include <sstream>
#include <stdexcept>

namespace {

/// The code that reads documents is recursive, so this is what keeps it on the stack.
constexpr int kMaxDepth = 200;
// 67,108,864 bytes, measured before the text goes through ToValidUtf8. A text of exactly this size
// still passes.
constexpr std::size_t kMaxSize = std::size_t{64} << 20;
// The default options drop comments. Keeping them lets ToString write them out again, but it also
// means that every walk over children has to step past them. Text that is only whitespace is still
// dropped.
constexpr unsigned kParseOptions = pugi::parse_default | pugi::parse_comments;

pugi::xml_node Unwrap(void* node) {
    return pugi::xml_node(static_cast<pugi::xml_node_struct*>(node));
}

// pugixml silently ignores changes to a null node, so without this check an edit through an empty
// handle would just be lost.
pugi::xml_node UnwrapToWrite(void* node) {
    if (!node) {
        throw std::logic_error("An empty XML element was written to");
    }
    return Unwrap(node);
}

/// Most names differ in their first letter, so this does not measure them.
bool IsNamed(const char* actual, std::string_view name) {
    for (const char letter : name) {
        // The test for a zero keeps a name with a zero inside from matching the terminator, which
        // would send the pointer past the end of the string.
        if (letter == '\0' || *actual++ != letter) {
            return false;
        }
    }
    // The name may be only the beginning of the actual one: "ab" passes the loop against "abc" and
    // fails here on the "c".
    return *actual == '\0';
}

pugi::xml_attribute FindAttribute(pugi::xml_node node, std::string_view name) {
    // One call into the library is much faster than walking the attributes through it.
    fmt::memory_buffer terminated;
    terminated.append(name);
    terminated.push_back('\0');
    return node.attribute(terminated.data());
}

/// That node or the first of its later siblings that is an element.
pugi::xml_node ElementFrom(pugi::xml_node node) {
    while (node && node.type() != pugi::node_element) {
        node = node.next_sibling();
    }
    return node;
}

// Stops the traversal at the first node that lies too deep and remembers it for the error message.
// The root has depth 0, so 200 levels pass and a node on the 201st is refused; text and comments
// count as nodes too.
struct DepthCheck : pugi::xml_tree_walker {
    bool for_each(pugi::xml_node& node) override {
        reached = node;
        return depth() < kMaxDepth;
    }

    pugi::xml_node reached;
};

}  // namespace

struct XmlElement::Document {
    int LineAt(std::ptrdiff_t offset) const {
        if (offset < 0) {
            return 0;
        }
        return 1 + static_cast<int>(std::ranges::lower_bound(lineEnds, offset) - lineEnds.begin());
    }

    DataError ErrorAt(std::ptrdiff_t offset, std::string_view what) const {
        return DataError(fmt::format("{}:{}: {}", source, LineAt(offset), what));
    }

    /// A parsed tree lies in this text.
    std::string buffer;
    pugi::xml_document tree;
    std::string source = "XML";
    std::vector<std::ptrdiff_t> lineEnds;
};

XmlElement::XmlElement(std::shared_ptr<Document> document, void* node) : document(std::move(document)), node(node) {}

XmlElement XmlElement::Parse(std::string_view text, std::string_view source) {
    auto document = std::make_shared<Document>();
    document->source = source;
    if (text.size() > kMaxSize) {
        throw document->ErrorAt(0, "The document is too large");
    }
    // The line ends must be collected before parsing, which rewrites this buffer in place. Error
    // offsets refer to this converted text, not to the caller's.
    std::string& validText = document->buffer = ToValidUtf8(text);
    for (std::size_t end = validText.find('\n'); end != std::string::npos; end = validText.find('\n', end + 1)) {
        document->lineEnds.push_back(static_cast<std::ptrdiff_t>(end));
    }

    // Names and values in the tree point into the buffer from here on, so it must neither change
    // nor move while the document lives.
    const pugi::xml_parse_result result =
        document->tree.load_buffer_inplace(validText.data(), validText.size(), kParseOptions, pugi::encoding_utf8);
    if (!result) {
        throw document->ErrorAt(result.offset, result.description());
    }
    // pugixml itself reports a text without any element, but it accepts several at the top level.
    const pugi::xml_node root = document->tree.document_element();
    if (const pugi::xml_node second = ElementFrom(root.next_sibling())) {
        throw document->ErrorAt(second.offset_debug(), "More than one root element");
    }
    if (DepthCheck check; !document->tree.traverse(check)) {
        throw document->ErrorAt(check.reached.offset_debug(), "Elements are nested too deeply");
    }
    return {std::move(document), root.internal_object()};
}

// Only a DataError becomes an empty handle; other exceptions, such as running out of memory, still
// reach the caller.
XmlElement XmlElement::TryParse(std::string_view text) {
    try {
        return Parse(text);
    } catch (const DataError&) {
        return {};
    }
}

XmlElement XmlElement::Load(const std::filesystem::path& file) {
    const std::optional<std::string> text = Files::Read(file);
    if (!text) {
        throw DataError(file.string() + ": The file cannot be read");
    }
    // Messages name an asset relative to the folder above the assets: with assets in /game/Assets,
    // the file /game/Assets/ui/a.xml is reported as Assets/ui/a.xml. Other files keep the path as
    // given.
    const bool isAsset = file.string().starts_with(Files::AssetsFolder().string());
    return Parse(*text, (isAsset ? file.lexically_relative(Files::AssetsFolder().parent_path()) : file).string());
}

XmlElement XmlElement::Create(std::string_view name) {
    auto document = std::make_shared<Document>();
    const pugi::xml_node root = document->tree.append_child(std::string(name).c_str());
    return {std::move(document), root.internal_object()};
}

std::string_view XmlElement::Name() const {
    return Unwrap(node).name();
}

// Joins the pieces in document order, so "<a>x<b>y</b>z</a>" gives "xyz". Whitespace alone between
// two elements was dropped at parsing and does not separate their texts.
std::string XmlElement::InnerText() const {
    std::string text;
    for (const pugi::xml_node child : Unwrap(node).children()) {
        if (child.type() == pugi::node_element) {
            text += XmlElement(document, child.internal_object()).InnerText();
        } else if (child.type() != pugi::node_comment) {
            text += child.value();
        }
    }
    return text;
}

int XmlElement::Line() const {
    return node ? document->LineAt(Unwrap(node).offset_debug()) : 0;
}

std::string XmlElement::Location() const {
    return fmt::format("{}:{}", document ? document->source : "XML", Line());
}

bool XmlElement::HasAttribute(std::string_view name) const {
    return !FindAttribute(Unwrap(node), name).empty();
}

std::optional<std::string> XmlElement::Attribute(std::string_view name) const {
    return std::optional<std::string>(AttributeView(name));
}

std::optional<std::string_view> XmlElement::AttributeView(std::string_view name) const {
    const pugi::xml_attribute attribute = FindAttribute(Unwrap(node), name);
    return attribute ? std::optional<std::string_view>(attribute.value()) : std::nullopt;
}

// The fallback stands in only for a missing attribute; one that is present but empty gives an
// empty string.
std::string XmlElement::AttributeOr(std::string_view name, std::string_view fallback) const {
    return std::string(AttributeView(name).value_or(fallback));
}

std::vector<XmlAttribute> XmlElement::Attributes() const {
    const auto all = Unwrap(node).attributes();
    std::vector<XmlAttribute> attributes;
    attributes.reserve(static_cast<std::size_t>(std::distance(all.begin(), all.end())));
    for (const pugi::xml_attribute attribute : all) {
        attributes.push_back({attribute.name(), attribute.value()});
    }
    return attributes;
}

bool XmlElement::StartsWithElement() const {
    return Unwrap(node).first_child().type() == pugi::node_element;
}

// The parent of the root is pugixml's document node, which is no element, so the root answers with
// an empty handle.
XmlElement XmlElement::Parent() const {
    const pugi::xml_node parent = Unwrap(node).parent();
    return parent.type() == pugi::node_element ? XmlElement(document, parent.internal_object()) : XmlElement();
}

XmlElement XmlElement::FirstChild() const {
    return {document, ElementFrom(Unwrap(node).first_child()).internal_object()};
}

XmlElement XmlElement::Child(std::string_view name) const {
    for (auto child = ElementFrom(Unwrap(node).first_child()); child; child = ElementFrom(child.next_sibling())) {
        if (IsNamed(child.name(), name)) {
            return {document, child.internal_object()};
        }
    }
    return {};
}

std::vector<XmlElement> XmlElement::Children() const {
    std::vector<XmlElement> children;
    for (auto child = ElementFrom(Unwrap(node).first_child()); child; child = ElementFrom(child.next_sibling())) {
        children.push_back({document, child.internal_object()});
    }
    return children;
}

std::vector<XmlElement> XmlElement::Children(std::string_view name) const {
    std::vector<XmlElement> children;
    for (auto child = ElementFrom(Unwrap(node).first_child()); child; child = ElementFrom(child.next_sibling())) {
        if (IsNamed(child.name(), name)) {
            children.push_back({document, child.internal_object()});
        }
    }
    return children;
}

// Puts each child ahead of its own descendants: "<a><b><c/></b><d/></a>" gives b, c, d. It
// recurses once per level, which the depth limit bounds for parsed documents.
std::vector<XmlElement> XmlElement::Descendants() const {
    std::vector<XmlElement> descendants;
    for (const XmlElement& child : Children()) {
        descendants.push_back(child);
        std::ranges::move(child.Descendants(), std::back_inserter(descendants));
    }
    return descendants;
}

void XmlElement::SetName(std::string_view name) {
    UnwrapToWrite(node).set_name(std::string(name).c_str());
}

void XmlElement::SetAttribute(std::string_view name, std::string_view value) {
    pugi::xml_node element = UnwrapToWrite(node);
    pugi::xml_attribute attribute = FindAttribute(element, name);
    if (!attribute) {
        attribute = element.append_attribute(std::string(name).c_str());
    }
    attribute.set_value(std::string(value).c_str());
}

// A missing attribute is found as a null one, which pugixml declines to remove, so nothing
// changes.
void XmlElement::RemoveAttribute(std::string_view name) {
    UnwrapToWrite(node).remove_attribute(FindAttribute(Unwrap(node), name));
}

void XmlElement::SetInnerText(std::string_view text) {
    pugi::xml_node element = UnwrapToWrite(node);
    // Setting the text replaces just one text node, so the other children have to go first.
    // Handles to them are invalid afterwards.
    element.remove_children();
    element.text().set(std::string(text).c_str());
}

XmlElement XmlElement::AddChild(std::string_view name) {
    return {document, UnwrapToWrite(node).append_child(std::string(name).c_str()).internal_object()};
}

// An empty original adds nothing and gives an empty handle.
XmlElement XmlElement::AddCopy(const XmlElement& original) {
    return {document, UnwrapToWrite(node).append_copy(Unwrap(original.node)).internal_object()};
}

// Does nothing unless the child is a direct child of this element.
void XmlElement::RemoveChild(const XmlElement& child) {
    UnwrapToWrite(node).remove_child(Unwrap(child.node));
}

// The source name and line ends are not carried over, so the Location of a clone is "XML:0".
XmlElement XmlElement::Clone() const {
    auto copy = std::make_shared<Document>();
    const pugi::xml_node root = copy->tree.append_copy(Unwrap(node));
    return {std::move(copy), root.internal_object()};
}

std::string XmlElement::ToString(bool indented) const {
    std::ostringstream text;
    Unwrap(node).print(text, "\t", indented ? pugi::format_indent : pugi::format_raw, pugi::encoding_utf8);
    return std::move(text).str();
}
