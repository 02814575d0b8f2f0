/*
 * Turns a card's level and kind into the pictures on its face. SetBorder and SetBathBorder look up
 * a frame through Borders, hand it to SetFrame, then set the badge and the mount picture. The
 * other methods each switch or fill one part of the face.
 */
#include "garage/card/CardView.h"

#include <stdexcept>

#include "engine/GameObject.h"
#include "engine/ui/Image.h"
#include "garage/CardsBorderSetup.h"
#include "garage/card/FastenerOnCardViewHandler.h"

void CardView::SetCardIcon(const std::string& sprite) { cardIcon->SetSprite(sprite); }

// A null frame is how the lookup reports a level without a row. It throws before the border is
// touched, and since both callers come here first, their badge and mount picture stay as they were
// too.
void CardView::SetFrame(const std::string* frame, int level, const char* kind) {
    if (!frame)
        throw std::out_of_range(std::string("CardsBorderSetup has no ") + kind + " frame for level " +
                                std::to_string(level) + ": add a row for it");
    border->SetSprite(*frame);
}

const App::SetupsScript::CardsBorderSetup& CardView::Borders() const {
    if (!cardsBorderSetup) throw std::logic_error("card face '" + Owner().Path() + "' has no CardsBorderSetup set");
    return *cardsBorderSetup;
}

void CardView::SetBorder(int level, App::SetupsScript::WeaponType weaponType) {
    SetFrame(Borders().GetBasicCardBorderByLevel(level), level, "weapon card");
    // Switched on explicitly because SetBathBorder hides the badge, so a face that showed a bath
    // gets it back.
    if (lifeDuration) lifeDuration->Owner().SetActive(true);
    fastener->Setup(weaponType);
}

void CardView::SetBathBorder(int level) {
    SetFrame(Borders().GetBathCardBorderByLevel(level), level, "bath card");
    if (lifeDuration) lifeDuration->Owner().SetActive(false);
    fastener->SetBathFastener();
}

void CardView::ChangeCardState(bool activate) {
    frontSide->SetActive(activate);
    backSide->Owner().SetActive(!activate);
}

void CardView::ActivateNewCardIcon(bool activate) {
    if (newCardIcon) newCardIcon->SetActive(activate);
}

void CardView::ChangeStateOfParticles(bool activate) {
    if (_particles) _particles->SetActive(activate);
}

void CardView::EnableIconBack(bool activate) { cardIconBack->Owner().SetActive(activate); }
