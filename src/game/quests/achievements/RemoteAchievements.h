#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/base/Handles.h"

class Achievement;

/// A phone platform's store of the player's achievements, told of every step. Until a load has succeeded it is not
/// ready, and is told nothing.
class RemoteAchievements : public Managed {
public:
    bool IsReady() const { return ready; }
    const std::string& UserId() const { return userId; }

    virtual bool SupportsGetProgress() const = 0;
    /// 0 to 100, as the platform has it.
    virtual float GetProgress(const Achievement& achievement) const = 0;
    virtual void LoadAchievements(const std::string& forUserId) = 0;
    virtual void ReportProgress(const Achievement& achievement) = 0;
    virtual void ResetAllAchievements() = 0;

    Event<bool, RemoteAchievements*> achievementsLoaded;

protected:
    /// For the implementations, when a load ends. A failure leaves a service that was ready as it was.
    void OnAchievementsLoaded(bool success);
    /// A new load starts from not ready.
    void SetReady(bool value) { ready = value; }

    std::string userId;

private:
    bool ready = false;
};
