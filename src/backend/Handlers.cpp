/*
 * Holds the backend's registries and the tools its handlers work with. The Add functions fill one
 * shared set of tables, and the Find and Run functions read it when a request, a command or a
 * store needs them. Handlers read their input through typed accessors that throw a Refusal for a
 * value of the wrong kind, and a Refusal can turn itself into the response for the game. Nothing
 * here locks the tables, so registration has to be complete before several threads use them.
 */
#include "backend/Handlers.h"

#include <fmt/core.h>

#include <map>
#include <memory>
#include <utility>

#include "engine/base/Clock.h"
#include "engine/net/HttpStatus.h"

namespace Backend {
namespace {

struct ServiceEntry {
    std::string httpMethod;
    std::string pathStart;
    ServiceReader read;
};

struct Tables {
    std::map<std::pair<std::string, std::string>, Function> functions;
    std::multimap<std::string, Reaction> reactions;
    std::vector<ServiceEntry> services;
    std::vector<std::function<void(Store&)>> seeds;
    std::vector<std::function<void(Call&)>> clockWork;
};

// Built on first use, so a registration works however early it runs.
Tables& Registered() {
    static Tables tables;
    return tables;
}

Refusal BadParameter(std::string_view name) {
    return {Errors::kBadParameter, fmt::format("\"{}\" is missing or of the wrong kind", name)};
}

// 3000000000 is a whole number but has no equal int, so the comparison fails and the value is
// refused instead of being cut short.
bool FitsInt(const JsonValue& value) {
    return value.IsInteger() && value.AsInt64() == value.AsInt();
}

}  // namespace

Refusal::Refusal(int errorCode, const std::string& reason, int serviceCode)
    : std::runtime_error(reason), errorCode(errorCode), serviceCode(serviceCode) {}

JsonValue Refusal::Record() const {
    return JsonValue::Object(
        {{"serviceCode", serviceCode}, {"methodCode", 1}, {"errorCode", errorCode}, {"message", what()}});
}

// An invalid token and a redirect go out as the bare record with status 401 and 400. Other
// refusals are wrapped as "error" beside the server's time, with the default status of
// JsonResponse.
HttpResponse Refusal::Response() const {
    using HttpStatus::kBadRequest;
    using HttpStatus::kUnauthorized;
    // The game looks for these two only in a failed call.
    if (errorCode == Errors::kInvalidSessionToken || errorCode == Errors::kRedirect) {
        return JsonResponse(Record(), errorCode == Errors::kRedirect ? kBadRequest : kUnauthorized);
    }
    return JsonResponse(
        JsonValue::Object({{"serverResponseTime", Clock::UtcNow().EpochMilliseconds()}, {"error", Record()}}));
}

// Throws for a call without a player, so a handler open to anyone must test the player field
// before it relies on this.
Player& Call::Caller() {
    if (!player) {
        throw Refusal(Errors::kInvalidSessionToken, "The call needs a session token");
    }
    return *player;
}

Player Call::Other(std::string_view name) {
    const std::string userId = Text(name);
    std::optional<Player> other = Player::Find(store, userId);
    // Throws for an unknown id, so the next line can dereference the player.
    Require(other.has_value(), Errors::kMissingUser, "There is no such player");
    Require(other->Id() != Caller().Id(), Errors::kNotAllowed, "A player cannot do that to himself");
    return *other;
}

// AnswerText splices the text in unparsed, so it must be valid JSON under a key that the fields do
// not use. A function with Access::RetryableSession must not call this: HandleOnce throws when
// anything is verbatim.
void Call::Verbatim(std::string key, std::string json) {
    verbatim.emplace_back(std::move(key), std::move(json));
}

// The source type derives from this template and supplies Values(), so the cast finds it without a
// virtual call.
template <class Source>
const JsonValue& NamedValues<Source>::Value(std::string_view name) const {
    return static_cast<const Source&>(*this).Values()[name];
}

template <class Source>
std::string NamedValues<Source>::Text(std::string_view name) const {
    const JsonValue& value = Value(name);
    if (!value.IsString()) {
        throw BadParameter(name);
    }
    return value.AsString();
}

template <class Source>
int NamedValues<Source>::Int(std::string_view name) const {
    const JsonValue& value = Value(name);
    if (!FitsInt(value)) {
        throw BadParameter(name);
    }
    return value.AsInt();
}

template <class Source>
std::int64_t NamedValues<Source>::Long(std::string_view name) const {
    const JsonValue& value = Value(name);
    if (!value.IsInteger()) {
        throw BadParameter(name);
    }
    return value.AsInt64();
}

template <class Source>
bool NamedValues<Source>::Bool(std::string_view name) const {
    const JsonValue& value = Value(name);
    if (!value.IsBool()) {
        throw BadParameter(name);
    }
    return value.AsBool();
}

template <class Source>
const JsonValue& NamedValues<Source>::Object(std::string_view name) const {
    const JsonValue& value = Value(name);
    if (!value.IsObject()) {
        throw BadParameter(name);
    }
    return value;
}

// Reads an object that travels as text inside a string. The text {"a":1} is accepted; [1] parses
// but is refused, as it is no object.
template <class Source>
JsonValue NamedValues<Source>::Record(std::string_view name) const {
    std::optional<JsonValue> record = JsonValue::TryParse(Text(name));
    if (!record || !record->IsObject()) {
        throw BadParameter(name);
    }
    return std::move(*record);
}

// Null gives an empty list, while one item of the wrong kind refuses the whole list: ["a", 1]
// throws.
template <class Source>
std::vector<std::string> NamedValues<Source>::Texts(std::string_view name) const {
    const JsonValue& value = Value(name);
    if (!value.IsNull() && !value.IsArray()) {
        throw BadParameter(name);
    }
    std::vector<std::string> texts;
    for (const JsonValue& item : value.Items()) {
        if (!item.IsString()) {
            throw BadParameter(name);
        }
        texts.push_back(item.AsString());
    }
    return texts;
}

template <class Source>
std::vector<int> NamedValues<Source>::Ints(std::string_view name) const {
    const JsonValue& value = Value(name);
    if (!value.IsNull() && !value.IsArray()) {
        throw BadParameter(name);
    }
    std::vector<int> numbers;
    for (const JsonValue& item : value.Items()) {
        if (!FitsInt(item)) {
            throw BadParameter(name);
        }
        numbers.push_back(item.AsInt());
    }
    return numbers;
}

// Only null counts as absent. A number here still throws, as Text does the reading; the other
// optional readers work alike.
template <class Source>
std::optional<std::string> NamedValues<Source>::OptionalText(std::string_view name) const {
    return Value(name).IsNull() ? std::nullopt : std::optional(Text(name));
}

template <class Source>
std::optional<int> NamedValues<Source>::OptionalInt(std::string_view name) const {
    return Value(name).IsNull() ? std::nullopt : std::optional(Int(name));
}

template <class Source>
std::optional<std::int64_t> NamedValues<Source>::OptionalLong(std::string_view name) const {
    return Value(name).IsNull() ? std::nullopt : std::optional(Long(name));
}

template <class Source>
std::optional<bool> NamedValues<Source>::OptionalBool(std::string_view name) const {
    return Value(name).IsNull() ? std::nullopt : std::optional(Bool(name));
}

// The member templates are defined in this source file, so another source type needs its own line
// here or its users fail to link.
template class NamedValues<Fields>;
template class NamedValues<Call>;

std::int64_t Call::Now() const {
    return Clock::UtcNow().EpochMilliseconds();
}

void Require(bool condition, int errorCode, const std::string& reason) {
    if (!condition) {
        throw Refusal(errorCode, reason);
    }
}

// A second registration under the same name and method replaces the first, whereas reactions to
// one command add up.
void AddFunction(std::string name, std::string method, Access access, std::function<JsonValue(Call&)> handle) {
    Registered().functions.insert_or_assign({std::move(name), std::move(method)}, Function{access, std::move(handle)});
}

void AddReaction(std::string command, Reaction reaction) {
    Registered().reactions.emplace(std::move(command), std::move(reaction));
}

// Adapts a service that needs the store to the reading kind. The work it returns refers to the
// request, which must therefore outlive it; the service itself is shared and not copied for each
// request.
void AddService(std::string httpMethod, std::string pathStart, Service service) {
    auto shared = std::make_shared<const Service>(std::move(service));
    AddReadingService(std::move(httpMethod), std::move(pathStart), [shared](const HttpRequest& request) {
        return ServiceWork{.inStore = [shared, &request](Store& store) { return (*shared)(store, request); }};
    });
}

void AddReadingService(std::string httpMethod, std::string pathStart, ServiceReader read) {
    Registered().services.push_back({std::move(httpMethod), std::move(pathStart), std::move(read)});
}

void AddSeed(std::function<void(Store&)> seed) {
    Registered().seeds.push_back(std::move(seed));
}

void AddClockWork(std::function<void(Call&)> work) {
    Registered().clockWork.push_back(std::move(work));
}

// The pointer stays valid when more functions are added, since a map does not move its entries.
const Function* FindFunction(const std::string& name, const std::string& method) {
    const auto found = Registered().functions.find({name, method});
    return found == Registered().functions.end() ? nullptr : &found->second;
}

std::vector<std::pair<std::string, std::string>> AllFunctions() {
    std::vector<std::pair<std::string, std::string>> names;
    for (const auto& [name, function] : Registered().functions) {
        names.push_back(name);
    }
    return names;
}

std::vector<std::string> AllReactions() {
    std::vector<std::string> commands;
    for (const auto& [command, reaction] : Registered().reactions) {
        // The table is sorted by command, so repeats are neighbours and a look at the last one is
        // enough.
        if (commands.empty() || commands.back() != command) {
            commands.push_back(command);
        }
    }
    return commands;
}

std::vector<std::pair<std::string, std::string>> AllServices() {
    std::vector<std::pair<std::string, std::string>> paths;
    for (const ServiceEntry& entry : Registered().services) {
        paths.emplace_back(entry.httpMethod, entry.pathStart);
    }
    return paths;
}

// The longest fitting start wins: with "/a" and "/a/b" registered, "/a/b/c" goes to "/a/b". The
// pointer leads into a vector, so a later registration may invalidate it.
const ServiceReader* FindService(const HttpRequest& request) {
    const ServiceEntry* best = nullptr;
    for (const ServiceEntry& entry : Registered().services) {
        const bool fits = entry.httpMethod == request.method && request.url.starts_with(entry.pathStart);
        if (fits && (!best || entry.pathStart.size() > best->pathStart.size())) {
            best = &entry;
        }
    }
    return best ? &best->read : nullptr;
}

// Reactions to one command run in the order they were added; a command without any does nothing,
// and one that throws stops the rest.
void RunReactions(Call& call, const JsonValue& command) {
    const auto [first, last] = Registered().reactions.equal_range(command["method"].AsString());
    for (auto entry = first; entry != last; ++entry) {
        entry->second(call, command);
    }
}

void RunSeeds(Store& store) {
    for (const auto& seed : Registered().seeds) {
        seed(store);
    }
}

// FunctionCalls runs this only for a call with a player, right before the handler, so the handler
// sees what the work has changed.
void RunClockWork(Call& call) {
    for (const auto& work : Registered().clockWork) {
        work(call);
    }
}

HttpResponse JsonResponse(const JsonValue& body, int status) {
    return {.status = status, .headers = {{"Content-Type", "application/json"}}, .body = body.ToString()};
}

HttpResponse EmptyResponse(int status) {
    return {.status = status};
}

}  // namespace Backend
