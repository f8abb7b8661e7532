/*
 * Drives one chat client and turns its callbacks into the service's events. Connect stores the
 * name and channels, the connected callback subscribes to those channels, and the subscribed
 * callback reports which were granted. The stored username stands for the wish to be connected:
 * while it is set, a drop leads to a new attempt, and clearing it ends that. Update has to be
 * called regularly, because it lets the client do its work.
 */
#include "game/social/chat/ChatService.h"

#include <utility>

#include "engine/base/Log.h"
#include "game/foundation/shell/ZarvoConstants.h"
#include "game/server/ServerSettings.h"
#include "game/server/requests/ServerAccess.h"
#include "game/social/chat/ChatSettings.h"

namespace {

std::unique_ptr<ChatClient> CreateUdpClient(ChatClientListener& listener) {
    return ChatClient::Create(listener, ChatProtocol::Udp);
}

}  // namespace

ChannelChatService::ChannelChatService() : ChannelChatService(CreateUdpClient) {}

ChannelChatService::ChannelChatService(std::unique_ptr<ChatClient> (*createClient)(ChatClientListener&))
    : chatClient(createClient(*this)) {}

bool ChannelChatService::IsConnected() const {
    return username.has_value();
}

bool ChannelChatService::IsSubscribed() const {
    // Being connected is not enough: a client that holds no channel counts as not subscribed.
    return chatClient && chatClient->CanChat() && chatClient->PublicChannelCount() > 0;
}

void ChannelChatService::Connect(OptionalText newUsername, std::optional<std::vector<std::string>> newChannelNames) {
    username = std::move(newUsername);
    channelNames = std::move(newChannelNames);
    // When the client can already chat, only the stored name and channels change, and no new
    // connection is started here.
    if (username && !chatClient->CanChat()) {
        ConnectClient();
    }
}

void ChannelChatService::Disconnect() {
    if (!chatClient) {
        return;
    }
    // Forgotten first, so that the disconnection is not taken up again.
    username = std::nullopt;
    channelNames = std::nullopt;
    chatClient->Disconnect();
}

void ChannelChatService::PublishMessage(const std::string& channelName, const ChatMessage& message) {
    chatClient->PublishMessage(channelName, message.Payload().value_or(ChatDictionary()),
                               ServerSettings().isChatEnabled);
}

void ChannelChatService::Update() {
    chatClient->Service();
}

void ChannelChatService::SetInView(bool inView) {
    chatClient->SetInView(inView);
}

void ChannelChatService::ConnectClient() {
    // Both callers test username first, so it can be dereferenced. The address and headers are
    // fetched for each attempt and not kept from the last one.
    ChatAuthentication authentication = {.userId = *username,
                                         .serverAddress = ServerAccess::ServerURL(),
                                         .headers = ServerAccess::AuthenticationHeaders()};
    chatClient->Connect(ZarvoConstants::CHAT_APP_ID.Get(), APP_VERSION, authentication);
}

void ChannelChatService::DebugReturn(const std::string& message) {
    Log::Info("Chat: {}", message);
}

void ChannelChatService::OnDisconnected() {
    // Reads and clears the flag in one step. If the drop came between OnConnected and
    // OnSubscribed, the wish is forgotten, and the test below does not connect again.
    if (std::exchange(isSubscribing, false)) {
        username = std::nullopt;
        channelNames = std::nullopt;
    }
    // The event goes out before the test below, so a handler that calls Connect or Disconnect
    // changes what that test sees.
    DisconnectedEvent.Fire();
    if (username && !chatClient->CanChat()) {
        ConnectClient();
    }
}

void ChannelChatService::OnConnected() {
    // Set before Subscribe, so that a drop from here until OnSubscribed counts as one during the
    // subscription.
    isSubscribing = true;
    chatClient->Subscribe(channelNames.value_or(std::vector<std::string>()), ChatSettings::ChatJoinHistory());
}

void ChannelChatService::OnChatStateChange(ChatState /*state*/) {}

void ChannelChatService::OnGetMessages(const std::string& channelName, const std::vector<std::string>& senders,
                                       const std::vector<ChatObject>& messages) {
    std::vector<ChatMessage> received;
    // The senders set the count. With three senders and two payloads the third message gets no
    // payload and reads as empty; payloads beyond the senders are ignored.
    for (std::size_t i = 0; i < senders.size(); ++i) {
        received.emplace_back(senders[i], i < messages.size() ? messages[i] : std::nullopt);
    }
    GetMessagesEvent.Fire(channelName, std::move(received));
}

void ChannelChatService::OnPrivateMessage(const std::string& /*sender*/, const ChatObject& /*message*/,
                                          const std::string& /*channelName*/) {}

void ChannelChatService::OnSubscribed(const std::vector<std::string>& channels, const std::vector<bool>& results) {
    isSubscribing = false;
    std::vector<std::string> subscribed;
    // Channels and results are paired by position, and the shorter list ends the loop. Two
    // channels with the results true and false give a list of the first alone.
    for (std::size_t i = 0; i < channels.size() && i < results.size(); ++i) {
        if (results[i]) {
            subscribed.push_back(channels[i]);
        }
    }
    SubscribedEvent.Fire(std::move(subscribed));
}

void ChannelChatService::OnUnsubscribed(const std::vector<std::string>& /*channels*/) {}

void ChannelChatService::OnStatusUpdate(const std::string& /*user*/, int /*status*/, bool /*gotMessage*/,
                                        const ChatObject& /*message*/) {}
