#pragma once
#include <string>

#include "engine/Object.h"
#include "engine/Transform.h"
#include "engine/ui/UiEvent.h"
#include "services/gdpr/View/GdprView.h"

namespace Vantrel::GDPR::Logic::Service {

// The consent gate: shows the consent view until the player answers, remembers the answer per
// consent version in the stored preferences ("GdprService." + GDPR_VERSION) and tells its
// listeners through Accepted or Decline. One service per run.
class GdprService {
public:
    static constexpr const char* PARENT_MISSING_MESSAGE = "GDPR parent can't be null, check it.";
    static constexpr const char* PARENT_NOT_RECT_MESSAGE =
        "GDPR parent can contains a RectTransform component, check it.";

    // The running engine's service, made on first use.
    static GdprService& Instance();

    engine::UiEvent<>& Accepted() { return _accepted; }
    engine::UiEvent<>& Decline() { return _decline; }

    // Consent already accepted: raises Accepted at once. Otherwise (not yet answered, declined, or
    // a stored value that is no answer at all) shows the view under the parent. A missing parent,
    // or one without a RectTransform, throws std::invalid_argument; a view that cannot be made
    // leaves nothing behind and its error is rethrown.
    void ShowGdpr(engine::Transform* parent);

    // The stored answer (a GdprState number; 0 when never answered). Writing stores it at once.
    int GetGdprState() const;
    void SetGdprState(int state);
    static std::string PreferenceKey();

    // The view on screen, or null.
    View::GdprView* Shown() const { return _gdprInstance.Get(); }

private:
    void CallGdpr(engine::GameObject& parent);
    void OnAccepted();
    void OnDeclined();
    void Answer(int state, engine::UiEvent<>& event);

    engine::UiEvent<> _accepted;
    engine::UiEvent<> _decline;
    engine::Ref<View::GdprView> _gdprInstance;
    int _acceptHandler = 0;
    int _declineHandler = 0;
};

} // namespace Vantrel::GDPR::Logic::Service
