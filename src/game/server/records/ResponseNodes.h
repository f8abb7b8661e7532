#pragma once

#include "engine/base/DateTime.h"
#include "engine/base/Text.h"
#include "game/server/records/JsonNode.h"

#include <cstdint>

class LocalPlayerNode;
class MessageNode;

/// Why a call, or one command of a batch, failed.
class ServerErrorNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// "1-5-13" for service 1, method 5, error 13. None unless all three codes are set.
    OptionalText CompositeCode() const;

    int serviceCode = 0;
    int methodCode = 0;
    int errorCode = 0;
    /// The client puts a text id here before it shows the error.
    OptionalText message;
};

class ServerInstructionNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    bool requestRestartClient = false;
};

/// What every answer of the server has.
class ServerResponseNode : public Utils::JsonNode {
public:
    void DeclareFields(RecordFields& fields) override;

    std::int64_t serverResponseTime = 0;
    /// Null when the call succeeded.
    Ptr<ServerErrorNode> error;
    Ptr<ServerInstructionNode> instruction;
};

/// A player's record, at log-in or for a visit.
class InventoryResultNode : public ServerResponseNode {
public:
    void DeclareFields(RecordFields& fields) override;

    Ptr<LocalPlayerNode> result;
    /// 0 counts as current.
    int balanceVersion = 0;
    /// Present when the server opens a new session.
    OptionalText sessionToken;
    bool sandbox = false;
};

/// The identity of a newly created user.
class LoginResponseNode : public ServerResponseNode {
public:
    void DeclareFields(RecordFields& fields) override;

    OptionalText analyticsId;
    OptionalText installationId;
    OptionalText sessionToken;
    OptionalText userId;
};

/// The account that a social identity is linked to.
class OtherAccountResponseNode : public ServerResponseNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// The identity belongs to an account other than the one in use.
    bool other = false;
    std::string firstName;
    std::string lastName;
    int level = 0;
    int coins = 0;
    int cash = 0;
    DateTime updateTime;
    OptionalText userId;
};

/// The answer to a batch of the journal.
class ValidationResultNode : public ServerResponseNode {
public:
    void DeclareFields(RecordFields& fields) override;

    /// All of the player's messages after the batch; null leaves them as they are.
    RecordList<Ptr<MessageNode>> messages;
};

/// One help that the server has accepted.
class HelpSuccessNode : public Utils::JsonNode {
protected:
    HelpSuccessNode() = default;
};

class FoodTruckHelpSuccessNode : public HelpSuccessNode {};
class FunctionalBuildingHelpSuccessNode : public HelpSuccessNode {};

/// A gift to a club member's request, with the units that the server took.
class GuildGiftHelpSuccessNode : public HelpSuccessNode {
public:
    void DeclareFields(RecordFields& fields) override;

    int itemId = 0;
    int donated = 0;
};

/// The answer to a help batch.
class HelpResultNode : public ServerResponseNode {
public:
    void DeclareFields(RecordFields& fields) override;

    RecordList<Ptr<ServerErrorNode>> errors;
    RecordList<Ptr<HelpSuccessNode>> successes;
};

void RegisterResponseNodes();
