/*
 * Decides whether the player has to be asked for consent, shows the view and records the answer.
 * ShowGdpr either raises the accepted event at once or has CallGdpr build the view and listen to
 * its two events. A tap then comes back through OnAccepted or OnDeclined into Answer, which closes
 * the view, stores the state and tells the listeners.
 */
#include "services/gdpr/Service/GdprService.h"

#include <stdexcept>

#include "engine/Engine.h"
#include "engine/GameObject.h"
#include "engine/Log.h"
#include "engine/PlayerPrefs.h"
#include "engine/assets/Templates.h"
#include "engine/ui/RectTransform.h"
#include "services/gdpr/Constants/GdprConstants.h"
#include "services/gdpr/Enum/GdprState.h"
#include "services/gdpr/View/GdprViewTemplate.h"

namespace Vantrel::GDPR::Logic::Service {
namespace {

using Enum::GdprState;

// The run's one service, made with the engine's modules and ended with them.
struct GdprServiceModule : engine::IEngineModule {
    static constexpr int ORDER = 0; // no frame work: its place in the frame does not matter
    explicit GdprServiceModule(engine::Engine&) {}
    GdprService service;
};

} // namespace

GdprService& GdprService::Instance() { return engine::Engine::Current().Module<GdprServiceModule>().service; }

// With version 0.0.1 the key is "GdprService.GDPR:0.0.1"; an answer stored under another version
// is not found and reads as 0.
std::string GdprService::PreferenceKey() { return "GdprService." + Constants::GdprConstants::GDPR_VERSION(); }

int GdprService::GetGdprState() const { return engine::PlayerPrefs::GetInt(PreferenceKey(), 0); }

void GdprService::SetGdprState(int state) {
    engine::PlayerPrefs::SetInt(PreferenceKey(), state);
    engine::PlayerPrefs::Save();
}

void GdprService::ShowGdpr(engine::Transform* parent) {
    if (!parent) throw std::invalid_argument(PARENT_MISSING_MESSAGE);
    if (!parent->Owner().GetComponent<engine::RectTransform>()) throw std::invalid_argument(PARENT_NOT_RECT_MESSAGE);
    const int state = GetGdprState();
    if (state == static_cast<int>(GdprState::ACCEPTED)) {
        _accepted.Invoke();
        return;
    }
    // Only numbers outside the enumeration are logged: 0 and 2 show the view silently, while a
    // stored 7 warns first and then shows it too.
    if (!engine::IsDefined(static_cast<GdprState>(state)))
        engine::Log::Warning("[GDPR] stored consent state " + std::to_string(state) + " is no answer; asking again");
    CallGdpr(parent->Owner());
}

void GdprService::CallGdpr(engine::GameObject& parent) {
    // The service is the process-wide static the consent library gives (made on first use, reached
    // through Instance()), so it finds the engine's templates itself.
    auto& templates = engine::Templates::Get();
    View::GdprViewTemplate::EnsureRegistered(templates);
    // Filled by the callback while the copy is being made, so that if a later step throws, such as
    // the view's Awake, the half-made object can still be destroyed. It stays null if the failure
    // comes before the callback.
    engine::GameObject* copy = nullptr;
    try {
        templates.Instantiate(View::GdprView::TEMPLATE, &parent, [&](engine::GameObject& made) { copy = &made; });
    } catch (...) {
        if (copy) engine::GameObject::Destroy(copy);
        throw;
    }
    auto* view = copy->GetComponent<View::GdprView>();
    _gdprInstance = view;
    // The handles are kept so that each handler can take itself off when it runs.
    _acceptHandler = view->GDPR().Accepted().AddListener([this] { OnAccepted(); });
    _declineHandler = view->GDPR().Decline().AddListener([this] { OnDeclined(); });
}

void GdprService::OnAccepted() {
    if (auto* view = _gdprInstance.Get()) view->GDPR().Accepted().RemoveListener(_acceptHandler);
    Answer(static_cast<int>(GdprState::ACCEPTED), _accepted);
}

void GdprService::OnDeclined() {
    if (auto* view = _gdprInstance.Get()) view->GDPR().Decline().RemoveListener(_declineHandler);
    Answer(static_cast<int>(GdprState::DECLINED), _decline);
}

// The state is stored before the event is raised, so a listener that calls GetGdprState already
// sees the new answer. Closing comes first, which blocks further taps while the listeners run.
void GdprService::Answer(int state, engine::UiEvent<>& event) {
    if (auto* view = _gdprInstance.Get()) view->CloseGdpr();
    SetGdprState(state);
    event.Invoke();
}

} // namespace Vantrel::GDPR::Logic::Service
