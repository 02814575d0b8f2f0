#pragma once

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
inline constexpr const char* DECK_CARD_TEMPLATE = "DeckCard";

void RegisterCardTemplates(engine::Templates& templates);

// Builds a card widget without a drag on `root` from the "Card" template's editor data (for the screens
// that add a drag of their own).
::Card& BuildCard(engine::GameObject& root, const nlohmann::json& data);

} // namespace App::Garage
