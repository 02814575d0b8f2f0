#pragma once

namespace engine {
class GameObject;
class Templates;
} // namespace engine

namespace App::Garage {

// "GarageScreen": the garage's interface under the main canvas (the top and bottom panels, the
// collection buttons, the double-reward button, the places of the boss button and the chest slots)
// laid out by data/templates/GarageScreen.json, and its stage in the world: the cameras, the
// showcase of the player's bath and the title intro.
inline constexpr const char* GARAGE_SCREEN_TEMPLATE = "GarageScreen";
inline constexpr const char* GARAGE_STAGE_TEMPLATE = "GarageStage";

void RegisterGarageScreenTemplates(engine::Templates& templates);

// Builds the garage into the scene being built: the screen under `mainCanvas` (whose world unit
// becomes a tenth of the screen's height, as the scene's camera shows it) and the stage beside it,
// wired to each other. Returns the screen.
engine::GameObject& AddGarage(engine::GameObject& mainCanvas);

} // namespace App::Garage
