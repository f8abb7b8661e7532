/*
 * Sends each market operation to the server queue as a request and turns the answer into records
 * that the callers can use without null checks. Every operation stores its handler in a field of
 * the service and calls Send, which ties the completion to the service's lifetime. The completions
 * of loading operations accept errors and pass them on inside or beside the answer. Those of
 * changing operations return false on an error and leave the handler uncalled, except that
 * cancelling and purchasing let a sale that was not found through. Where an answer updates the
 * service's maps or the player's market, that happens before the handler runs, so the handler
 * already sees the new state.
 */
#include "game/market/trading/TradingService.h"

#include <algorithm>
#include <utility>

#include "engine/base/DataError.h"
#include "engine/base/Log.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/server/records/FriendNodes.h"
#include "game/server/records/LootNodes.h"
#include "game/server/records/MarketNodes.h"
#include "game/server/requests/ServerErrorCodes.h"
#include "game/server/requests/ServerManager.h"
#include "game/social/friends/FriendManager.h"
#include "game/social/relationships/RelationshipItem.h"
#include "game/social/relationships/RelationshipManager.h"

namespace {

// Copies by writing the record to JSON and reading it back, so the answer owns an error of its
// own, separate from the queue's record. A null error gives null, which stands for success
// throughout.
Ptr<ServerErrorNode> CopyOf(const ServerErrorNode* error) {
    return error ? Utils::JsonNode::Create<ServerErrorNode>(Utils::JsonNode::SerializeNode(*error)) : nullptr;
}

/// A market that the game can show: both lists are there, and no sale is null.
void Complete(MarketNode& market) {
    // Both lists get the same treatment: null sales are dropped first, then a list that is itself
    // null is replaced by an empty one. Code that walks a market can then do so without checking
    // either.
    for (RecordList<Ptr<SaleNode>>* list : {&market.active, &market.complete}) {
        std::erase(*list, nullptr);
        if (list->IsNull()) {
            *list = {};
        }
    }
}

// Never returns null: a body that cannot be read is logged and replaced by a default answer, so
// callers can dereference the result at once.
template <class Answer>
Ptr<Answer> Read(const ServerRequest& request, ServerErrorNode* queueError) {
    Ptr<Answer> answer;
    try {
        // A request without a result is read as an empty JSON object, which takes the same path as
        // a real body.
        answer = Utils::JsonNode::Create<Answer>(request.Result().value_or("{}"));
    } catch (const DataError& error) {
        Log::Warning("The answer to the market operation {} cannot be read: {}", request.Method(), error.what());
    }
    if (!answer) {
        answer = Make<Answer>();
    }
    // Some errors come with the error record itself as their body, which reads as an answer without one.
    if (!answer->error) {
        // An error that the body brings itself takes precedence; the queue's error only fills the
        // gap. Callers can therefore look at answer->error alone.
        answer->error = CopyOf(queueError);
    }
    return answer;
}

// The market in the result may still be null, for instance when the body was empty; only a market
// that is there has its lists completed.
Ptr<SingleMarketResponseNode> ReadSingle(const ServerRequest& request, ServerErrorNode* queueError) {
    Ptr<SingleMarketResponseNode> answer = Read<SingleMarketResponseNode>(request, queueError);
    if (answer->market) {
        Complete(*answer->market);
    }
    return answer;
}

// After this, each entry left has a friend node, a user id and a market, and the list itself is
// not null. The completions below rely on that when they dereference entry->friendNode->userId
// without a check, so a condition dropped from the filter would have to be checked there instead.
Ptr<MultipleMarketsResponseNode> ReadMultiple(const ServerRequest& request, ServerErrorNode* queueError) {
    Ptr<MultipleMarketsResponseNode> answer = Read<MultipleMarketsResponseNode>(request, queueError);
    // A stall that names no player, or has no market, is none the game can show.
    std::erase_if(answer->markets, [](const Ptr<MarketFriendNode>& entry) {
        return !entry || !entry->friendNode || !entry->friendNode->userId || !entry->marketNode;
    });
    // Has to follow the filter, since it dereferences each entry and its market.
    for (const Ptr<MarketFriendNode>& entry : answer->markets) {
        Complete(*entry->marketNode);
    }
    if (answer->markets.IsNull()) {
        answer->markets = {};
    }
    return answer;
}

// No error counts as false. Cancelling and purchasing use this to tell an outcome that their
// handler must hear of from the errors that they turn away by returning false.
bool IsSaleNotFound(const ServerErrorNode* error) {
    return error && error->errorCode == ServerErrorCodes::SALE_NOT_FOUND;
}

MarketRequest* AsMarketRequest(ServerRequest& request) {
    return dynamic_cast<MarketRequest*>(&request);
}

// Gives back the sale that Send put on the request, so a handler receives the object its own call
// was made with, even when several requests are waiting. Null when the request carries none or is
// of another kind.
SaleNode* CarriedSale(ServerRequest& request) {
    MarketRequest* market = AsMarketRequest(request);
    return market ? market->sale.Get() : nullptr;
}

/// The completion reads the service's own fields, and the queue outlives the service.
template <class Kind>
void Send(TradingService* service, const char* operation, ServerRequest::ProcessResponse completion, Ptr<SaleNode> sale,
          std::initializer_list<std::pair<const char*, JsonValue>> parameters,
          MarketWorldRefreshType refreshType = MarketWorldRefreshType::APPOINTMENT) {
    // The completions capture a plain pointer to the service, so the handle is tested before they
    // run. Once the service is gone the answer counts as handled: true is returned and nothing
    // else happens.
    const auto answer = [service = Ref<TradingService>(service), completion = std::move(completion)](
                            ServerRequest& request, ServerErrorNode* error) {
        return service ? completion(request, error) : true;
    };
    const Ptr<Kind> request = Make<Kind>(operation, NowUtc(), answer);
    // The sale and the refresh type travel on the request beside the parameters: the parameters
    // are for the server, these two are for the completion, which reads them back from the request
    // it is given.
    request->sale = std::move(sale);
    request->refreshType = refreshType;
    for (const auto& [name, value] : parameters) {
        request->SetParameter(name, value);
    }
    // Comes last, so that the request is complete with its sale, refresh type and parameters when
    // the queue gets it.
    ServerManager::Instance()->SafelyAddRequest(request);
}

JsonValue Ids(const std::vector<std::string>& ids) {
    return JsonValue::Array({ids.begin(), ids.end()});
}

}  // namespace

