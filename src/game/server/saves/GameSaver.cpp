/*
 * Runs an endless task that asks the controller to save once `frequencies` seconds have passed
 * since its last save, whatever caused that one.
 */
#include "game/server/saves/GameSaver.h"

#include "engine/templates/Fields.h"
#include "game/foundation/shell/MainController.h"
#include "game/foundation/time/DateTimeManager.h"

void GameSaver::DeclareFields(Fields& fields) {
    fields.Add("frequencies", frequencies);
}

void GameSaver::OnStarted() {
    StartTask(StartSaving());
}

Task GameSaver::StartSaving() {
    float wait = frequencies;
    while (true) {
        co_await Seconds(wait);
        MainController* controller = MainController::Instance();
        const auto elapsed = static_cast<float>((NowUtc() - controller->LastSaveTime()).TotalSeconds());
        if (elapsed >= frequencies) {
            controller->SaveGame();
            wait = frequencies;
        } else {
            // With 180 and a save made 50 seconds ago, the next sleep is 130.
            wait = frequencies - elapsed;
        }
    }
}
