/*
 * Stands between the game and the chat service: calls go down to the service, and its events come
 * back through handlers that filter and store before they fire this class's own events. OnStarted
 * creates the service and OnFrame drives it; until then connecting and disconnecting do nothing,
 * and a published message is built but not sent. Two stores feed GetMessages: local messages,
 * which belong to no channel, and server messages by channel. Both turn duplicates away by a key
 * of time and text.
 */
#include "game/social/chat/ChatManager.h"

#include "engine/base/DateTime.h"
#include "game/analytics/AnalyticsEventName.h"
#include "game/analytics/AnalyticsEventParameter.h"
#include "game/analytics/ZarvoAnalyticsEvent.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"
#include "game/items/LocalPlayer.h"
#include "game/server/journal/ValidationManager.h"
#include "game/social/chat/ChatService.h"
#include "game/social/chat/stickers/ChatStickerItem.h"

bool ChatManager::IsConnected() const {
    return chatService && chatService->IsConnected();
}

bool ChatManager::IsSubscribed() const {
    return chatService && chatService->IsSubscribed();
}

void ChatManager::Connect(const std::string& userId, const std::vector<std::string>& channelNames) {
    if (chatService) {
        chatService->Connect(userId, channelNames);
    }
}

void ChatManager::Disconnect() {
    if (chatService) {
        chatService->Disconnect();
    }
}

std::vector<ChatMessage> ChatManager::GetMessages(const std::string& channelName) const {
    // Local messages are put before those of whichever channel is asked for, and nothing is sorted
    // by time. A channel that has brought nothing yet gives the local ones alone.
    std::vector<ChatMessage> messages = localMessages;
    if (const auto kept = serverMessages.find(channelName); kept != serverMessages.end()) {
        messages.insert(messages.end(), kept->second.messages.begin(), kept->second.messages.end());
    }
    return messages;
}

ChatMessage ChatManager::PublishMessage(const std::string& channelName, ChatMessageType type, OptionalText text,
                                        std::optional<ChatTextMap> textParams) {
    // Before the service exists the sender is none. The message is still filled in and returned,
    // so a caller cannot tell from it whether it was sent.
    ChatMessage message(chatService ? chatService->Username() : std::nullopt);
    message.SetTime(NowUtc().EpochMilliseconds());
    message.SetType(type);
    message.SetText(std::move(text));
    message.SetTextParams(std::move(textParams));
    if (chatService) {
        chatService->PublishMessage(channelName, message);
    }
    return message;
}

ChatMessage ChatManager::PublishChat(const std::string& channelName, const std::string& text) {
    ChatMessage message = PublishMessage(channelName, ChatMessageType::CHAT, text, std::nullopt);
    // Player lines count here and stickers in PublishSticker. Announcements and events go straight
    // to PublishMessage and leave the counter alone.
    ++chatMessagesSent;
    return message;
}

ChatMessage ChatManager::PublishAnnouncement(const std::string& channelName, const std::string& textId,
                                             std::optional<ChatTextMap> textParams) {
    return PublishMessage(channelName, ChatMessageType::ANNOUNCEMENT, textId, std::move(textParams));
}

ChatMessage ChatManager::PublishEvent(const std::string& channelName, EventChatMessageType eventType) {
    // The event type travels as decimal text, so REFRESH_GUILD is sent as "1". OnServiceMessages
    // parses it back, and the two must keep the same form.
    return PublishMessage(channelName, ChatMessageType::EVENT, std::to_string(static_cast<int>(eventType)),
                          std::nullopt);
}

std::optional<ChatMessage> ChatManager::PublishSticker(const std::string& channelName,
                                                       ChatStickerItemDescription* sticker) {
    LocalPlayer* player = MainController::GetLocalPlayer();
    if (!sticker || !player) {
        return std::nullopt;
    }
    // A permanent sticker skips both the ownership check and the removal. For the others the check
    // comes before anything is recorded, so a refusal leaves the journal, the analytics and the
    // counter untouched.
    if (!sticker->isPermanent) {
        auto* owned = As<Item::ChatStickerItem>(player->FindItem(sticker));
        if (!owned) {
            return std::nullopt;
        }
        owned->RemoveStickers(1);
    }
    ValidationManager::Instance()->UseChatSticker(sticker->id);
    ZarvoAnalyticsEvent event(AnalyticsEventName::sendChatSticker, player);
    event.AddParam(AnalyticsEventParameter::stickerName, sticker->Name());
    event.Send();
    ++chatMessagesSent;
    // The id as decimal text is all that is sent of the sticker: id 42 becomes "42".
    return PublishMessage(channelName, ChatMessageType::STICKER, std::to_string(sticker->id), std::nullopt);
}