// One handler is kept per operation, not per request: a second call replaces it, and an answer
// still on its way then reaches the newer handler. The handler here is only called on success,
// always with null.
void TradingService::AddFriendSlot(ErrorHandler handler) {
    onAddFriendSlot = std::move(handler);
    Send<RetryableMarketRequest>(this, "AddFriendSlot",
                                 [this](ServerRequest&, ServerErrorNode* error) {
                                     if (error) {
                                         return false;
                                     }
                                     if (onAddFriendSlot) {
                                         onAddFriendSlot(nullptr);
                                     }
                                     return true;
                                 },
                                 nullptr, {});
}

// Follows the same pattern as AddFriendSlot, with a handler field of its own, so the two
// operations can wait for answers side by side.
void TradingService::AddPremiumSlot(ErrorHandler handler) {
    onAddPremiumSlot = std::move(handler);
    Send<RetryableMarketRequest>(this, "AddPremiumSlot",
                                 [this](ServerRequest&, ServerErrorNode* error) {
                                     if (error) {
                                         return false;
                                     }
                                     if (onAddPremiumSlot) {
                                         onAddPremiumSlot(nullptr);
                                     }
                                     return true;
                                 },
                                 nullptr, {});
}

// Succeeds in two ways for the caller: the sale was cancelled, or the server no longer found it.
// Both bring the handler a call; any other error returns false before the player's market is
// touched.
void TradingService::CancelSale(SaleNode& sale, ErrorHandler handler) {
    onCancelSale = std::move(handler);
    Send<RetryableMarketRequest>(
        this, "CancelSale",
        [this](ServerRequest& request, ServerErrorNode* error) {
            if (error && !IsSaleNotFound(error)) {
                return false;
            }
            // The answer replaces the stored player market as a whole, also when the sale was not
            // found, and does so before the handler is told.
            playerMarket = ReadSingle(request, error);
            if (onCancelSale) {
                // Passes the queue's error, which at this point is either null or the one for a
                // sale not found.
                onCancelSale(error);
            }
            return true;
        },
        &sale, {{"id", sale.id}, {"count", sale.count}, {"price", sale.price}, {"slotId", sale.slotId}});
}

