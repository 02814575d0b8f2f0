#pragma once
#include "engine/Math.h"

#include <nlohmann/json_fwd.hpp>

class Card;
namespace engine {
class GameObject;
class Templates;
} // namespace engine

namespace App::Garage {

// The card templates, registered once per engine; their editor fields come from
// data/templates/<Name>.json.
//   "Card": the card widget, a weapon or bath face with its numbers; its drag drops a copy of the
//           card onto the deck (DragCardsBeforeBattle).
//   "DeckCard": an item of the weapon collection's and the deck's lists: a DeckCard holding a "Card".
inline constexpr const char* CARD_TEMPLATE = "Card";
//   "MergeCard", "BathCard": items of the merge list and of the bath collection: a "Card" child whose
//           drag is the merge drag (DragMerge) or the bath drag (DragBathCard).
inline constexpr const char* DECK_CARD_TEMPLATE = "DeckCard";
inline constexpr const char* MERGE_CARD_TEMPLATE = "MergeCard";
inline constexpr const char* BATH_CARD_TEMPLATE = "BathCard";

// Where the lists place their items from: the top edge of a vertical list's content, the left edge
// of a horizontal one's. The list item templates are anchored there; a bare "Card" shown in a
// horizontal list is anchored by its list's adapter.
inline constexpr engine::Vector2 VERTICAL_LIST_ITEM_ANCHOR{0.5f, 1};
inline constexpr engine::Vector2 HORIZONTAL_LIST_ITEM_ANCHOR{0, 0.5f};

void RegisterCardTemplates(engine::Templates& templates);

// Builds a card widget without a drag on `root` from the "Card" template's editor data (for the screens
// that add a drag of their own).
::Card& BuildCard(engine::GameObject& root, const nlohmann::json& data);

} // namespace App::Garage
