#pragma once
#include "cheats/Cheats.h"
#include "cheats/CheatsTemplates.h"
#include "cheats/CheatsWindow.h"
#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/assets/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"

namespace cheats_test {

// A canvas holding the cheat panel's window, enabled and hidden, with its first frame run. The
// window goes with the test, so no test leaves the facade a window of a finished engine.
class PanelScene {
public:
    PanelScene() {
        Core::Cheats::RegisterCheatsTemplates(engine::Templates::Get());
        canvas = engine::RectTransform::Create("Canvas");
        canvas->AddComponent<engine::Canvas>();
        Core::Cheats::Cheats::Initialize(*canvas->GetComponent<engine::RectTransform>(), true);
        window = Core::Cheats::Cheats::GetWindow();
        engine.Step();
    }
    ~PanelScene() { Core::Cheats::Cheats::DeInitialize(); }

    engine::Engine engine;
    engine::GameObject* canvas = nullptr;
    Core::Cheats::CheatsWindow* window = nullptr;
};

} // namespace cheats_test
