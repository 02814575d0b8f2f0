/*
 * Latches a sign-in request until the next Update and answers it there, so several requests before
 * one frame share a single event and SignOut cancels a waiting one.
 */
#include "sdk/gameservices/GameServices.h"

namespace sdk {

GameServices::GameServices(engine::Engine&) {}

GameServices& GameServices::Get() { return engine::Engine::Current().Module<GameServices>(); }

void GameServices::Authenticate() {
    ++_requests;
    _pending = true;
}

void GameServices::SignOut() {
    _pending = false;
    _authenticated = false;
    _statusChanged.Invoke(false);
}

void GameServices::Update() {
    if (!_pending) return;
    _pending = false;
    _authenticated = _succeeds;
    _statusChanged.Invoke(_authenticated);
}

} // namespace sdk
