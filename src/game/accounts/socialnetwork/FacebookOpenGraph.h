#pragma once

#include <functional>
#include <map>
#include <optional>
#include <string>
#include <vector>

#include "engine/base/Text.h"
#include "game/gamedata/descriptions/Description.h"

enum class FacebookPermissionType;
enum class FacebookResponseType;

using FacebookCompletionHandler = std::function<void(FacebookResponseType)>;

/// The form of a story's post, which the poster fills in with the story's object.
class FacebookStoryParameters : public Managed {
public:
    std::map<std::string, std::string> values;
};

/// <story>: the player did `action` on an object of the social network's app.
class FacebookOpenGraphStoryDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// Logs the player in for it only when the story is shared on purpose.
    void Post(FacebookCompletionHandler completionHandler, Ptr<FacebookStoryParameters> parameters) const;

    OptionalText action;
    OptionalText objectType;
    OptionalText objectId;
    bool explicitAction = false;
};

/// <facebookOpenGraph>: the stories of a level, an avatar or an actor, one per action.
class FacebookOpenGraphDescription : public Description {
public:
    void DeclareFields(XmlFields& fields) override;

    /// The first of that action, or null.
    FacebookOpenGraphStoryDescription* FindStory(const std::string& action) const;
    /// An action without a story answers DIDNT_SEND at once.
    void Post(const std::string& action, FacebookCompletionHandler completionHandler,
              Ptr<FacebookStoryParameters> parameters) const;

    std::vector<Ptr<FacebookOpenGraphStoryDescription>> stories;
};

/// One post on the player's timeline: it makes sure that the player has let the game publish, logging him in when it
/// may, sends one graph request and tells its handler one outcome, logging in once more after an authorisation
/// failure. It lives until it has told.
class FacebookPoster : public Managed {
public:
    static const std::vector<FacebookPermissionType> REQUIRED_PUBLISH_PERMISSIONS;

    static void PostImage(std::string image, std::string message, FacebookCompletionHandler completionHandler);
    static void PostFeed(OptionalText message, OptionalText link, OptionalText linkName, OptionalText linkToImage,
                         OptionalText caption, OptionalText description, FacebookCompletionHandler completionHandler);
    static void PublishOpenGraphStory(const FacebookOpenGraphStoryDescription& storyDescription,
                                      FacebookCompletionHandler completionHandler, bool provideLogin,
                                      Ptr<FacebookStoryParameters> parameters);

    bool provideLogin = true;
    int loginRetryCount = 1;
    FacebookCompletionHandler completionHandler;

protected:
    virtual void OnLoggedIn() { OnPost(); }
    virtual void OnPost() = 0;
    void Complete(FacebookResponseType type);
    void Start();

private:
    void Login();
    void OnLoginEvent(bool success);
};

class FacebookFeedPoster : public FacebookPoster {
public:
    OptionalText message;
    OptionalText link;
    OptionalText linkName;
    OptionalText linkToImage;
    OptionalText caption;
    OptionalText description;

protected:
    void OnLoggedIn() override;
    void OnPost() override;

private:
    friend class FacebookPoster;
};

class FacebookImagePoster : public FacebookPoster {
public:
    std::optional<std::string> image;
    OptionalText message;

protected:
    void OnPost() override;

private:
    friend class FacebookPoster;
};

class FacebookOpenGraphPoster : public FacebookPoster {
public:
    Ptr<FacebookOpenGraphStoryDescription> storyDescription;
    Ptr<FacebookStoryParameters> parameters;

protected:
    void OnPost() override;

private:
    friend class FacebookPoster;
};
