/*
 * Builds the card widgets in two layers. BuildCard makes the bare card: a body that takes touches,
 * a face with pictures and numbers, and a back side. CARD_TEMPLATE adds the deck drag to it, and
 * the deck, merge and bath list items instantiate that template as a child, so a change to the
 * card reaches all of them. Deck items keep the card's own drag, while merge and bath items
 * replace it through BuildListItem. One call registers all four templates, and it must come before
 * an item is instantiated.
 */
#include "garage/GarageTemplates.h"

#include <string>

#include "engine/GameObject.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Settings.h"
#include "engine/assets/Templates.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "garage/CardsBorderSetup.h"
#include "garage/UiLayout.h"
#include "garage/bath/DragBathCard.h"
#include "garage/card/Card.h"
#include "garage/card/CardCharacteristicViewHandler.h"
#include "garage/card/CardView.h"
#include "garage/card/Characteristic.h"
#include "garage/card/FastenerOnCardViewHandler.h"
#include "garage/deck/DeckCard.h"
#include "garage/deck/DragCardsBeforeBattle.h"
#include "garage/merge/DragMerge.h"

namespace App::Garage {
namespace {

// The card's size is an object with "x" and "y" in the data, not an [x, y] pair, hence a type with
// its own reader.
struct Size {
    float x = 0, y = 0;
};
void from_json(const nlohmann::json& json, Size& size) {
    engine::ReadField(json, "x", size.x);
    engine::ReadField(json, "y", size.y);
}

// Starts as opaque white. Color() turns the four channels into the engine's type once they are
// read.
struct Rgba {
    float r = 1, g = 1, b = 1, a = 1;
    engine::Color Color() const { return {r, g, b, a}; }
};
void from_json(const nlohmann::json& json, Rgba& colour) {
    engine::ReadField(json, "r", colour.r);
    engine::ReadField(json, "g", colour.g);
    engine::ReadField(json, "b", colour.b);
    engine::ReadField(json, "a", colour.a);
}

// Sprite names for the badge at the card's foot; BuildCard copies them one by one into the badge's
// handler, so a new name needs a line in the reader and one there.
struct Fasteners {
    std::string attack, defence, closeAttack, heal, defenceClose;
};
void from_json(const nlohmann::json& json, Fasteners& fasteners) {
    engine::ReadField(json, "attack", fasteners.attack);
    engine::ReadField(json, "defence", fasteners.defence);
    engine::ReadField(json, "closeAttack", fasteners.closeAttack);
    engine::ReadField(json, "heal", fasteners.heal);
    engine::ReadField(json, "defenceClose", fasteners.defenceClose);
}

// The rectangle spans the anchors (fractions of the parent) plus `size`, placed at `position`.
engine::GameObject& Rect(const std::string& name, engine::GameObject& parent, engine::Vector2 anchorMin,
                         engine::Vector2 anchorMax, engine::Vector2 position, engine::Vector2 size) {
    auto* object = engine::RectTransform::Create(name, &parent);
    auto* rect = object->GetComponent<engine::RectTransform>();
    // With both anchors equal, `size` is the whole size: {0.15, 0.92} twice with {60, 30} gives a
    // box of 60 by 30. With anchors apart, it is added to the span between them.
    rect->SetAnchors(anchorMin, anchorMax);
    rect->SetSizeDelta(size);
    rect->SetAnchoredPosition(position);
    return *object;
}

// Raycasts are off unless asked for, so pictures laid over the card do not take the touches meant
// for its body.
engine::Image& AddImage(engine::GameObject& object, const std::string& sprite, bool hits = false) {
    auto* image = object.AddComponent<engine::Image>();
    image->SetSprite(sprite);
    image->SetRaycastTarget(hits);
    return *image;
}

App::Utils::Characteristic& AddNumber(const std::string& name, engine::GameObject& parent, engine::Vector2 anchor,
                                      int fontSize) {
    // The anchor is a point in fractions of the parent, so a number keeps its relative place when
    // the card's size changes, while its box stays 60 by 30.
    auto& object = Rect(name, parent, anchor, anchor, {}, {60, 30});
    auto* text = object.AddComponent<engine::Text>();
    text->SetFontSize(fontSize);
    text->SetRaycastTarget(false);
    return *object.AddComponent<App::Utils::Characteristic>();
}

} // namespace

// The card widget on `root`: the body takes the touches, the face shows the card.
Card& BuildCard(engine::GameObject& root, const nlohmann::json& data) {
    Size size;
    std::string body, back, iconBack, newCard, glow, borderSprite;
    Fasteners fasteners;
    Rgba manaAlt;
    int fontSize = 20;
    engine::ReadField(data, "size", size);
    engine::ReadField(data, "body", body);
    engine::ReadField(data, "back", back);
    engine::ReadField(data, "iconBack", iconBack);
    engine::ReadField(data, "newCardIcon", newCard);
    engine::ReadField(data, "glow", glow);
    engine::ReadField(data, "fasteners", fasteners);
    engine::ReadField(data, "manaAltColor", manaAlt);
    // The one optional entry: without it the numbers keep the size 20 set above.
    engine::ReadOptionalField(data, "fontSize", fontSize);

    auto* rect = root.GetComponent<engine::RectTransform>();
    // The root may come with a rectangle already; it is then reused, and a new one is added only
    // when there is none.
    if (!rect) rect = root.AddComponent<engine::RectTransform>();
    rect->SetSizeDelta({size.x, size.y});
    // This image covers the whole root and is the one created with raycasts on, so the card is
    // touched through it.
    AddImage(root, body, true);
    auto* group = root.AddComponent<engine::CanvasGroup>();

    auto& viewObject = UiLayout::Stretched("View", root);
    auto* view = viewObject.AddComponent<CardView>();
    // The view keeps the address of the loaded record, not a copy, so the record has to stay
    // loaded as long as the card lives.
    view->cardsBorderSetup = &engine::Settings::Load<SetupsScript::CardsBorderSetup>();
    auto& front = UiLayout::Stretched("FrontSide", viewObject);
    view->frontSide = &front;
    // Both squares are measured by the card's width alone: at size.x = 200 the backing is 160 wide
    // and the icon 140, which leaves a rim of 10 on each side.
    view->cardIconBack =
        &AddImage(Rect("IconBack", front, {0.5f, 0.55f}, {0.5f, 0.55f}, {}, {size.x * 0.8f, size.x * 0.8f}), iconBack);
    view->cardIcon =
        &AddImage(Rect("Icon", front, {0.5f, 0.55f}, {0.5f, 0.55f}, {}, {size.x * 0.7f, size.x * 0.7f}), "");
    view->border = &AddImage(UiLayout::Stretched("Border", front), "");
    // Anchoring to the bottom edge keeps the badge at a fixed distance from it, whatever the
    // card's height.
    auto& fastenerObject = Rect("Fastener", front, {0.5f, 0}, {0.5f, 0}, {0, 24}, {40, 40});
    auto* fastener = fastenerObject.AddComponent<FastenerOnCardViewHandler>();
    fastener->fastener = &AddImage(fastenerObject, "");
    fastener->attack = fasteners.attack;
    fastener->defence = fasteners.defence;
    fastener->closeAttack = fasteners.closeAttack;
    fastener->heal = fasteners.heal;
    fastener->defenceClose = fasteners.defenceClose;
    view->fastener = fastener;
    auto& life = Rect("LifeDuration", front, {1, 1}, {1, 1}, {-20, -20}, {36, 36});
    view->lifeDuration = &AddImage(life, "Cards/LifeDuration");

    auto& numbersObject = UiLayout::Stretched("Numbers", front);
    auto* numbers = numbersObject.AddComponent<CardCharacteristicViewHandler>();
    numbers->mana = &AddNumber("Mana", numbersObject, {0.15f, 0.92f}, fontSize);
    numbers->mana->altColor = manaAlt.Color();
    numbers->lvl = &AddNumber("Level", numbersObject, {0.5f, 0.92f}, fontSize);
    numbers->attack = &AddNumber("Attack", numbersObject, {0.2f, 0.2f}, fontSize);
    numbers->health = &AddNumber("Health", numbersObject, {0.8f, 0.2f}, fontSize);
    numbers->armor = &AddNumber("Armor", numbersObject, {0.5f, 0.2f}, fontSize);
    // This number is a child of the life badge, not of the numbers object, so hiding the badge
    // hides it too. The numbers handler still sets it through its pointer.
    auto& work = AddNumber("WorkDuration", life, {0.5f, 0.5f}, fontSize);
    numbers->workDuration = &work;

    auto& mark = Rect("NewCardIcon", front, {0, 1}, {0, 1}, {20, -20}, {36, 36});
    AddImage(mark, newCard);
    mark.SetActive(false);
    view->newCardIcon = &mark;
    auto& glowObject = UiLayout::Stretched("Glow", front);
    AddImage(glowObject, glow);
    // The glow, like the new-card mark above, is built complete but inactive; the view holds the
    // object itself and can switch it as a whole.
    glowObject.SetActive(false);
    view->_particles = &glowObject;

    auto& backObject = UiLayout::Stretched("BackSide", viewObject);
    view->backSide = &AddImage(backObject, back);
    // The front stays active and the back is switched off, so a new card lies face up.
    backObject.SetActive(false);

    // Card comes last because it ties together the view, group and numbers made above. Its `drag`
    // is left unset here: the template's builder adds one and stores it.
    auto* card = root.AddComponent<Card>();
    card->cardView = view;
    card->canvasGroup = group;
    card->handler = numbers;
    return *card;
}

namespace {

// The root of an item of a vertical list, anchored at the top edge that the list places it from.
engine::RectTransform* AddListItemRect(engine::GameObject& root) {
    auto* rect = root.AddComponent<engine::RectTransform>();
    rect->SetAnchors(VERTICAL_LIST_ITEM_ANCHOR, VERTICAL_LIST_ITEM_ANCHOR);
    return rect;
}

// A list item whose "Card" child carries the drag D (in place of the deck drag); the drag's copy is a
// plain "Card".
template <class D>
void BuildListItem(engine::GameObject& root) {
    auto* rect = AddListItemRect(root);
    root.AddComponent<engine::CanvasGroup>();
    auto* cardObject = engine::Templates::Get().Instantiate(CARD_TEMPLATE, &root); // the builder's own engine
    // The item takes its size from the card just built, so the "size" in the card's data also sets
    // the room a list item fills.
    rect->SetSizeDelta(cardObject->GetComponent<engine::RectTransform>()->SizeDelta());
    auto* card = cardObject->GetComponent<Card>();
    // The card arrives with the deck drag from its own template. That one is destroyed, and
    // `card->drag` is pointed at the new component below; otherwise the card would go on referring
    // to the old one.
    engine::GameObject::Destroy(card->drag);
    auto* drag = cardObject->AddComponent<D>();
    drag->cloneTemplate = CARD_TEMPLATE;
    card->drag = drag;
}

} // namespace

void RegisterCardTemplates(engine::Templates& templates) {
    // Checking one name is enough, as the four are registered together; later calls leave the
    // existing builders alone.
    if (templates.IsRegistered(CARD_TEMPLATE)) return;
    templates.Register(CARD_TEMPLATE, [](engine::GameObject& root, const nlohmann::json& data) {
        auto& card = BuildCard(root, data);
        auto* drag = root.AddComponent<DragCardsBeforeBattle>();
        drag->SetEnabled(false); // until a drop target is set up
        card.drag = drag;
    });
    // A deck item wraps a full card and keeps the drag that came with it, still disabled. It has a
    // back picture of its own, read from this template's data and separate from the card's back
    // side.
    templates.Register(DECK_CARD_TEMPLATE, [](engine::GameObject& root, const nlohmann::json& data) {
        std::string back;
        engine::ReadField(data, "back", back);
        auto* rect = AddListItemRect(root);
        root.AddComponent<engine::CanvasGroup>();
        auto* deckCard = root.AddComponent<DeckCard>();
        auto* card = engine::Templates::Get().Instantiate(CARD_TEMPLATE, &root); // the builder's own engine
        rect->SetSizeDelta(card->GetComponent<engine::RectTransform>()->SizeDelta());
        deckCard->normalCard = card->GetComponent<Card>();
        auto& backObject = UiLayout::Stretched("Back", root);
        deckCard->back = &AddImage(backObject, back);
        // Starts hidden, so the item first shows the card.
        backObject.SetActive(false);
    });
    // The template's data is ignored here and in the bath item below: their look comes from the
    // nested card, and the two differ just in the drag they carry.
    templates.Register(MERGE_CARD_TEMPLATE, [](engine::GameObject& root, const nlohmann::json&) {
        BuildListItem<Dialogs::Merge::DragMerge>(root);
    });
    templates.Register(BATH_CARD_TEMPLATE, [](engine::GameObject& root, const nlohmann::json&) {
        BuildListItem<Dialogs::BathCollection::DragBathCard>(root);
    });
}

} // namespace App::Garage
