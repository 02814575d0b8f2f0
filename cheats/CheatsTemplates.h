#pragma once

namespace engine {
class Templates;
}

namespace Core::Cheats {

// The panel's templates, once: the window ("UI/Cheats/CheatsWindow", with its tab strip, close
// button and content scroll view), the section, the tab button and the five elements
// ("UI/Cheats/CheatsButton", "...Toggle", "...Label", "...Slider", "...ButtonWithInput").
void RegisterCheatsTemplates(engine::Templates& templates);

} // namespace Core::Cheats