void ChatManager::AddLocalMessage(const std::string& textId, DateTime time, ChatMessageType type,
                                  std::optional<ChatTextMap> textParams) {
    ChatMessage message;
    message.SetTime(time.EpochMilliseconds());
    message.SetType(type);
    message.SetText(textId);
    message.SetTextParams(std::move(textParams));
    // The type is not part of the key, so the same text at the same millisecond is turned away
    // even when its type differs.
    if (IsLocalMessage(message)) {
        return;
    }
    localMessages.push_back(message);
    // The list and the key set must grow together: a message without its key could be added twice,
    // and its copy from the channel would not be recognised.
    localKeys.insert(KeyOf(message));
    // This is false without a service, so chatService can be used below without a check. A message
    // added before the subscription fires no event, but GetMessages returns it all the same.
    if (!IsSubscribed()) {
        return;
    }
    for (const std::string& channel : chatService->ChannelNames().value_or(std::vector<std::string>())) {
        GetMessagesEvent.Fire(channel, std::vector<ChatMessage>{message});
    }
}

void ChatManager::OnStarted() {
    chatService = Make<ChannelChatService>();
    chatService->DisconnectedEvent.Subscribe(this, &ChatManager::OnServiceDisconnected);
    chatService->SubscribedEvent.Subscribe(this, &ChatManager::OnServiceSubscribed);
    chatService->GetMessagesEvent.Subscribe(this, &ChatManager::OnServiceMessages);
    // The view may have been set before the service existed; SetChatInView remembered it, and it
    // is handed over here.
    chatService->SetInView(isChatInView);
}

void ChatManager::SetChatInView(bool inView) {
    isChatInView = inView;
    if (chatService) {
        chatService->SetInView(inView);
    }
}

void ChatManager::OnFrame() {
    if (chatService) {
        chatService->Update();
    }
}

void ChatManager::OnQuit() {
    Disconnect();
}

void ChatManager::OnDestroyed() {
    RemoveInstance();
    // Every visit and reload makes a new manager, which connects anew: this one's connection must not linger.
    RemoveServiceHandlers();
    // The handlers are already removed, so a disconnection caused here is not passed on by this
    // manager.
    Disconnect();
}

void ChatManager::RemoveServiceHandlers() {
    if (!chatService) {
        return;
    }
    chatService->DisconnectedEvent.Unsubscribe(this, &ChatManager::OnServiceDisconnected);
    chatService->SubscribedEvent.Unsubscribe(this, &ChatManager::OnServiceSubscribed);
    chatService->GetMessagesEvent.Unsubscribe(this, &ChatManager::OnServiceMessages);
}

void ChatManager::OnServiceDisconnected() {
    DisconnectedEvent.Fire();
}

void ChatManager::OnServiceSubscribed(std::vector<std::string>& channels) {
    SubscribedEvent.Fire(channels);
}

bool ChatManager::IsLocalMessage(const ChatMessage& message) const {
    return localKeys.contains(KeyOf(message));
}

void ChatManager::OnServiceMessages(std::string& channelName, std::vector<ChatMessage>& messages) {
    // Each event type fires once in a batch, however many messages carry it: three messages with
    // the text "1" cause a single refresh. Comparing the parsed number also makes different
    // spellings of it one event. The set lasts for this call, so a later batch can raise the event
    // again.
    std::set<std::string> raisedEvents;
    for (const ChatMessage& message : messages) {
        if (message.Type() != ChatMessageType::EVENT) {
            continue;
        }
        const std::optional<int> eventType = ParseInt(message.Text().value_or(""));
        // What is no number is no event that anybody could ask for.
        if (eventType && raisedEvents.insert(std::to_string(*eventType)).second) {
            EventMessageEvent.Fire(static_cast<EventChatMessageType>(*eventType));
        }
    }
    std::vector<ChatMessage> batch;
    for (const ChatMessage& message : messages) {
        // Events are neither kept nor handed on as messages. A server message with the key of a
        // local one gives way to the local copy, which GetMessages already returns.
        if (message.Type() != ChatMessageType::EVENT && !IsLocalMessage(message)) {
            batch.push_back(message);
        }
    }
    // A batch of nothing but events and local copies ends here, before the look-up below would
    // create an entry for the channel.
    if (batch.empty()) {
        return;
    }
    Channel& kept = serverMessages[channelName];
    for (const ChatMessage& message : batch) {
        // The insertion tells whether the key is new, so replayed history is kept once and stays
        // in its first place.
        if (kept.keys.insert(KeyOf(message)).second) {
            kept.messages.push_back(message);
        }
    }
    // Listeners receive the whole filtered batch, including messages that were kept before. Only
    // the store is free of repeats.
    GetMessagesEvent.Fire(channelName, batch);
}
