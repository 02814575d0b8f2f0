#pragma once
#include <string>

#include "core/WeaponType.h"
#include "engine/Component.h"

namespace engine {
class GameObject;
class Image;
} // namespace engine
namespace App::SetupsScript {
struct CardsBorderSetup;
}
class FastenerOnCardViewHandler;

// The face of a card: its pictures, frame, badges and glow. Every field is set in the editor;
// lifeDuration and newCardIcon may be absent.
class CardView : public engine::Component {
public:
    engine::Image* cardIcon = nullptr;     // the card picture
    engine::Image* cardIconBack = nullptr; // behind the picture
    engine::GameObject* frontSide = nullptr;
    engine::Image* backSide = nullptr;
    engine::Image* border = nullptr;       // the frame
    engine::Image* lifeDuration = nullptr; // the work-duration badge of weapon cards
    engine::GameObject* newCardIcon = nullptr;
    engine::GameObject* _particles = nullptr; // the glow
    const App::SetupsScript::CardsBorderSetup* cardsBorderSetup = nullptr;
    FastenerOnCardViewHandler* fastener = nullptr;

    void SetCardIcon(const std::string& sprite);
    // The weapon frame of the level (the frame keeps the template's size: pictures carry no size here); a level without
    // a frame is a configuration error (std::out_of_range naming it).
    void SetBorder(int level, App::SetupsScript::WeaponType weaponType);
    // The bath frame of the level, likewise.
    void SetBathBorder(int level);
    // The front side when true, the back side when false; always one of the two.
    void ChangeCardState(bool activate);
    void ActivateNewCardIcon(bool activate);
    void ChangeStateOfParticles(bool activate);
    void EnableIconBack(bool activate);

private:
    const App::SetupsScript::CardsBorderSetup& Borders() const;
    void SetFrame(const std::string* frame, int level, const char* kind);
};
