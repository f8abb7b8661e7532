#pragma once

#include "engine/scene/Component.h"

class GameSerializer;

/// Sits on the application controller's object, and chooses the game's serializer.
class GameSerializerProducer : public Component {
public:
    virtual Ptr<GameSerializer> GetSerializer() = 0;
};

class BrindlecupGameSerializerProducer : public GameSerializerProducer {
public:
    Ptr<GameSerializer> GetSerializer() override;
};
