/*
 * Reads the bar's layout and the card data from their template files once, then registers three
 * builders that assemble the bar, the hand card and the enemy slot in code. The builders capture
 * those values by copy and ignore the json they are called with, so they do not depend on anything
 * that lives only during registration. The bar builder makes no cards itself: it writes template
 * names into the two hand handlers, which make their cards from those names later.
 */
#include "battle/cards/CardBarTemplates.h"

#include <nlohmann/json.hpp>

#include "battle/cards/CardRow.h"
#include "battle/cards/EnemyCard.h"
#include "battle/cards/EnemyCardHandler.h"
#include "battle/cards/PlayerCardsHandler.h"
#include "battle/cards/WeaponStater.h"
#include "engine/GameObject.h"
#include "engine/assets/DataFile.h"
#include "engine/assets/JsonFields.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/RichText.h"
#include "garage/GarageTemplates.h"
#include "garage/card/Card.h"
#include "garage/card/CardView.h"

namespace App::Battle {
namespace {

// A position relative to the parent. A default one is (0, 0), which is what the two "Cards"
// containers are placed with.
struct Place {
    float x = 0, y = 0;
    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("x", &Place::x), engine::Field("y", &Place::y));
    }
};

// The strings in Fields are the keys of the data file, so a member can be renamed freely but a
// string only together with the file.
struct CardBarLayout {
    int sortOrder = 0;
    // Used as a divisor for the root's scale, so it must not be zero.
    float pixelsPerUnit = 100;
    Place playerHand, deckCounter, enemyHand;
    float cardSpacing = 160;
    float enemyCardScale = 0.5f;
    // Measured in the row, outside the slot's own scale: at scale 0.5 a card 160 wide covers only
    // 80 of a 160 step.
    float enemySpacing = 160;
    std::string enemyCardBack;

    static constexpr auto Fields() {
        return engine::JsonFields(engine::Field("sortOrder", &CardBarLayout::sortOrder),
                                  engine::Field("pixelsPerUnit", &CardBarLayout::pixelsPerUnit),
                                  engine::Field("playerHand", &CardBarLayout::playerHand),
                                  engine::Field("cardSpacing", &CardBarLayout::cardSpacing),
                                  engine::Field("deckCounter", &CardBarLayout::deckCounter),
                                  engine::Field("enemyHand", &CardBarLayout::enemyHand),
                                  engine::Field("enemyCardScale", &CardBarLayout::enemyCardScale),
                                  engine::Field("enemySpacing", &CardBarLayout::enemySpacing),
                                  engine::Field("enemyCardBack", &CardBarLayout::enemyCardBack));
    }
};

// Both the reading and the conversion to the struct run inside the callback, so an error in either
// one is raised while the wrapper knows which file is being read.
CardBarLayout ReadLayout() {
    const auto path = engine::Templates::PathOf(CARD_BAR_TEMPLATE);
    return engine::ReadingDataFile(path, [&] { return engine::ReadValue<CardBarLayout>(engine::ReadDataFile(path)); });
}

// Kept as raw json because Garage::BuildCard takes it in that form. The path is that of the garage
// card template, so a change to that file changes the battle cards too.
nlohmann::json ReadCardData() {
    const auto path = engine::Templates::PathOf(Garage::CARD_TEMPLATE);
    return engine::ReadingDataFile(path, [&] { return engine::ReadDataFile(path); });
}

// Returns the rect rather than the object; callers that need the object go through Owner().
engine::RectTransform& PlacedRect(const char* name, engine::GameObject& parent, Place at) {
    auto* rect = engine::RectTransform::Create(name, &parent)->GetComponent<engine::RectTransform>();
    rect->SetAnchoredPosition({at.x, at.y});
    return *rect;
}

engine::RichText& Label(const char* name, engine::GameObject& parent, Place at) {
    return *PlacedRect(name, parent, at).Owner().AddComponent<engine::RichTextUI>();
}

// The hand card: the picture carries the drag, its backing copy sits under it at the same place.
void BuildBattleCard(engine::GameObject& root, const nlohmann::json& cardData) {
    // Comes first because the steps below copy from and attach to the picture that BuildCard
    // makes.
    auto& card = Garage::BuildCard(root, cardData);
    auto& picture = card.cardView->cardIcon->Owner();
    auto* pictureRect = picture.GetComponent<engine::RectTransform>();
    auto* backObject = engine::RectTransform::Create("PreviewBack", picture.Parent());
    // Taking the picture's index moves the picture up by one: with the picture at 2, the back
    // lands at 2 and the picture at 3, so the back lies beneath it.
    backObject->SetSiblingIndex(picture.SiblingIndex());
    auto* backRect = backObject->GetComponent<engine::RectTransform>();
    // Position and size are relative to the anchors, so the same numbers give the same rectangle
    // only once the anchors match.
    backRect->SetAnchors(pictureRect->AnchorMin(), pictureRect->AnchorMax());
    backRect->SetAnchoredPosition(pictureRect->AnchoredPosition());
    backRect->SetSizeDelta(pictureRect->SizeDelta());
    auto* back = backObject->AddComponent<engine::Image>();
    back->SetRaycastTarget(false);
    // The picture is what the finger takes: the rest of the card lets touches through to it.
    for (auto* graphic : root.GetComponentsInChildren<engine::Graphic>(true))
        if (&graphic->Owner() != &picture) graphic->SetRaycastTarget(false);
    // The loop only skips the picture, so it is switched on here whatever BuildCard left it at.
    card.cardView->cardIcon->SetRaycastTarget(true);
    // The drag moves the object it sits on, the picture, while its card pointer names the whole
    // widget, which it only scales.
    auto* stater = picture.AddComponent<WeaponStater>();
    stater->PreviewBack = back;
    stater->card = root.GetComponent<engine::RectTransform>();
    card.drag = stater;
}