// The stored player market is not changed here; the handler gets the collected sale and has to
// apply the result. The quest rewards are written to JSON during the call, so later changes to the
// record do not reach the server.
void TradingService::CollectSale(SaleNode& sale, SaleHandler handler, const LootsNode& questRewards) {
    onCollectSale = std::move(handler);
    Send<RetryableMarketRequest>(this, "CollectSale",
                                 [this](ServerRequest& request, ServerErrorNode* error) {
                                     if (error) {
                                         return false;
                                     }
                                     if (onCollectSale) {
                                         onCollectSale(nullptr, CarriedSale(request));
                                     }
                                     return true;
                                 },
                                 &sale,
                                 {{"id", sale.id},
                                  {"count", sale.count},
                                  {"price", sale.price},
                                  {"slotId", sale.slotId},
                                  {"questRewards", questRewards.ToJSONString()}});
}

void TradingService::CreateSale(const SaleNode& sale, SaleHandler handler) {
    onCreateSale = std::move(handler);
    // The caller's sale is const and the request needs one it can hold on to, so a new record is
    // made. Only the id, count, price and slot are taken over; other fields keep their defaults.
    // The handler receives this copy and not the caller's object.
    const Ptr<SaleNode> copy = Make<SaleNode>();
    copy->id = sale.id;
    copy->count = sale.count;
    copy->price = sale.price;
    copy->slotId = sale.slotId;
    Send<RetryableMarketRequest>(
        this, "CreateSale",
        [this](ServerRequest& request, ServerErrorNode* error) {
            if (error) {
                return false;
            }
            if (onCreateSale) {
                onCreateSale(nullptr, CarriedSale(request));
            }
            return true;
        },
        copy, {{"id", sale.id}, {"count", sale.count}, {"price", sale.price}, {"slotId", sale.slotId}});
}

void TradingService::GetCurrentWorldMarkets(MultipleHandler handler) {
    onGetCurrentWorldSales = std::move(handler);
    Send<NonretryableMarketRequest>(this, "GetCurrentWorldMarkets",
                                    [this](ServerRequest& request, ServerErrorNode* error) {
                                        // Emptied before the answer is even read, so after an
                                        // error the world map is empty instead of holding the
                                        // previous stalls. The friend map is left alone.
                                        worldMarkets.clear();
                                        const Ptr<MultipleMarketsResponseNode> answer = ReadMultiple(request, error);
                                        if (!answer->error) {
                                            SortWorldMarkets(*answer);
                                        }
                                        if (onGetCurrentWorldSales) {
                                            // Called with or without an error; the handler has to
                                            // look at the answer's error field.
                                            onGetCurrentWorldSales(*answer);
                                        }
                                        return true;
                                    },
                                    nullptr, {});
}

// Splits the stalls by whether their owner counts as a friend. With the friend ids {a} and an
// answer holding the stalls of a and b, a goes into friendMarkets and b into worldMarkets. Entries
// must have passed ReadMultiple, because the user id is dereferenced unchecked.
void TradingService::SortWorldMarkets(const MultipleMarketsResponseNode& answer) {
    // Collected once per answer, at the time it arrives, so friends made since the request was
    // sent are already counted.
    const std::vector<std::string> friends = GetMarketFriendIds();
    for (const Ptr<MarketFriendNode>& entry : answer.markets) {
        const std::string& userId = *entry->friendNode->userId;
        if (std::ranges::find(friends, userId) != friends.end()) {
            friendMarkets[userId] = entry;
            // Keeps a friend's stall from showing up in both maps.
            worldMarkets.erase(userId);
        } else {
            worldMarkets[userId] = entry;
        }
    }
}

void TradingService::GetFriendMarkets(const std::vector<std::string>& friendIds, ErrorHandler handler) {
    onGetFriendSales = std::move(handler);
    Send<NonretryableMarketRequest>(this, "GetFriendMarkets",
                                    [this](ServerRequest& request, ServerErrorNode* error) {
                                        const Ptr<MultipleMarketsResponseNode> answer = ReadMultiple(request, error);
                                        if (!answer->error) {
                                            for (const Ptr<MarketFriendNode>& entry : answer->markets) {
                                                // Merges into the map: a friend in the answer gets
                                                // his entry replaced, and friends the answer does
                                                // not mention keep what they had.
                                                friendMarkets[*entry->friendNode->userId] = entry;
                                            }
                                        }
                                        if (onGetFriendSales) {
                                            // The error belongs to the local answer, so a handler
                                            // that needs it after returning must keep a copy.
                                            onGetFriendSales(answer->error.Get());
                                        }
                                        return true;
                                    },
                                    nullptr, {{"friendIds", Ids(friendIds)}});
}

