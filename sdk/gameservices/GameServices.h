#pragma once
#include "engine/Engine.h"
#include "engine/ui/UiEvent.h"

namespace sdk {

// The native-services plugin's game-services sign-in. An authentication request is answered on
// the next frame with the authentication-status event; signing out reports it at once.
class GameServices final : public engine::IEngineModule {
public:
    static constexpr int ORDER = 300;

    explicit GameServices(engine::Engine& engine);
    // The running engine's plugin.
    static GameServices& Get();

    void Authenticate();
    void SignOut();
    bool IsAuthenticated() const { return _authenticated; }
    // Whether the player is signed in now.
    engine::UiEvent<bool>& AuthenticationStatusChanged() { return _statusChanged; }

    // Control: whether the platform accepts the sign-in (true at first).
    void SetSignInSucceeds(bool succeeds) { _succeeds = succeeds; }
    int AuthenticateRequests() const { return _requests; }

    void Update() override;

private:
    engine::UiEvent<bool> _statusChanged;
    bool _authenticated = false;
    bool _pending = false;
    bool _succeeds = true;
    int _requests = 0;
};

} // namespace sdk
