#pragma once

#include <functional>
#include <memory>

#include "engine/base/Handles.h"
#include "engine/base/PerRun.h"

class AccountServiceInterface;
class BingoEventServiceInterface;
class ChefChallengeServiceInterface;
class CommunityEventService;
class GuildServiceInterface;
class ITradingService;
class UserServiceInterface;

/// Who makes the services through which the feature managers reach the game's server. Left unset, as in every
/// player's game, each manager makes the real one; a developer's run may put services of its own in their place, all
/// before the first manager is made.
struct ServiceFactories {
    std::function<Ptr<UserServiceInterface>()> user;
    std::function<AccountServiceInterface*()> account;
    std::function<std::unique_ptr<GuildServiceInterface>()> guild;
    std::function<std::unique_ptr<ITradingService>()> trading;
    std::function<Ptr<BingoEventServiceInterface>()> bingoEvent;
    std::function<Ptr<ChefChallengeServiceInterface>()> chefChallenge;
    std::function<Ptr<CommunityEventService>()> communityEvent;

    static ServiceFactories& Get() { return PerRun<ServiceFactories>(); }
};
