/*
 * Makes a new serializer for the server's records on every call.
 */
#include "game/server/saves/GameSerializerProducer.h"

#include "game/server/saves/BrindlecupJsonGameSerializer.h"

Ptr<GameSerializer> BrindlecupGameSerializerProducer::GetSerializer() {
    return Make<BrindlecupJsonGameSerializer>();
}
