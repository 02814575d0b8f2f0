/*
 * Computes the display order of card lists as positions, leaving the cards themselves untouched,
 * and sorts weapon cards into families for the filter tabs. The template functions in the header
 * apply both to the stored lists.
 */
#include "garage/deck/CardGrouping.h"

#include <algorithm>
#include <numeric>

#include "core/WeaponData.h"

namespace App::Cards {

// Example: positions 0 to 5 hold kind 1 at levels 1, 1, 2, kind 2 at levels 3, 3 and kind 3 at
// level 1. Kind 1 gives the pair 1, 0 and the single 2, kind 2 gives the pair 4, 3, and kind 3 the
// single 5. Reversing the pairs and adding the singles gives 3, 4, 0, 1, 2, 5.
std::vector<std::size_t> PairsFirstOrder(const std::vector<const ICardInfo*>& cards) {
    std::vector<std::size_t> source(cards.size());
    std::iota(source.begin(), source.end(), 0);
    auto type = [&](std::size_t i) { return cards[i]->GetCardType(); };
    auto level = [&](std::size_t i) { return cards[i]->GetLevel(); };
    std::stable_sort(source.begin(), source.end(), [&](std::size_t a, std::size_t b) { return type(a) < type(b); });

    std::vector<std::size_t> result;
    std::vector<std::size_t> singles;
    // The sorted list holds each kind in one run: walk it run by run.
    for (auto first = source.begin(); first != source.end();) {
        auto last = std::find_if(first, source.end(), [&](std::size_t i) { return type(i) != type(*first); });
        std::vector<std::size_t> group(first, last);
        first = last;
        if (group.size() == 1) {
            singles.push_back(group.front());
            continue;
        }
        std::stable_sort(group.begin(), group.end(), [&](std::size_t a, std::size_t b) { return level(a) < level(b); });
        // This also flips cards of equal level; the reverse of the whole result further down flips
        // them back, so both are needed to keep their relative order.
        std::reverse(group.begin(), group.end());
        std::vector<std::size_t> paired;
        for (std::size_t card : group) {
            // Positions are compared, not records, so a card never partners itself while an equal
            // copy does count.
            const bool partnered = std::any_of(group.begin(), group.end(), [&](std::size_t other) {
                return other != card && level(other) == level(card);
            });
            (partnered ? paired : singles).push_back(card);
        }
        result.insert(result.end(), paired.begin(), paired.end());
    }
    std::reverse(result.begin(), result.end());
    result.insert(result.end(), singles.begin(), singles.end());
    return result;
}

Dialogs::Merge::FilterType WeaponFamily(const ICardInfo& card) {
    const auto type = static_cast<SetupsScript::WeaponType>(card.GetCardType());
    // Bath cards are turned away because their type number belongs to another enum and could match
    // a weapon kind by chance.
    if (card.IsBathCard() || !engine::IsDefined(type)) return Dialogs::Merge::FilterType::NONE;
    const auto* row = Library::Utils::ReflectionUtils::GetAttribute<SetupsScript::WeaponData>(type);
    return row ? row->FilterType() : Dialogs::Merge::FilterType::NONE;
}

bool IsBomb(const ICardInfo& card) {
    const auto type = static_cast<SetupsScript::WeaponType>(card.GetCardType());
    return type == SetupsScript::WeaponType::BOMB_ILLNESS || type == SetupsScript::WeaponType::MINA_BOMB;
}

} // namespace App::Cards
