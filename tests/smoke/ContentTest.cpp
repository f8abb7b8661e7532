#include <gtest/gtest.h>

#include <map>

#include "engine/base/Files.h"
#include "engine/base/Xml.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "engine/text/Font.h"
#include "engine/text/TextTable.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"

namespace {

std::string TextField(Component& component, std::string_view name) {
    std::vector<Fields::Field> declared;
    Fields fields(declared);
    component.DeclareFields(fields);
    return *static_cast<std::string*>(std::ranges::find(declared, name, &Fields::Field::name)->address);
}

/// An unknown class or field and an unresolved reference have by now been logged as failures.
void ExpectComplete(const std::string& path, const SceneObject* source) {
    ASSERT_TRUE(source) << path << " cannot be loaded";
    const auto expectKnown = [&](const Component* component, const char* kind, const std::string& name, auto isKnown) {
        EXPECT_TRUE(name.empty() || isKnown(name))
            << path << ": " << component->Object()->Path() << " names the missing " << kind << " \"" << name << '"';
    };
    for (Sprite* sprite : source->GetAllInChildren<Sprite>(Inactive::Include)) {
        expectKnown(sprite, "sprite", sprite->SpriteName(), Atlas::Has);
    }
    for (Label* label : source->GetAllInChildren<Label>(Inactive::Include)) {
        expectKnown(label, "text", label->TextId(), TextTable::Has);
        expectKnown(label, "font", TextField(*label, "font"), Font::Find);
    }
    for (TextInput* input : source->GetAllInChildren<TextInput>(Inactive::Include)) {
        expectKnown(input, "text", TextField(*input, "hint"), TextTable::Has);
    }
}

/// Two features may both define a name, but only alike: otherwise one of them would silently lose.
void ExpectNoClashes(const Files::Path& folder, std::string_view key) {
    std::map<std::string, XmlElement> seen;
    for (const Files::Path& file : Files::List(folder, ".xml")) {
        for (const XmlElement& entry : XmlElement::Load(file).Children()) {
            const XmlElement& first = seen.try_emplace(entry.AttributeOr(key), entry).first->second;
            EXPECT_TRUE(first == entry || first.ToString() == entry.ToString())
                << entry.Location() << ": \"" << entry.AttributeOr(key) << "\" differs from " << first.Location();
        }
    }
}

TEST(Content, EveryTemplateAndSceneIsComplete) {
    for (const std::string& path : Templates::AllPaths()) {
        ExpectComplete(path, Templates::Load(path));
    }
    for (const std::string& name : Templates::AllSceneNames()) {
        ExpectComplete(name, Templates::LoadScene(name));
    }
    for (const std::string& dangling : Templates::DanglingPaths()) {
        ADD_FAILURE() << dangling << " names no template";
    }
}

TEST(Content, EverySpriteCanBeRead) {
    for (const std::string& name : Atlas::NamesStartingWith("")) {
        EXPECT_TRUE(Atlas::Has(name)) << name;
    }
    ExpectNoClashes(Files::AssetsFolder() / "sprites", "name");
}

TEST(Content, NoTextIsWordedTwoWays) {
    for (const std::string& language : TextTable::Languages()) {
        ExpectNoClashes(Files::AssetsFolder() / "text" / language, "id");
    }
}

}  // namespace
