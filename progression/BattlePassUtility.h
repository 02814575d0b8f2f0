#pragma once
#include <string>

#include "core/IBattlePassState.h"

namespace engine {
class SignalBus;
}
namespace CodeBase::Infrastructure {
class CounterUtility;
class IDataService;
class IGameInfoService;
} // namespace CodeBase::Infrastructure
namespace App::Analytics {
class IAnalytics;
}

namespace App::Dialogs::BattlePass {

struct PrizeItem;

// Keeps the battle pass's state in the stored values (the keys of IBattlePassState, each followed by
// the step's index in plain digits) and pays its prizes; one for the whole run.
class BattlePassUtility final : public IBattlePassState {
public:
    // Stored preference, followed by the step's index: 1 once the step's claim event was sent.
    static constexpr const char* PRIZE_COLLECT_FOR_ANALYTICS = "PRIZE_COLLECT_FOR_ANALYTICS";

    // The container's form: filled by Construct.
    BattlePassUtility() = default;
    BattlePassUtility(CodeBase::Infrastructure::IDataService& dataService,
                      CodeBase::Infrastructure::CounterUtility& counterUtility, engine::SignalBus& signalBus);
    void Construct(CodeBase::Infrastructure::IDataService& dataService,
                   CodeBase::Infrastructure::CounterUtility& counterUtility, engine::SignalBus& signalBus);

    int64_t GetBattlePassCurrentStep() override;
    void SetBattlePassCurrentStep(int index) override;
    void AppendBattlePassStepProgress(int index) override;
    // Adds an amount of won battles to the step's progress at once (a negative amount takes them
    // away, never below 0).
    void AppendBattlePassStepProgress(int index, int64_t amount);
    int64_t GetBattlePassStepProgress(int index) override;
    void SetBattlePassStepComplete(int index) override;
    bool GetBattlePassStepComplete(int index) override;
    void SetPrizeClaimed(int index, bool isClaimed) override;
    void SetPremPrizeClaimed(int index, bool isClaimed) override;
    bool IsPrizeClaimed(int index) override;
    bool IsPremPrizeClaimed(int index) override;

    // Claims one prize of the step: the step's "battle-pass_step_collect" goes out with its first
    // claimed prize only; the prize of its kind is paid (a chest or booster kind without its stored
    // row gets the row, so nothing is lost; NONE pays nothing); then the prize is marked claimed on
    // its track. The callers check beforehand that the step is complete and the prize unclaimed.
    void ApplyPrize(const PrizeItem& prizeItem, int prizeIndex, bool prem,
                    CodeBase::Infrastructure::IGameInfoService& infoService, engine::SignalBus& signalBus,
                    Analytics::IAnalytics& analytics);

private:
    CodeBase::Infrastructure::IDataService& Data() const;
    static std::string Key(const char* prefix, int index) { return prefix + std::to_string(index); }
    void ApplyBathCards(const PrizeItem& prizeItem, CodeBase::Infrastructure::IGameInfoService& infoService,
                        engine::SignalBus& signalBus);
    void ApplyWeaponCards(const PrizeItem& prizeItem, CodeBase::Infrastructure::IGameInfoService& infoService,
                          engine::SignalBus& signalBus);

    CodeBase::Infrastructure::IDataService* _dataService = nullptr;
    CodeBase::Infrastructure::CounterUtility* _counterUtility = nullptr;
    engine::SignalBus* _signalBus = nullptr;
};

} // namespace App::Dialogs::BattlePass
