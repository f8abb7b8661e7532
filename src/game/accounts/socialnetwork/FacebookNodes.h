/*
 * Plain data records for the social network's answers, all built on JsonNode and filled through
 * the keys that their DeclareFields lists. Single values are optional texts, numbers and flags,
 * while nested objects are held by Ptr and arrays by RecordList. The list records wrap their
 * elements in a member called data, following the shape of the JSON. Nothing here checks content,
 * so code that reads a record has to deal with unset texts and null nested nodes itself.
 */
#pragma once

#include "engine/base/Text.h"
#include "game/server/records/JsonNode.h"

// The social network's answers, by the keys of its graph. The log-in record is the server's FacebookLoginNode.

class FacebookAgeRangeNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    // Both bounds start at 0, so a 0 cannot be told apart from a bound that was never set.
    int min = 0;
    int max = 0;
};

class FacebookPictureDataNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText url;
    /// The network's picture for someone who has none.
    bool is_silhouette = false;
};

// Exists only to mirror the extra "data" level in the JSON; the picture itself is described by the
// inner node.
class FacebookPictureNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    Ptr<FacebookPictureDataNode> data;
};

class FacebookUserNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    // An unset text differs from an empty one, so readers need a fallback, as the feed poster does
    // with first_name.value_or("").
    OptionalText id;
    OptionalText name;
    OptionalText first_name;
    OptionalText last_name;
    OptionalText gender;
    OptionalText birthday;
    Ptr<FacebookAgeRangeNode> age_range;
    // Two pointers have to be checked on the way to the address: picture, then picture->data.
    Ptr<FacebookPictureNode> picture;
};

class FacebookFriendsNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<FacebookUserNode>> data;
};

// One permission and its state. An entry being present does not mean that the permission is held,
// so status has to be looked at too.
class FacebookPermissionsDataNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText permission;
    /// "granted" when it is.
    OptionalText status;
};

class FacebookPermissionsNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<FacebookPermissionsDataNode>> data;
};

class FacebookErrorDetailsNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText message;
    /// "OAuthException" for a failed authorisation.
    OptionalText type;
    // Starts at 0 like error_subcode, so 0 also stands for a code that was not given.
    int code = 0;
    int error_subcode = 0;
};

class FacebookErrorNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    // Null until an error object has been read, which lets a reader tell an error answer from
    // another one.
    Ptr<FacebookErrorDetailsNode> error;
};

class FacebookIDResponseNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText id;
};

class FacebookRequestDialogResponseNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    bool cancelled = false;
    OptionalText request;
    // Holds bare strings, where the other lists in this file hold nodes.
    RecordList<std::string> to;
};

class FacebookInviteDialogResponseNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    bool cancelled = false;
};

class FacebookRequestNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText id;
    // The same record as for the player himself, though a sender may come with fewer of its fields
    // set.
    Ptr<FacebookUserNode> from;
    /// Written by other players.
    OptionalText data;
    OptionalText message;
};

class FacebookRequestsNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<FacebookRequestNode>> data;
};

// One user's score; FacebookScoresNode holds the list of them.
class FacebookScoreNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    Ptr<FacebookUserNode> user;
    int score = 0;
};

class FacebookScoresNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<FacebookScoreNode>> data;
};

// Carries just the address of the achievement. It is a class of its own because each JSON object
// level needs its own record.
class FacebookAchievementDataAchievementNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText url;
};

class FacebookAchievementDataNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    Ptr<FacebookAchievementDataAchievementNode> achievement;
};

class FacebookAchievementNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    Ptr<FacebookAchievementDataNode> data;
};

class FacebookAchievementsNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<FacebookAchievementNode>> data;
};

class FacebookPageNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText id;
};

class FacebookLikesNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<FacebookPageNode>> data;
};

// Registers the types above by name; a node class added to this header also needs a line in it.
void RegisterFacebookNodes();
