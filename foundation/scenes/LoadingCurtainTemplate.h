#pragma once

namespace engine {
class Templates;
}

namespace CodeBase::Infrastructure {

// The template of the loading curtain: a root canvas over every other (group, full-screen
// background, logo, highlight and the highlight's end marker) carrying the LoadingCurtain. Its
// editor fields come from templates/LoadingCurtain.json. Registered once per engine, at start-up.
inline constexpr const char* LOADING_CURTAIN_TEMPLATE = "LoadingCurtain";

void RegisterLoadingCurtainTemplate(engine::Templates& templates);

} // namespace CodeBase::Infrastructure