// Joins three sources in a fixed order: friends, relationships with other players, then random
// friends. Friends {a, b}, relationships {b, ""} and random friends {c, a} give a, b, c, because
// empty ids are skipped and a repeated id keeps its first place.
std::vector<std::string> TradingService::GetMarketFriendIds() const {
    std::vector<std::string> ids;
    const auto add = [&ids](const std::string& id) {
        if (!id.empty() && std::ranges::find(ids, id) == ids.end()) {
            ids.push_back(id);
        }
    };
    for (const std::string& id : FriendManager::Instance().GetFriendUserIds()) {
        add(id);
    }
    // Without a relationship item the result is just the friend ids.
    if (const RelationshipItem* relationships = RelationshipManager::GetRelationshipItem()) {
        for (const std::string& id : relationships->GetNonNpcRelationshipIds()) {
            add(id);
        }
        for (const std::string& id : relationships->randomFriendIds) {
            add(id);
        }
    }
    return ids;
}

void TradingService::GetOrCreatePlayerMarket(SingleHandler handler) {
    onGetPlayerSales = std::move(handler);
    Send<NonretryableMarketRequest>(this, "GetOrCreatePlayerMarket",
                                    [this](ServerRequest& request, ServerErrorNode* error) {
                                        const Ptr<SingleMarketResponseNode> answer = ReadSingle(request, error);
                                        // Stored even when the answer carries an error, so the
                                        // player market can afterwards be an answer whose market
                                        // is null. Readers have to check the market as well as the
                                        // answer.
                                        playerMarket = answer;
                                        if (onGetPlayerSales) {
                                            onGetPlayerSales(*answer);
                                        }
                                        return true;
                                    },
                                    nullptr, {});
}

// The answer may list the player's own stall among those of his friends. It is recognised by the
// local player's user id and goes to the player market; the others are merged into the friend map.
void TradingService::GetPlayerFriendsMarket(const std::vector<std::string>& friendIds, MultipleHandler handler) {
    onGetPlayerFriendsSales = std::move(handler);
    Send<NonretryableMarketRequest>(this, "GetPlayerFriendsMarket",
                                    [this](ServerRequest& request, ServerErrorNode* error) {
                                        const Ptr<MultipleMarketsResponseNode> answer = ReadMultiple(request, error);
                                        if (!answer->error) {
                                            const LocalPlayer* player = MainController::GetLocalPlayer();
                                            for (const Ptr<MarketFriendNode>& entry : answer->markets) {
                                                const std::string& userId = *entry->friendNode->userId;
                                                // With no local player, no stall can be recognised
                                                // as his own and each one is filed under friends.
                                                if (player && userId == player->userId) {
                                                    // The own stall can arrive before the player's
                                                    // market was ever loaded, so an answer record is
                                                    // made to hold it.
                                                    if (!playerMarket) {
                                                        playerMarket = Make<SingleMarketResponseNode>();
                                                    }
                                                    // Only the market inside the stored answer is
                                                    // exchanged; its other fields stay as they were.
                                                    playerMarket->market = entry->marketNode;
                                                } else {
                                                    friendMarkets[userId] = entry;
                                                }
                                            }
                                        }
                                        if (onGetPlayerFriendsSales) {
                                            onGetPlayerFriendsSales(*answer);
                                        }
                                        return true;
                                    },
                                    nullptr, {{"friendIds", Ids(friendIds)}});
}

// Nothing is kept in the service: the handler is the only one to get the stranger's market and
// must take what it needs from the answer during the call.
void TradingService::GetStrangerMarket(const std::string& strangerId, SingleHandler handler) {
    onGetStrangerSales = std::move(handler);
    Send<NonretryableMarketRequest>(this, "GetStrangerMarket",
                                    [this](ServerRequest& request, ServerErrorNode* error) {
                                        const Ptr<SingleMarketResponseNode> answer = ReadSingle(request, error);
                                        if (onGetStrangerSales) {
                                            onGetStrangerSales(*answer);
                                        }
                                        return true;
                                    },
                                    nullptr, {{"strangerId", strangerId}});
}

void TradingService::NPCPurchaseSale(SaleNode& sale, int buyerId, SingleHandler handler) {
    onNpcPurchaseSale = std::move(handler);
    Send<RetryableMarketRequest>(
        this, "NPCPurchaseSale",
        [this](ServerRequest& request, ServerErrorNode* error) {
            if (error) {
                return false;
            }
            // Any queue error has already led to a return, so none is passed on. The next line
            // also clears an error that the body itself may have brought, and the handler always
            // sees an answer without one.
            const Ptr<SingleMarketResponseNode> answer = ReadSingle(request, nullptr);
            answer->error = nullptr;
            if (onNpcPurchaseSale) {
                onNpcPurchaseSale(*answer);
            }
            return true;
        },
        &sale,
        {{"id", sale.id}, {"count", sale.count}, {"price", sale.price}, {"npcId", buyerId}, {"slotId", sale.slotId}});
}

