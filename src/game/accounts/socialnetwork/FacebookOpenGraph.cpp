/*
 * Publishes feed messages, photos and app stories on the player's timeline. A static function of
 * FacebookPoster makes the matching poster, fills in its fields and calls Start, which either goes
 * on at once or waits for the log-in event. OnLoggedIn then leads to the subclass's OnPost, which
 * sends the request, and the answer ends in Complete. Complete either logs in again for another
 * try or drops the poster from the shared live list and calls the handler. Fields must be set
 * before Start, since the request may go out inside that call.
 */
#include "game/accounts/socialnetwork/FacebookOpenGraph.h"

#include <algorithm>

#include "engine/base/PerRun.h"
#include "engine/net/HttpRequest.h"
#include "game/accounts/socialnetwork/FacebookAccess.h"
#include "game/accounts/socialnetwork/FacebookNodes.h"
#include "game/foundation/localisation/LocalizationUtils.h"
#include "game/foundation/shell/GameConstants.h"
#include "game/gamedata/descriptions/XmlFields.h"

namespace {

/// A poster waiting for its log-in is held here, and nowhere else.
std::vector<Ptr<FacebookPoster>>& LivePosters() {
    return PerRun<std::vector<Ptr<FacebookPoster>>>();
}

template <class T>
Ptr<T> NewPoster() {
    Ptr<T> poster = Make<T>();
    // Listed before Start runs, so that a poster which completes inside Start is already there for
    // Complete to erase.
    LivePosters().push_back(poster);
    return poster;
}

}  // namespace

const std::vector<FacebookPermissionType> FacebookPoster::REQUIRED_PUBLISH_PERMISSIONS = {
    FacebookPermissionType::publish_actions};

void FacebookOpenGraphStoryDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Attribute("action", action);
    fields.Attribute("objectType", objectType);
    fields.Attribute("objectId", objectId);
    fields.Attribute("explicitAction", explicitAction, false);
}

void FacebookOpenGraphStoryDescription::Post(FacebookCompletionHandler completionHandler,
                                             Ptr<FacebookStoryParameters> parameters) const {
    // explicitAction is passed as provideLogin. A story with explicitAction false and no valid
    // session therefore ends in ERROR without a log-in being asked for.
    FacebookPoster::PublishOpenGraphStory(*this, std::move(completionHandler), explicitAction, std::move(parameters));
}

void FacebookOpenGraphDescription::DeclareFields(XmlFields& fields) {
    Description::DeclareFields(fields);
    fields.Children("story", stories);
}

FacebookOpenGraphStoryDescription* FacebookOpenGraphDescription::FindStory(const std::string& action) const {
    const auto found = std::ranges::find_if(
        stories, [&](const Ptr<FacebookOpenGraphStoryDescription>& story) { return story->action == action; });
    // The pointer is borrowed: stories keeps the ownership.
    return found == stories.end() ? nullptr : found->Get();
}

void FacebookOpenGraphDescription::Post(const std::string& action, FacebookCompletionHandler completionHandler,
                                        Ptr<FacebookStoryParameters> parameters) const {
    if (const FacebookOpenGraphStoryDescription* story = FindStory(action)) {
        // From here the poster reports the outcome, so the handler is moved on and must not be
        // called here as well.
        story->Post(std::move(completionHandler), std::move(parameters));
    } else if (completionHandler) {
        completionHandler(FacebookResponseType::DIDNT_SEND);
    }
}

void FacebookPoster::PostImage(std::string image, std::string message, FacebookCompletionHandler completionHandler) {
    // provideLogin keeps its default of true here and in PostFeed, so both may log the player in.
    const auto poster = NewPoster<FacebookImagePoster>();
    poster->image = std::move(image);
    poster->message = std::move(message);
    poster->completionHandler = std::move(completionHandler);
    poster->Start();
}

void FacebookPoster::PostFeed(OptionalText message, OptionalText link, OptionalText linkName, OptionalText linkToImage,
                              OptionalText caption, OptionalText description,
                              FacebookCompletionHandler completionHandler) {
    const auto poster = NewPoster<FacebookFeedPoster>();
    poster->message = std::move(message);
    poster->link = std::move(link);
    poster->linkName = std::move(linkName);
    poster->linkToImage = std::move(linkToImage);
    poster->caption = std::move(caption);
    poster->description = std::move(description);
    poster->completionHandler = std::move(completionHandler);
    poster->Start();
}

void FacebookPoster::PublishOpenGraphStory(const FacebookOpenGraphStoryDescription& storyDescription,
                                           FacebookCompletionHandler completionHandler, bool provideLogin,
                                           Ptr<FacebookStoryParameters> parameters) {
    const auto poster = NewPoster<FacebookOpenGraphPoster>();
    // The cast is there because the poster's Ptr takes a non-const description; OnPost only reads
    // from it. Holding it by Ptr keeps the story available while a log-in is pending.
    poster->storyDescription = const_cast<FacebookOpenGraphStoryDescription*>(&storyDescription);
    poster->parameters = std::move(parameters);
    poster->provideLogin = provideLogin;
    poster->completionHandler = std::move(completionHandler);
    poster->Start();
}

void FacebookPoster::Start() {
    // A valid session alone is not enough: without the publish permission the poster still goes
    // through Login.
    if (FacebookAccess::IsSessionValid() && FacebookAccess::HasPermissions(REQUIRED_PUBLISH_PERMISSIONS)) {
        OnLoggedIn();
    } else {
        Login();
    }
}

