/*
 * Reads news from XML and turns their parts into what the newsstand can show. A NewsDescription
 * holds its contents by language and GetContent picks one; that content hands its picture and
 * icons to descriptions whose concrete type follows from the element name. Data that is missing or
 * cannot be resolved gives null or is left out, so callers must test what they get. The fallback
 * content is set while reading, so GetContent depends on DeclareFields having run in that mode.
 */
#include "game/social/news/NewsDescription.h"

#include <algorithm>

#include "engine/base/Text.h"
#include "engine/net/Http.h"
#include "engine/templates/Template.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/foundation/utils/SceneObjectUtils.h"
#include "game/gamedata/descriptions/DescriptionDatabase.h"
#include "game/gamedata/descriptions/XmlFields.h"
#include "game/gamedata/requirements/RequirementGroup.h"
#include "game/gamedata/time/TimeGroupDescription.h"
#include "game/items/ItemDescription.h"

namespace {

// Has no slash in front, so the base address it is appended to must end with one.
constexpr const char* kImagesPath = "news/images/";
constexpr double kImageTimeoutSeconds = 60;

Ptr<HttpCall> Download(const std::string& url) {
    HttpRequest request = HttpRequest::Get(url);
    request.timeoutSeconds = kImageTimeoutSeconds;
    return Http::Send(std::move(request));
}

}  // namespace

void NewsImageUrlDescription::DeclareFields(XmlFields& fields) {
    NewsImageDescription::DeclareFields(fields);
    fields.Attribute("url", url);
}

Ptr<HttpCall> NewsImageUrlDescription::LoadImage() const {
    return url.empty() ? nullptr : Download(url);
}

void NewsImageAmazonDescription::DeclareFields(XmlFields& fields) {
    NewsImageDescription::DeclareFields(fields);
    fields.Attribute("imageName", imageName);
}

// Gives null for a refused name, the same answer as for no name at all, so the news simply appears
// without a picture.
Ptr<HttpCall> NewsImageAmazonDescription::LoadImage() const {
    // The file name comes from the downloaded document: it may name a file of the image store, and nothing else.
    if (imageName.empty() || imageName.find('/') != std::string::npos || imageName.find('\\') != std::string::npos ||
        imageName.find("..") != std::string::npos || imageName.find('?') != std::string::npos ||
        imageName.find('#') != std::string::npos) {
        return nullptr;
    }
    // "sale.png" gets here, while "a/b.png" does not, nor does "sale..png", since two dots in a
    // row are refused anywhere in the name. Encoding takes care of what remains, such as spaces.
    return Download(GameConstants::NEWS_IMAGES_BASE_URL.Get() + kImagesPath + UrlEncode(imageName));
}

void NewsIconPrefabDescription::DeclareFields(XmlFields& fields) {
    NewsIconDescription::DeclareFields(fields);
    fields.Attribute("prefab", prefab);
}

// The template is looked up before it is instantiated, so a name that this build does not have
// gives no icon.
SceneObject* NewsIconPrefabDescription::CreateIcon(SceneObject* parent) const {
    const Template source(prefab);
    if (prefab.empty() || !Utils::SceneObjectUtils::FindTemplate(source)) {
        return nullptr;
    }
    return Utils::SceneObjectUtils::InstantiateSceneObject(source, parent);
}

void NewsIconItemDescription::DeclareFields(XmlFields& fields) {
    NewsIconDescription::DeclareFields(fields);
    fields.Attribute("itemId", itemId, 0);
}

SceneObject* NewsIconItemDescription::CreateIcon(SceneObject* parent) const {
    ItemDescription* item = DescriptionDatabase::FindDescription<ItemDescription>(itemId);
    return item ? item->CreateIcon(parent) : nullptr;
}

void NewsTitleDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("text", text);
    // These defaults repeat the initial values in the header, which apply to objects that were not
    // read from XML. Change both together.
    fields.Attribute("minSize", minSize, 20);
    fields.Attribute("maxSize", maxSize, 40);
}

void NewsBodyDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("text", text);
    fields.AnyCaseAttribute("align", align, NewsTextAlignment::Center);
    fields.Attribute("minSize", minSize, 10);
    fields.Attribute("maxSize", maxSize, 30);
}

void NewsContentDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("lang", lang);
    fields.Attribute("linkText", linkText);
    fields.Attribute("balloonText", balloonText);
    fields.Child("title", title);
    fields.Child("body", body);
    // The image element is a wrapper: the tag of the element inside it selects the class to
    // create.
    fields.Within("image", [this](XmlFields& inner) { inner.LeadingKind<NewsImageXmlToTypeMappings>(image); });
    fields.Kinds<NewsIconXmlToTypeMappings>("icons", icons);
}

Ptr<HttpCall> NewsContentDescription::LoadImage() const {
    return image ? image->LoadImage() : nullptr;
}

// The result can be shorter than the list of icons, so indices do not match. With three icons of
// which the second makes nothing, the second object returned belongs to the third icon.
std::vector<SceneObject*> NewsContentDescription::CreateIcons(SceneObject* parent) const {
    std::vector<SceneObject*> made;
    for (const Ptr<NewsIconDescription>& icon : icons) {
        if (SceneObject* object = icon ? icon->CreateIcon(parent) : nullptr) {
            made.push_back(object);
        }
    }
    return made;
}

void NewsDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("textColor", textColor, "#000000");
    fields.Attribute("borderColor", borderColor, "#FFFFFF");
    fields.Attribute("backgroundColor", backgroundColor, "#FFFFFF");
    fields.Attribute("entryPrefab", entryPrefab);
    fields.Attribute("order", order, 0);
    fields.Attribute("autoShowCount", autoShowCount, 0);
    fields.Seconds("autoShowCooldownDuration", autoShowCooldownDuration);
    fields.Attribute("clickCount", clickCount, 0);
    fields.Attribute("appearWeight", appearWeight, 1);
    fields.Attribute("groupId", groupId, 0);
    fields.Child("requirements", requirements);
    fields.Children("content", contents);
    fields.Within("link", [this](XmlFields& inner) { inner.LeadingKind<NewsLinkXmlToTypeMappings>(link); });
    fields.Child("times", times);
    // Runs after the fields above have been filled. The weight is raised to 0 because the weighted
    // draw adds weights up and subtracts them in turn: -5 becomes 0, which is never drawn. The
    // default is cleared first, so that a second reading cannot keep a content of the previous
    // one.
    if (fields.IsReading()) {
        appearWeight = std::max(appearWeight, 0);
        defaultContent = nullptr;
        for (const Ptr<NewsContentDescription>& content : contents) {
            if (content->lang.empty()) {
                defaultContent = content;
            }
        }
    }
}

// The first content whose language matches wins, whatever the case: "DE" finds "de". An empty
// langId goes straight to the default, and contents without a language are reached in no other
// way.
NewsContentDescription* NewsDescription::GetContent(const std::string& langId) const {
    if (!langId.empty()) {
        for (const Ptr<NewsContentDescription>& content : contents) {
            if (!content->lang.empty() && EqualsIgnoreCase(content->lang, langId)) {
                return content;
            }
        }
    }
    return defaultContent;
}
