#pragma once

namespace engine {
class SignalBus;
}
namespace CodeBase::Infrastructure {
class CounterUtility;
class IDataService;
} // namespace CodeBase::Infrastructure

namespace App::Dialogs::BattlePass {

// Keeps the battle pass's state in the stored values and pays its prizes; one for the whole run.
class BattlePassUtility {
public:
    // The container's form: filled by Construct.
    BattlePassUtility() = default;
    BattlePassUtility(CodeBase::Infrastructure::IDataService& dataService,
                      CodeBase::Infrastructure::CounterUtility& counterUtility, engine::SignalBus& signalBus);
    void Construct(CodeBase::Infrastructure::IDataService& dataService,
                   CodeBase::Infrastructure::CounterUtility& counterUtility, engine::SignalBus& signalBus);

private:
    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    CodeBase::Infrastructure::CounterUtility* _counterUtility = nullptr;
    engine::SignalBus* _signalBus = nullptr;
};

} // namespace App::Dialogs::BattlePass