void BuildEnemyCard(engine::GameObject& root, const CardBarLayout& layout, const nlohmann::json& cardData) {
    auto* rect = root.GetComponent<engine::RectTransform>();
    if (!rect) rect = root.AddComponent<engine::RectTransform>();
    // Set on the root so that the face and the back shrink together.
    root.GetTransform().SetLocalScale({layout.enemyCardScale, layout.enemyCardScale, 1});
    auto* slot = root.AddComponent<EnemyCard>();
    auto* face = engine::RectTransform::Create("Card", &root);
    slot->card = &Garage::BuildCard(*face, cardData);
    // The size passes from the face to the root and from there to the back, so the face has to be
    // built before either is sized.
    rect->SetSizeDelta(face->GetComponent<engine::RectTransform>()->SizeDelta());
    // Matches a slot that is face down; EnemyCard::Show activates it.
    face->SetActive(false);
    auto* back = engine::RectTransform::Create("Back", &root);
    back->GetComponent<engine::RectTransform>()->SetSizeDelta(rect->SizeDelta());
    slot->backImg = back->AddComponent<engine::Image>();
    slot->backImg->SetSprite(layout.enemyCardBack);
}

void BuildCardBar(engine::GameObject& root, const CardBarLayout& layout) {
    auto* rect = root.GetComponent<engine::RectTransform>();
    // A canvas object may come without a rect. It is added before the children, which are placed
    // relative to it.
    if (!rect) root.AddComponent<engine::RectTransform>();
    root.AddComponent<engine::Canvas>()->SetSortOrder(layout.sortOrder);
    // With 100 pixels per unit the scale is 0.01, so a hand placed at x = 300 stands 3 world units
    // from the root.
    root.GetTransform().SetLocalScale({1 / layout.pixelsPerUnit, 1 / layout.pixelsPerUnit, 1});

    auto& playerObject = PlacedRect("PlayerCardsHandler", root, layout.playerHand).Owner();
    auto* player = playerObject.AddComponent<PlayerCardsHandler>();
    // The cards get a container of their own because CardRow moves every active child that has a
    // rect; the deck labels stay outside it as its siblings.
    player->CardParent = &PlacedRect("Cards", playerObject, {}).Owner();
    player->CardParent->AddComponent<CardRow>()->spacing = layout.cardSpacing;
    player->CardView = BATTLE_CARD_TEMPLATE;
    player->currentDeckCardCounter = &Label("CurrentDeckCardCounter", playerObject, layout.deckCounter);
    // Sits 40 units below the counter: a counter at y = 100 puts this label at y = 60.
    player->maxCardCount = &Label("MaxCardCount", playerObject, {layout.deckCounter.x, layout.deckCounter.y - 40});

    auto& enemyObject = PlacedRect("EnemyCardHandler", root, layout.enemyHand).Owner();
    auto* enemy = enemyObject.AddComponent<EnemyCardHandler>();
    enemy->CardParent = &PlacedRect("Cards", enemyObject, {}).Owner();
    enemy->CardParent->AddComponent<CardRow>()->spacing = layout.enemySpacing;
    enemy->CardView = Garage::CARD_TEMPLATE;
    // The slots are made from this name. CardView above names the plain card, without a slot or a
    // back.
    enemy->_enemyCard = ENEMY_CARD_TEMPLATE;
}

} // namespace

// The bar's name stands for all three in the check, so a repeated call reads no file and registers
// nothing.
void RegisterCardBarTemplates(engine::Templates& templates) {
    if (templates.IsRegistered(CARD_BAR_TEMPLATE)) return;
    const auto layout = ReadLayout();
    templates.Register(CARD_BAR_TEMPLATE,
                       [layout](engine::GameObject& root, const nlohmann::json&) { BuildCardBar(root, layout); });
    const auto cardData = ReadCardData();
    templates.Register(BATTLE_CARD_TEMPLATE, [cardData](engine::GameObject& root, const nlohmann::json&) {
        BuildBattleCard(root, cardData);
    });
    templates.Register(ENEMY_CARD_TEMPLATE, [layout, cardData](engine::GameObject& root, const nlohmann::json&) {
        BuildEnemyCard(root, layout, cardData);
    });
}

} // namespace App::Battle
