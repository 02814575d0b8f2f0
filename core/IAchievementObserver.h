#pragma once
#include "core/IService.h"

namespace engine {
class SignalBus;
}
namespace CodeBase::Infrastructure {
class IDataService;
}
namespace App::Analytics {
class IAnalytics;
}

namespace App::Achievements {

struct TaskSetup;

// Keeps the daily tasks and achievements and counts the game's events towards them.
class IAchievementObserver : public CodeBase::Infrastructure::IService {
public:
    // Once per process, at start-up; the arguments outlive the observer.
    virtual void Setup(CodeBase::Infrastructure::IDataService& dataService, engine::SignalBus& signalBus,
                       const TaskSetup& taskSetup, Analytics::IAnalytics& analytics) = 0;
};

} // namespace App::Achievements
