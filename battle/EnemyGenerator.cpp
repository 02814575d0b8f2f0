/*
 * Stores the next enemy's bath kind and level through the data service and later builds its cards
 * from the matching deck. In a boss fight the stored kind also selects the boss's level and deck,
 * so SetBathType has to run before either is asked for. Chosen deck and built cards stay in one
 * shared state, which GetEnemiesCards refills and Deck reads.
 */
#include "battle/EnemyGenerator.h"

#include <algorithm>
#include <stdexcept>

#include "battle/BossWeaponBuild.h"
#include "battle/DeckSetup.h"
#include "core/BattleCardInfo.h"
#include "core/CounterType.h"
#include "core/IDataService.h"
#include "core/IGameInfoService.h"
#include "core/WeaponData.h"
#include "engine/PerEngine.h"
#include "engine/assets/Settings.h"
#include "foundation/CounterUtility.h"

namespace App::Battle {
namespace {
// The cards are owned here; both deck pointers are borrowed from the loaded settings and must not
// be deleted.
struct State {
    std::vector<std::shared_ptr<Cards::BattleCardInfo>> _battleCards;
    const SetupsScript::DeckSetup* _deckSetup = nullptr;
    const SetupsScript::Deck* _deck = nullptr;
};
State& Current() { return engine::PerEngine<State>(); }

bool TutorialOver(CodeBase::Infrastructure::IDataService& dataService) {
    return dataService.GetTutorialStepComplete(Tutorial::TutorialStepType::BATTLE_TUTORIAL_END);
}
} // namespace

int EnemyGenerator::GetEnemyBathType(CodeBase::Infrastructure::IDataService& dataService) {
    return static_cast<int>(dataService.GetLong(ENEMY_BATH));
}

void EnemyGenerator::SetBathType(CodeBase::Infrastructure::IDataService& dataService, int bathType) {
    dataService.SetLong(ENEMY_BATH,
                        TutorialOver(dataService) ? bathType : static_cast<int>(SetupsScript::BathType::BATH_TYPE_3));
}

void EnemyGenerator::SetBathLevel(CodeBase::Infrastructure::IDataService& dataService, int playerLevel, int mod) {
    // A player level of 8 with mod 3 gives 9, and level 1 with mod -2 gives 1.
    dataService.SetLong(ENEMY_BATH_LEVEL, std::clamp(playerLevel + mod, 1, 9));
}

int EnemyGenerator::GetBathLevel(CodeBase::Infrastructure::IDataService& dataService,
                                 CodeBase::Infrastructure::IGameInfoService& gameInfoService) {
    // The boss check comes first, so in a boss fight neither the stored level nor the tutorial
    // level counts.
    if (gameInfoService.IsBossFight())
        return BossWeaponBuild().BossBathLevel(static_cast<SetupsScript::BathType>(GetEnemyBathType(dataService)));
    if (TutorialOver(dataService)) return static_cast<int>(dataService.GetLong(ENEMY_BATH_LEVEL));
    return TUTORIAL_ENEMY_LEVEL;
}

const std::vector<std::shared_ptr<Cards::BattleCardInfo>>&
EnemyGenerator::GetEnemiesCards(CodeBase::Infrastructure::CounterUtility& counterUtility,
                                CodeBase::Infrastructure::IGameInfoService& gameInfoService,
                                CodeBase::Infrastructure::IDataService& dataService) {
    // Each call rebuilds the list and rolls the levels anew. The returned reference is to that
    // same list, so a caller that must keep a hand across calls has to copy the pointers.
    SetEnemyCards(counterUtility, dataService, gameInfoService.IsBossFight());
    return Current()._battleCards;
}

const SetupsScript::Deck* EnemyGenerator::Deck() { return Current()._deck; }

void EnemyGenerator::SetEnemyCards(CodeBase::Infrastructure::CounterUtility& counterUtility,
                                   CodeBase::Infrastructure::IDataService& dataService, bool isBoss) {
    auto& state = Current();
    // The deck settings are a resource of their own, loaded where the enemy's hand needs them.
    state._deckSetup = &engine::Settings::Load<SetupsScript::DeckSetup>();
    state._battleCards.clear();
    if (isBoss) {
        const auto boss = static_cast<SetupsScript::BathType>(GetEnemyBathType(dataService));
        state._deck = state._deckSetup->GetBossDeck(boss);
        // Settings validation covers BOSS_1 to BOSS_6 only; another stored kind, such as
        // BATH_TYPE_3, can still end here. By then the old cards are gone and Deck returns null.
        if (!state._deck) throw std::out_of_range("deck_setup has no boss deck for " + engine::EnumName(boss));
    } else {
        const auto wins = static_cast<int>(counterUtility.GetMoney(CodeBase::Infrastructure::CounterType::BATTLES_WIN));
        state._deck = &state._deckSetup->GetDeck(wins);
    }
    for (const auto& entry : state._deck->GetCards()) {
        auto card = std::make_shared<Cards::BattleCardInfo>();
        // Level rows have no range check of their own, so a row of 0 becomes 1 and a row of 12
        // becomes 10. The roll is made per card, so cards of one hand can differ in level.
        card->Level = std::clamp(state._deck->GetCardLevel(), 1, 10);
        card->WeaponType = entry.GetWeaponType();
        card->type = Library::Utils::ReflectionUtils::GetAttribute<SetupsScript::WeaponData>(entry.GetWeaponType())
                         ->ActionType();
        state._battleCards.push_back(std::move(card));
    }
}

} // namespace App::Battle
