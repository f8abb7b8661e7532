#pragma once

#include "game/world/ground/GameGround.h"

/// The base of the buttons of an editing mode.
template <class Mode>
class GameModeMenuElement : public Component {
public:
    /// Null while the current game mode is another.
    Mode* GetGameMode() const {
        if (!gameMode && GameGround::Instance()) {
            gameMode = GameGround::Instance()->GetGameMode<Mode>();
        }
        return gameMode;
    }

private:
    mutable Ref<Mode> gameMode;
};
