/*
 * Builds the pieces that card dialogs share: a filter tab made from a laid-out button, and a
 * spacing read from template data. The tab's handler sits on the button's own object and the
 * new-cards mark is its child, so both go wherever the button goes.
 */
#include "garage/CardListLayout.h"

#include "engine/GameObject.h"
#include "engine/assets/JsonFields.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "garage/UiLayout.h"
#include "garage/deck/FilterButtonHandler.h"

namespace App::Garage {

Dialogs::Merge::FilterButtonHandler& AddFilterTab(const UiLayout& layout, const std::string& name,
                                                  engine::GameObject& parent, Dialogs::Merge::FilterType filter,
                                                  const nlohmann::json& looks) {
    auto& button = layout.PlaceButton(name, parent);
    auto* tab = button.Owner().AddComponent<Dialogs::Merge::FilterButtonHandler>();
    tab->filterButton = &button;
    tab->icon = button.GetComponent<engine::Image>();
    tab->_filterType = filter;
    engine::ReadField(looks, "active", tab->active);
    engine::ReadField(looks, "nonActive", tab->nonActive);
    // The layout needs a second element for the tab: one named "Melee" goes with "MeleeNewCards".
    auto& mark = layout.Place(name + "NewCards", button.Owner());
    tab->newCardsIcon = mark.GetComponent<engine::Image>();
    // The handler already holds the mark's image, so hiding the object here loses nothing.
    mark.SetActive(false);
    return *tab;
}

engine::Vector2 ReadSpacing(const nlohmann::json& data, const std::string& key) {
    engine::Vector2 spacing;
    engine::ReadField(data, key, spacing);
    return spacing;
}

} // namespace App::Garage