// Shows a purchase in the seller's stored stall without waiting for the server. The friend map is
// searched first and the world map only if it has no entry there; when neither knows the seller,
// nothing changes.
void TradingService::MoveSaleLocally(const std::string& sellerId, SaleNode& sale) {
    auto found = friendMarkets.find(sellerId);
    MarketFriendNode* seller = found != friendMarkets.end() ? found->second.Get() : nullptr;
    if (!seller) {
        found = worldMarkets.find(sellerId);
        seller = found != worldMarkets.end() ? found->second.Get() : nullptr;
    }
    if (!seller || !seller->marketNode) {
        return;
    }
    std::vector<Ptr<SaleNode>> active(seller->marketNode->active.begin(), seller->marketNode->active.end());
    // The sale is matched by its slot, not by id or object. With active slots 1, 2 and 3 and a
    // sale in slot 2, slots 1 and 3 stay active and the sale joins the complete list.
    std::erase_if(active, [&](const Ptr<SaleNode>& each) { return each && each->slotId == sale.slotId; });
    seller->marketNode->active = std::move(active);
    std::vector<Ptr<SaleNode>> complete(seller->marketNode->complete.begin(), seller->marketNode->complete.end());
    // Adds the caller's own object, not a copy, so later changes to that sale show in the stall
    // too. It is added whether or not an active sale was found in its slot.
    complete.emplace_back(&sale);
    seller->marketNode->complete = std::move(complete);
}

void TradingService::PurchaseSale(const std::string& sellerId, SaleNode& sale, SingleSaleHandler handler,
                                  const LootsNode& questRewards) {
    onPurchaseSale = std::move(handler);
    // Runs before the request is queued, so the seller's stall already shows the sale as complete
    // while the answer is awaited.
    MoveSaleLocally(sellerId, sale);
    Send<RetryableMarketRequest>(this, "PurchaseSale",
                                 [this](ServerRequest& request, ServerErrorNode* error) {
                                     if (error && !IsSaleNotFound(error)) {
                                         return false;
                                     }
                                     const Ptr<SingleMarketResponseNode> answer = ReadSingle(request, nullptr);
                                     // Overwrites whatever error the body held with the queue's.
                                     // The handler therefore sees either no error or the one for a
                                     // sale not found, and can tell the two outcomes apart by this
                                     // field alone.
                                     answer->error = CopyOf(error);
                                     if (onPurchaseSale) {
                                         onPurchaseSale(*answer, CarriedSale(request));
                                     }
                                     return true;
                                 },
                                 &sale,
                                 {{"otherUserId", sellerId},
                                  {"id", sale.id},
                                  {"count", sale.count},
                                  {"price", sale.price},
                                  {"slotId", sale.slotId},
                                  {"questRewards", questRewards.ToJSONString()}});
}

// Asks the server for a new choice of stalls but does not read any from the answer, so
// worldMarkets stays unchanged; GetCurrentWorldMarkets is the call that loads them. The refresh
// type is sent twice over: as a number for the server, and on the request for the completion.
void TradingService::RefreshWorldMarkets(const std::vector<std::string>& friendIds,
                                         const std::vector<std::string>& persistentUserIds,
                                         MarketWorldRefreshType refreshType, RefreshHandler handler) {
    onRefreshWorldSales = std::move(handler);
    Send<RetryableMarketRequest>(
        this, "RefreshWorldMarkets",
        [this](ServerRequest& request, ServerErrorNode* error) {
            if (error) {
                return false;
            }
            const MarketRequest* market = AsMarketRequest(request);
            if (onRefreshWorldSales) {
                // The type comes from the request being answered, so the handler learns which
                // refresh has finished even if another was started since. A request of another
                // kind would count as an appointment refresh.
                onRefreshWorldSales(nullptr, market ? market->refreshType : MarketWorldRefreshType::APPOINTMENT);
            }
            return true;
        },
        nullptr,
        {{"friendIds", Ids(friendIds)},
         {"persistentUserIds", Ids(persistentUserIds)},
         {"refreshType", static_cast<int>(refreshType)}},
        refreshType);
}