void FacebookPoster::Login() {
    if (!provideLogin) {
        Complete(FacebookResponseType::ERROR);
        return;
    }
    // Removing first keeps it at one subscription per poster, however often Login runs.
    // Subscribing comes before the request for permissions, so that an answer raised inside that
    // call is not missed.
    FacebookAccess::loginEvent().Unsubscribe(this, &FacebookPoster::OnLoginEvent);
    FacebookAccess::loginEvent().Subscribe(this, &FacebookPoster::OnLoginEvent);
    FacebookAccess::EnsurePublishPermissions(REQUIRED_PUBLISH_PERMISSIONS);
}

void FacebookPoster::OnLoginEvent(bool success) {
    // One event settles one log-in. Left subscribed, the poster would post again at the player's
    // next log-in; a retry subscribes anew.
    FacebookAccess::loginEvent().Unsubscribe(this, &FacebookPoster::OnLoginEvent);
    if (!success) {
        Complete(FacebookResponseType::ERROR);
        return;
    }
    // Both refreshes are started without a handler, and the post does not wait for them. The feed
    // poster, which needs the basic info, checks for it itself.
    FacebookAccess::QueryBasicInfo(nullptr);
    FacebookAccess::QueryPermissions(nullptr);
    OnLoggedIn();
}

// The single way out for a poster. With loginRetryCount at 1, a first OAUTH_ERROR logs out, lowers
// the count to 0 and logs in again without telling the handler. A second one logs out, finds 0 and
// falls through, so the handler gets OAUTH_ERROR. Other outcomes, or a poster that may not log in,
// are told at once.
void FacebookPoster::Complete(FacebookResponseType type) {
    if (type == FacebookResponseType::OAUTH_ERROR && provideLogin) {
        FacebookAccess::Logout();
        if (loginRetryCount-- > 0) {
            Login();
            return;
        }
    }
    // The list may hold the last reference, so self keeps this poster and its handler alive to the
    // end of the call. Erasing before the handler runs lets the handler start a new post, which
    // adds to the same list.
    const Ptr<FacebookPoster> self = this;
    std::erase(LivePosters(), self);
    if (completionHandler) {
        completionHandler(type);
    }
}

// OnPost puts the player's first name into the texts, so the basic info has to be there first.
void FacebookFeedPoster::OnLoggedIn() {
    if (FacebookAccess::HasBasicInfo()) {
        OnPost();
        return;
    }
    // The lambda's Ptr keeps the poster alive until the answer. What counts is whether the info is
    // there now; if not, the query's own outcome is passed on, and an OAUTH_ERROR can lead to a
    // new log-in.
    FacebookAccess::QueryBasicInfo([self = Ptr<FacebookFeedPoster>(this)](FacebookResponseType type) {
        if (FacebookAccess::HasBasicInfo()) {
            self->OnPost();
        } else {
            self->Complete(type);
        }
    });
}

void FacebookFeedPoster::OnPost() {
    using Utils::LocalizationUtils::Get;
    const Ptr<FacebookUserNode> user = FacebookAccess::GetUser();
    // Set before the Get calls below, so that the texts they look up can use the name. Without a
    // user or a first name it becomes empty, which replaces a name set earlier.
    Utils::LocalizationUtils::SetReplacementText("name", user ? user->first_name.value_or("") : "");
    std::map<std::string, std::string> form;
    // Pairs each form key with the member holding its text id. The "name" here is the link's
    // title, unlike the replacement above, which is the player's name.
    const std::pair<const char*, const OptionalText*> fields[] = {{"message", &message}, {"link", &link},
                                                                  {"name", &linkName},   {"picture", &linkToImage},
                                                                  {"caption", &caption}, {"description", &description}};
    for (const auto& [key, textId] : fields) {
        // Unset members are left out of the form: with only message and link set, it has two keys.
        if (*textId) {
            form[key] = Get(**textId);
        }
    }
    FacebookAccess::PerformQuery(
        "/me/feed", HttpMethod::POST,
        [self = Ptr<FacebookFeedPoster>(this)](FacebookResponseType type, const std::string&) { self->Complete(type); },
        form);
}

void FacebookImagePoster::OnPost() {
    // A file part does not fit the text map that the other posters give to PerformQuery, so this
    // one calls GraphAPI and turns the raw result into a response type itself. The members are
    // copied rather than moved out, because a retry runs OnPost again.
    HttpForm form;
    if (image) {
        form.AddFile("source", *image, "photo.jpg", "image/jpeg");
    }
    if (message) {
        form.AddField("message", *message);
    }
    FacebookAccess::GraphAPI(
        "/me/photos", HttpMethod::POST,
        [self = Ptr<FacebookImagePoster>(this)](const SocialResult& result) {
            self->Complete(FacebookAccess::GetResponseType(result));
        },
        form);
}

void FacebookOpenGraphPoster::OnPost() {
    // Callers may pass no parameters. If they do, the entries below go into their own object,
    // replacing values under the same keys, and a retry just writes the same values again.
    if (!parameters) {
        parameters = Make<FacebookStoryParameters>();
    }
    // The object's type is the key and its id the value: type "level" with id "7" gives level=7.
    parameters->values[storyDescription->objectType.value_or("")] = storyDescription->objectId.value_or("");
    if (storyDescription->explicitAction) {
        parameters->values["fb:explicitly_shared"] = "true";
    }
    // With the namespace "ns" and the action "finish" the path is /me/ns:finish.
    const std::string query =
        std::string("/me/") + GameConstants::FACEBOOK_APP_NAMESPACE + ":" + storyDescription->action.value_or("");
    FacebookAccess::PerformQuery(
        query, HttpMethod::POST,
        [self = Ptr<FacebookOpenGraphPoster>(this)](FacebookResponseType type, const std::string&) {
            self->Complete(type);
        },
        parameters->values);
}
