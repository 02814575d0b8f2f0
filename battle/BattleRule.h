#pragma once
#include <cstddef>
#include <typeinfo>
#include <vector>

namespace App::Battle {

// Hands out the battle's state types in a fixed order, over and over.
class IBattleRule {
public:
    virtual ~IBattleRule() = default;
    // The next state type; a rule whose queue is empty is a std::logic_error.
    virtual const std::type_info& GetNextState() = 0;
    virtual void RemoveState(const std::type_info& state) = 0;
};

class BattleRule : public IBattleRule {
public:
    const std::type_info& GetNextState() override;
    void RemoveState(const std::type_info& state) override;

protected:
    std::vector<const std::type_info*> _stateQueue;

private:
    size_t nextState = 0; // the position of the pass over the queue
};

// The rule of random and boss battles: pre-battle, player preparing, fighting, without end.
class RandomBattleRule final : public BattleRule {
public:
    explicit RandomBattleRule(bool flag);
};

} // namespace App::Battle
