#include <gtest/gtest.h>

#include <algorithm>
#include <iterator>
#include <map>
#include <regex>
#include <set>
#include <sstream>

#include <fmt/format.h>

#include "engine/base/Files.h"
#include "engine/base/Xml.h"
#include "engine/render/Screen.h"
#include "engine/scene/FrameLoop.h"
#include "engine/templates/Fields.h"
#include "engine/templates/Template.h"
#include "engine/text/Font.h"
#include "engine/text/TextLayout.h"
#include "engine/text/TextTable.h"
#include "engine/widgets/Atlas.h"
#include "engine/widgets/Button.h"
#include "engine/widgets/Label.h"
#include "engine/widgets/Sprite.h"
#include "engine/widgets/TextInput.h"
#include "engine/widgets/Widget.h"
#include "tools/drive/Gallery.h"
#include "tools/drive/Unfinished.h"
#include "tools/drive/WindowSizes.h"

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
        expectKnown(sprite, "sample sprite", sprite->Sample(), Atlas::Has);
    }
    for (Label* label : source->GetAllInChildren<Label>(Inactive::Include)) {
        expectKnown(label, "text", label->TextId(), TextTable::Has);
        expectKnown(label, "font", TextField(*label, "font"), Font::Find);
        EXPECT_FALSE(HasPlaceholder(label->Sample()))
            << path << ": " << label->Object()->Path() << " has the unfinished sample \"" << label->Sample() << '"';
    }
    for (TextInput* input : source->GetAllInChildren<TextInput>(Inactive::Include)) {
        expectKnown(input, "text", TextField(*input, "hint"), TextTable::Has);
    }
    // Only an object's first widget is drawn: a sprite wanted beside another widget goes on a child of its own.
    for (Widget* widget : source->GetAllInChildren<Widget>(Inactive::Include)) {
        EXPECT_EQ(widget->Object()->Get<Widget>(), widget)
            << path << ": " << widget->Object()->Path() << " has a second widget, which is never drawn";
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

/// The templates that others are made from.
std::set<std::string> Pieces() {
    std::set<std::string> pieces;
    const auto gather = [&](const auto& self, const XmlElement& element) -> void {
        if (const std::string from = element.AttributeOr("from"); !from.empty()) {
            pieces.insert(from);
        }
        for (const XmlElement& child : element.Children()) {
            self(self, child);
        }
    };
    for (const Files::Path& file : Files::List(Files::AssetsFolder() / "templates", ".xml")) {
        gather(gather, XmlElement::Load(file));
    }
    return pieces;
}

/// A piece is laid out where a template made from it puts it, and judged there, as the kit and its samples are; a
/// HUD button, one file in a folder of UI/Hud/, in the HUD's frame, which lines it up with the others.
bool IsLaidOutElsewhere(const std::set<std::string>& pieces, const std::string& path) {
    constexpr std::string_view kHud = "UI/Hud/";
    const bool isHudButton = path.starts_with(kHud) && path.find('/', kHud.size()) != std::string::npos;
    return pieces.contains(path) || path.starts_with("UI/Kit/") || path.starts_with("UI/Samples/") || isHudButton;
}

/// Each menu as the gallery draws it, with its samples, at each size: nothing in it covers a button or a text, cuts
/// one off or hides a reward, and no list in it is empty without saying why.
void ExpectLaidOutWell() {
    const std::set<std::string> pieces = Pieces();
    std::vector<std::string> menus;
    std::ranges::copy_if(Templates::AllPaths(), std::back_inserter(menus), [&](const std::string& path) {
        return !IsLaidOutElsewhere(pieces, path) && IsDrawnAsMenu(path);
    });
    for (const auto& [width, height] : kWindowSizes) {
        Screen::SetSize(width, height);
        for (const std::string& path : menus) {
            StageMenu(path);
            for (const Unfinished& found : FindLayoutFaults()) {
                ADD_FAILURE() << path << " at " << width << 'x' << height << ": " << found.Describe();
            }
            ClearStage();
        }
    }
    FrameLoop::Shutdown();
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
    ExpectLaidOutWell();
}

/// A word that a list or a card shows, in the label that shows it: a player's or a club's name as a player may have
/// written it, or one of our own texts in a language.
struct ListWord {
    const char* piece;
    const char* label;
    const char* language;
    const char* nameOrTextId;
    bool isName = false;
};

/// Longer than any neighbour's or his club's name, as a player may write his own.
constexpr const char* kVeryLongName = "Maximiliana Featherstonehaugh";
constexpr const char* kVeryLongLastName = "Featherstonehaugh-Brackenbury";
constexpr const char* kVeryLongClub = "The Grand Pellbrook Supper Club";

bool IsWrittenLong(std::string_view name) {
    return name == kVeryLongName || name == kVeryLongLastName || name == kVeryLongClub;
}

/// The longest of them, in both languages. A name keeps within a step or two of its size beside the short ones, and
/// the town's neighbours' names are whole: only one longer than theirs ends in an ellipsis. Our own words are written
/// to fit whole at their size.
TEST(Content, NamesAndWordsInListsAndCardsReadAtTheirSize) {
    constexpr float kNameShare = 0.9f;
    const ListWord words[] = {
        {"UI/Market/FriendCard", "Name", "English", "Anselm Brackenbury", true},
        {"UI/Market/FriendCard", "Name", "English", kVeryLongName, true},
        {"UI/Market/DefaultFriendEntry", "Name", "English", kVeryLongName, true},
        {"UI/Guild/MemberRow", "Name", "English", "Ingrid Pennywhistle", true},
        {"UI/Guild/MemberRow", "Name", "Spanish", kVeryLongName, true},
        {"UI/Guild/EventMemberRow", "Name", "English", "Ingrid Pennywhistle", true},
        {"UI/Guild/EventMemberRow", "Name", "English", kVeryLongName, true},
        {"UI/Guild/EventClubRow", "Name", "English", "The Harvest Table", true},
        {"UI/Guild/EventClubRow", "Name", "English", kVeryLongClub, true},
        {"UI/Guild/TopClubEntry", "Name", "English", kVeryLongClub, true},
        {"UI/Guild/GuildEntry", "Name", "Spanish", kVeryLongClub, true},
        {"UI/Guild/HallOfFameEntry", "Name", "English", kVeryLongClub, true},
        {"UI/Social/Bookmarks/Entry", "FirstName", "English", "Maximiliana", true},
        {"UI/Social/Bookmarks/Entry", "LastName", "English", "Pennywhistle", true},
        {"UI/Social/Bookmarks/Entry", "LastName", "English", kVeryLongLastName, true},
        {"UI/Bingo/LeaderboardEntry", "Name", "Spanish", "Ingrid Pennywhistle", true},
        {"UI/Bingo/LeaderboardEntry", "Name", "Spanish", kVeryLongName, true},
        {"UI/ChefChallenge/LeaderboardEntry", "Name", "English", "Ingrid Pennywhistle", true},
        {"UI/ChefChallenge/LeaderboardEntry", "Name", "English", kVeryLongName, true},
        {"UI/Community/ScoreEntry", "Name", "English", "Anselm Brackenbury", true},
        {"UI/Community/ScoreEntry", "Name", "English", kVeryLongName, true},
        {"UI/Shop/Cell", "Name", "Spanish", "Scarecrow"},
        {"UI/Shop/Cell", "Name", "Spanish", "BurgerGrill"},
        {"UI/Shop/Cell", "NewLabel", "Spanish", "ShopNew"},
        {"UI/PrizeTent/MysteryBoxEntry", "New", "Spanish", "ShopNew"},
        {"UI/Store/ProductEntry", "Name", "Spanish", "StoreCoinsPouch"},
        {"UI/Store/ProductEntry", "Name", "English", "StoreGemsHandful"},
        {"UI/SocialCollectible/SelectedHelperEntry", "Name", "Spanish", "SocialProductLaughter"},
        {"UI/SocialCollectible/SelectedHelperEntry", "Name", "Spanish", "SocialProductHelpingHand"},
        {"UI/Quest/OfferCard", "Look", "Spanish", "QuestSeeOffer"},
        {"UI/LevelUp/UnlockEntry", "Label", "Spanish", "BurgerGrill"},
        {"UI/LevelUp/UnlockEntry", "Label", "Spanish", "PancakeGriddle"},
        {"UI/Rewards/RewardEntry", "Label", "Spanish", "PowerTool"},
        {"UI/Rewards/RewardEntry", "Label", "English", "Strawberries"},
        {"UI/Shop/TileCell", "Name", "Spanish", "BallroomMarble"},
    };
    Screen::SetSize(1280, 720);
    for (const ListWord& word : words) {
        TextTable::SetLanguage(word.language);
        SceneObject& shown = StageMenu(word.piece);
        SceneObject* object = shown.FindDescendant(word.label);
        Label* label = object ? object->GetInChildren<Label>(Inactive::Include) : nullptr;
        ASSERT_TRUE(label) << word.piece << " has no label at " << word.label;
        word.isName ? label->SetPlainText(word.nameOrTextId) : label->SetTextId(word.nameOrTextId);
        const TextLayout& layout = label->Layout();
        const float scale = layout.fontSize / static_cast<float>(label->FontSize());
        const std::string seen = fmt::format("{} {}: \"{}\" in {} at {:.0f}%", word.piece, word.label,
                                             label->VisibleText(), word.language, scale * 100);
        if (word.isName) {
            EXPECT_GE(scale, kNameShare) << seen;
            EXPECT_TRUE(!layout.isCut || IsWrittenLong(word.nameOrTextId)) << seen;
        } else {
            EXPECT_EQ(scale, 1) << seen;
            EXPECT_FALSE(layout.isCut) << seen;
        }
        ClearStage();
    }
    TextTable::SetLanguage("English");
    FrameLoop::Shutdown();
}

/// Whether a player can tap it as it is written: shown, not greyed, and not one of the samples that a list holds
/// until its menu fills it.
bool IsTappableAsWritten(const Button& button) {
    for (const SceneObject* object = button.Object(); object; object = object->Parent()) {
        if (!object->IsActiveSelf() || object->Name().starts_with("Sample")) {
            return false;
        }
    }
    return button.IsInteractable();
}

/// A piece's buttons are given their taps by the templates made from it, which are judged instead; so are those of the
/// kit and its samples.
TEST(Content, EveryButtonIsBoundToSomething) {
    const std::set<std::string> pieces = Pieces();
    for (const std::string& path : Templates::AllPaths()) {
        const bool isPiece = pieces.contains(path) || path.starts_with("UI/Kit/") || path.starts_with("UI/Samples/");
        const SceneObject* source = isPiece ? nullptr : Templates::Load(path);
        for (const Button* button : source ? source->GetAllInChildren<Button>() : std::vector<Button*>()) {
            EXPECT_TRUE(button->IsBound() || !IsTappableAsWritten(*button))
                << path << ": a tap on " << button->Object()->Path() << " reaches nothing";
        }
    }
}

TEST(Content, EverySpriteCanBeRead) {
    for (const std::string& name : Atlas::NamesStartingWith("")) {
        EXPECT_TRUE(Atlas::Has(name)) << name;
    }
    ExpectNoClashes(Files::AssetsFolder() / "sprites", "name");
}

/// Another language falls back on English, so a text that only it has would show as its id in English.
TEST(Content, EveryTextIsWrittenInEnglishAndFinished) {
    std::map<std::string, std::vector<XmlElement>> texts;
    for (const std::string& language : TextTable::Languages()) {
        for (const Files::Path& file : Files::List(Files::AssetsFolder() / "text" / language, ".xml")) {
            for (const XmlElement& text : XmlElement::Load(file).Children("text")) {
                EXPECT_FALSE(IsDraft(text.InnerText())) << text.Location() << " is a draft";
                texts[language].push_back(text);
            }
        }
    }
    std::set<std::string> english;
    for (const XmlElement& text : texts[std::string(TextTable::kDefaultLanguage)]) {
        english.insert(text.AttributeOr("id"));
    }
    for (const auto& [language, written] : texts) {
        for (const XmlElement& text : written) {
            EXPECT_TRUE(english.contains(text.AttributeOr("id"))) << text.Location() << " has no English";
        }
    }
}

std::map<std::string, std::string> TextsOf(const Files::Path& file) {
    std::map<std::string, std::string> texts;
    for (const XmlElement& text : XmlElement::Load(file).Children("text")) {
        texts[text.AttributeOr("id")] = text.InnerText();
    }
    return texts;
}

std::multiset<std::string> PlaceholdersOf(const std::string& text) {
    static const std::regex kPlaceholder(R"(%[A-Za-z_][A-Za-z0-9_]*%)");
    std::multiset<std::string> found;
    for (auto match = std::sregex_iterator(text.begin(), text.end(), kPlaceholder); match != std::sregex_iterator();
         ++match) {
        found.insert(match->str());
    }
    return found;
}

/// The storages' names are filled into the alerts and titles of every storage, so a language must have them all.
std::vector<std::string> StorageNames() {
    std::vector<std::string> names;
    const XmlElement storages = XmlElement::Load(Files::AssetsFolder() / "data" / "production" / "storages.xml");
    for (const XmlElement& storage : storages.Children("ingredientStorage")) {
        names.push_back(storage.AttributeOr("name"));
    }
    return names;
}

/// Every language has every text, so that no screen mixes two of them, and a lost placeholder would show as it stands.
TEST(Content, EveryTextIsWrittenInEveryLanguageWithItsPlaceholders) {
    const Files::Path folder = Files::AssetsFolder() / "text";
    for (const std::string& language : TextTable::Languages()) {
        if (language == TextTable::kDefaultLanguage) {
            continue;
        }
        std::set<std::string> ids;
        for (const Files::Path& file : Files::List(folder / TextTable::kDefaultLanguage, ".xml")) {
            const Files::Path translation = folder / language / file.filename();
            if (!Files::Exists(translation)) {
                ADD_FAILURE() << language << " has no " << file.filename();
                continue;
            }
            const std::map<std::string, std::string> translated = TextsOf(translation);
            for (const auto& [id, english] : TextsOf(file)) {
                const auto found = translated.find(id);
                if (found == translated.end()) {
                    ADD_FAILURE() << translation << " lacks \"" << id << '"';
                    continue;
                }
                EXPECT_EQ(PlaceholdersOf(found->second), PlaceholdersOf(english)) << translation << ": \"" << id << '"';
                ids.insert(id);
            }
        }
        for (const std::string& name : StorageNames()) {
            EXPECT_TRUE(ids.contains(name)) << language << " has no name for the storage " << name;
        }
    }
}

/// The players' teams are clubs in every text the player reads, never by another name that the game does not use.
TEST(Content, EveryTextCallsTheTeamsClubs) {
    const std::map<std::string, std::regex> otherNames = {
        {"English", std::regex(R"(\bguilds?\b)", std::regex::icase)},
        {"Spanish", std::regex(R"(\bgremios?\b)", std::regex::icase)},
    };
    for (const auto& [language, otherName] : otherNames) {
        for (const Files::Path& file : Files::List(Files::AssetsFolder() / "text" / language, ".xml")) {
            for (const auto& [id, text] : TextsOf(file)) {
                // Placeholders are names in the code, not words the player reads.
                const std::string read = std::regex_replace(text, std::regex(R"(%[A-Za-z_][A-Za-z0-9_]*%)"), "");
                EXPECT_FALSE(std::regex_search(read, otherName)) << file << ": \"" << id << "\" says " << text;
            }
        }
    }
}

/// Fails for each text, in any language, in which the pattern finds something.
void ExpectNoTextHolds(const std::regex& pattern) {
    for (const std::string& language : TextTable::Languages()) {
        for (const Files::Path& file : Files::List(Files::AssetsFolder() / "text" / language, ".xml")) {
            for (const auto& [id, text] : TextsOf(file)) {
                EXPECT_FALSE(std::regex_search(text, pattern)) << file << ": \"" << id << "\" says " << text;
            }
        }
    }
}

/// The player's chef is a woman or a man, and a woman until the player switches, so the Spanish texts greet the
/// player and speak of the chef in words that fit either.
TEST(Content, SpanishTextsSpeakToThePlayerInWordsThatFitAWomanOrAMan) {
    static const std::regex kGendered(R"(\b(Bienvenid[oa]|Atent[oa]|[Tt]u cociner[oa]|el cociner[oa]\?))");
    // The pup's welcome home is his own, and a pet's name says which he is.
    static const std::set<std::string> kNotToThePlayer = {"PetNameDone"};
    for (const Files::Path& file : Files::List(Files::AssetsFolder() / "text" / "Spanish", ".xml")) {
        for (const auto& [id, text] : TextsOf(file)) {
            if (!kNotToThePlayer.contains(id)) {
                EXPECT_FALSE(std::regex_search(text, kGendered)) << file << ": \"" << id << "\" says " << text;
            }
        }
    }
    // The town's news, which the server hands out, carries its Spanish beside its English.
    const XmlElement news = XmlElement::Load(Files::AssetsFolder() / "backend" / "news" / "news.xml");
    for (const XmlElement& content : news.Descendants()) {
        if (content.AttributeOr("lang") != "Spanish") {
            continue;
        }
        std::vector<XmlElement> written = content.Descendants();
        written.push_back(content);
        for (const XmlElement& element : written) {
            for (const char* attribute : {"text", "linkText"}) {
                const std::string text = element.AttributeOr(attribute);
                EXPECT_FALSE(std::regex_search(text, kGendered)) << element.Location() << " says " << text;
            }
        }
    }
}

/// The game signs in to services of its own: no text names a platform that this game never reaches.
TEST(Content, EveryTextNamesTheGamesOwnServices) {
    ExpectNoTextHolds(std::regex(R"(\b(Google|Facebook|Game Center|Apple)\b(?! Tree))"));
}

/// One multiplication sign stands between a count and what it counts, as in "2 × Pancakes".
TEST(Content, EveryCountBeforeANameTakesOneSign) {
    ExpectNoTextHolds(std::regex(R"((\d|%)\s*[xX*]\s+\S)"));
}

/// What the words after a count show of its number, in one language.
struct NumberWords {
    /// Words that end a count's phrase: "5 of these", "5 in storage".
    std::set<std::string_view> stops;
    /// Words that end in s without being plurals.
    std::set<std::string_view> notPlurals;
};

const std::map<std::string, NumberWords>& NumberWordsByLanguage() {
    static const std::map<std::string, NumberWords> words = {
        {"English",
         {{"of", "to", "for", "in", "on", "at", "and", "or", "the", "a", "an", "is", "are", "by", "with", "from", "x"},
          {"its", "this", "is", "was", "has", "plus", "bonus", "less", "yes"}}},
        {"Spanish",
         {{"de", "del", "para", "en", "y", "o", "a", "al", "la", "el", "los", "las", "que", "por", "con", "se", "es",
           "son", "x"},
          {"más", "tienes"}}},
    };
    return words;
}

/// Whether a plural noun follows the count at the start of the text: "5 more points", "5 day(s)", "5 monedas".
bool PluralFollows(const NumberWords& language, std::string after) {
    after = std::regex_replace(after, std::regex(R"(\(s\))"), "s");
    after = after.substr(0, after.find_first_of(".,;:!?\"()%"));
    std::istringstream words(after);
    std::string word;
    for (int read = 0; read < 3 && words >> word; ++read) {
        std::ranges::transform(word, word.begin(), [](unsigned char letter) { return std::tolower(letter); });
        if (language.stops.contains(word)) {
            return false;
        }
        if (word.size() >= 3 && word.back() == 's' && !language.notPlurals.contains(word)) {
            return true;
        }
    }
    return false;
}

/// A count of one reads in the singular: a text whose count is followed by a plural noun has its singular beside it,
/// which names the placeholder of its count and keeps the text's placeholders.
TEST(Content, EveryCountTextHasItsSingular) {
    // The placeholders that hold a count; a per cent ("%amount%\%") is none.
    static const std::regex kCount(R"(%(amount|count|number|points|hours|capacity|[A-Za-z]*Count)%(?!\\%))");
    for (const auto& [language, numberWords] : NumberWordsByLanguage()) {
        std::map<std::string, std::string> texts;
        std::map<std::string, std::string> counts;
        for (const Files::Path& file : Files::List(Files::AssetsFolder() / "text" / language, ".xml")) {
            for (const XmlElement& text : XmlElement::Load(file).Children("text")) {
                texts[text.AttributeOr("id")] = text.InnerText();
                if (std::optional<std::string> count = text.Attribute("count")) {
                    counts[text.AttributeOr("id")] = *count;
                }
            }
        }
        for (const auto& [id, text] : texts) {
            if (counts.contains(id)) {
                continue;  // a singular, which its text's own checks below cover
            }
            const std::string where = fmt::format("{}: \"{}\" ({})", language, id, text);
            const bool singular = texts.contains(TextTable::SingularId(id));
            // The offers' purchases left choose their own singular, at none as at one.
            const bool choosesItsOwn = texts.contains(id + "Singular");
            for (auto count = std::sregex_iterator(text.begin(), text.end(), kCount); count != std::sregex_iterator();
                 ++count) {
                const std::string after = text.substr(count->position() + count->length());
                EXPECT_TRUE(singular || choosesItsOwn || !PluralFollows(numberWords, after))
                    << where << " has no singular for a count of 1";
            }
            if (!singular) {
                continue;
            }
            const std::string& one = texts.at(TextTable::SingularId(id));
            const auto count = counts.find(TextTable::SingularId(id));
            ASSERT_NE(count, counts.end()) << where << ": its singular names no count";
            EXPECT_TRUE(PlaceholdersOf(text).contains("%" + count->second + "%"))
                << where << " has no " << count->second;
            EXPECT_EQ(PlaceholdersOf(one), PlaceholdersOf(text)) << where << ": its singular is \"" << one << '"';
        }
        for (const auto& [id, count] : counts) {
            EXPECT_TRUE(id.ends_with("One") && texts.contains(id.substr(0, id.size() - 3)))
                << language << ": \"" << id << "\" counts " << count << " but is the singular of no text";
        }
    }
}

TEST(Content, NoTextIsWordedTwoWays) {
    for (const std::string& language : TextTable::Languages()) {
        ExpectNoClashes(Files::AssetsFolder() / "text" / language, "id");
    }
}

/// The addresses that a reference to the label, to its object or to a component beside it holds.
std::set<const void*> AddressesOf(const Label& label) {
    std::set<const void*> addresses = {static_cast<const void*>(label.Object()),
                                       static_cast<const void*>(static_cast<const Managed*>(label.Object()))};
    for (const Component* component : label.Object()->GetAll<Component>()) {
        addresses.insert(
            {static_cast<const void*>(component), static_cast<const void*>(static_cast<const Managed*>(component))});
    }
    addresses.insert({static_cast<const void*>(static_cast<const Widget*>(&label)), static_cast<const void*>(&label)});
    return addresses;
}

/// Every object and component that the fields point at, in records and lists too.
void GatherReferences(void* address, const FieldType& type, std::set<const void*>& found) {
    switch (type.shape) {
        case FieldType::Shape::Reference:
            found.insert(static_cast<const WatchingHandle*>(address)->Identity());
            break;
        case FieldType::Shape::Record: {
            std::vector<Fields::Field> declared;
            Fields fields(declared);
            type.declare(address, fields);
            for (const Fields::Field& field : declared) {
                GatherReferences(field.address, *field.type, found);
            }
            break;
        }
        case FieldType::Shape::List:
        case FieldType::Shape::Optional:
            for (std::size_t index = 0; index < type.count(address); ++index) {
                GatherReferences(type.at(address, index), *type.element, found);
            }
            break;
        default:
            break;
    }
}

/// Whether the gallery alone holds it, as one of a list's samples.
bool IsGallerySample(const SceneObject& object) {
    for (const SceneObject* at = &object; at; at = at->Parent()) {
        if (at->Tag() == kGallerySampleTag) {
            return true;
        }
    }
    return false;
}

/// A label that a component is given to fill writes nothing of its own, only a sample: were the code ever to miss it,
/// the player would see an empty label that the check for unfinished screens finds, not a leftover that passes for
/// the real thing. Texts from the text table may be real defaults, which code replaces only now and then.
TEST(Content, NoLabelThatCodeFillsCarriesALiteral) {
    for (const std::string& path : Templates::AllPaths()) {
        const SceneObject* source = Templates::Load(path);
        if (!source) {
            continue;
        }
        std::set<const void*> referenced;
        for (Component* component : source->GetAllInChildren<Component>(Inactive::Include)) {
            std::vector<Fields::Field> declared;
            Fields fields(declared);
            component->DeclareFields(fields);
            for (const Fields::Field& field : declared) {
                GatherReferences(field.address, *field.type, referenced);
            }
        }
        for (const Label* label : source->GetAllInChildren<Label>(Inactive::Include)) {
            const bool isFilled = std::ranges::any_of(
                AddressesOf(*label), [&](const void* address) { return referenced.contains(address); });
            EXPECT_FALSE(isFilled && label->TextId().empty() && !label->Text().empty() &&
                         !IsGallerySample(*label->Object()))
                << path << ": " << label->Object()->Path() << " is filled by code but writes \"" << label->Text()
                << "\"; make it a sample";
        }
    }
}

}  // namespace
