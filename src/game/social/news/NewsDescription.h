#pragma once

#include <string>
#include <vector>

#include "engine/base/EnumNames.h"
#include "game/foundation/utils/RandomUtils.h"
#include "game/gamedata/descriptions/Description.h"
#include "game/gamedata/descriptions/XmlToTypeMappings.h"

class HttpCall;
class MenuBase;
class SceneObject;
class TimeGroupDescription;
namespace Requirements {
class RequirementGroup;
}

NAMED_ENUM(NewsTextAlignment, Automatic, Left, Center, Right, Justified);

/// The picture of a news: a download, or none.
class NewsImageDescription : public Description {
public:
    /// Null when there is nothing to download.
    virtual Ptr<HttpCall> LoadImage() const = 0;
};

/// <url>: an image at its full address.
class NewsImageUrlDescription : public NewsImageDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<HttpCall> LoadImage() const override;

    std::string url;
};

/// <amazon>: an image of the news image store, by its file name.
class NewsImageAmazonDescription : public NewsImageDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    Ptr<HttpCall> LoadImage() const override;

    std::string imageName;
};

/// An icon that a news shows beside its text.
class NewsIconDescription : public Description {
public:
    /// Null when it makes none.
    virtual SceneObject* CreateIcon(SceneObject* parent) const = 0;
};

/// <prefab>: a template, by name.
class NewsIconPrefabDescription : public NewsIconDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    SceneObject* CreateIcon(SceneObject* parent) const override;

    std::string prefab;
};

/// <item>: the icon of an item of the game data.
class NewsIconItemDescription : public NewsIconDescription {
public:
    void DeclareFields(XmlFields& fields) override;
    SceneObject* CreateIcon(SceneObject* parent) const override;

    int itemId = 0;
};

/// Where a news leads when its button is tapped.
class NewsLinkDescription : public Description {
public:
    /// False when what it leads to is missing.
    virtual bool CanOpenLink() const { return true; }
    /// `prevMenu` is the newsstand, which some links close first.
    virtual void OpenLink(MenuBase* prevMenu) = 0;
};

class NewsTitleDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    std::string text;
    int minSize = 20;
    int maxSize = 40;
};

class NewsBodyDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    std::string text;
    NewsTextAlignment align = NewsTextAlignment::Center;
    int minSize = 10;
    int maxSize = 30;
};

/// A news in one language: no "lang" makes it the default one.
class NewsContentDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    Ptr<HttpCall> LoadImage() const;
    /// Those that made one, in order.
    std::vector<SceneObject*> CreateIcons(SceneObject* parent) const;
    /// It has a title and a body to show.
    bool IsShowable() const { return title && body; }

    std::string lang;
    std::string linkText;
    std::string balloonText;
    Ptr<NewsTitleDescription> title;
    Ptr<NewsBodyDescription> body;
    Ptr<NewsImageDescription> image;
    std::vector<Ptr<NewsIconDescription>> icons;
};

/// <news> of the news document: a short message for the newsstand, shown while one of its windows is open.
class NewsDescription : public Description, public Utils::Weightable {
public:
    void DeclareFields(XmlFields& fields) override;
    int GetWeight() const override { return appearWeight; }

    /// The content of that language, else the default one; null when there is neither.
    NewsContentDescription* GetContent(const std::string& langId) const;

    std::string textColor = "#000000";
    std::string borderColor = "#FFFFFF";
    std::string backgroundColor = "#FFFFFF";
    std::string entryPrefab;
    int order = 0;
    int autoShowCount = 0;
    int autoShowCooldownDuration = 0;
    int clickCount = 0;
    /// Never below 0: the document may say anything.
    int appearWeight = 1;
    int groupId = 0;
    Ptr<Requirements::RequirementGroup> requirements;
    std::vector<Ptr<NewsContentDescription>> contents;
    Ptr<NewsLinkDescription> link;
    Ptr<TimeGroupDescription> times;
    /// The last content without a language.
    Ptr<NewsContentDescription> defaultContent;
};

using NewsLinkXmlToTypeMappings = DescriptionXmlToTypeMappings<NewsLinkDescription>;
using NewsImageXmlToTypeMappings = DescriptionXmlToTypeMappings<NewsImageDescription>;
using NewsIconXmlToTypeMappings = DescriptionXmlToTypeMappings<NewsIconDescription>;
