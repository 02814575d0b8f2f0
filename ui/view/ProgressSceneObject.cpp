/*
 * Drives an animation from frame time. Run sets up the state and shows the first value; Update
 * then advances it, shows it and, at 1, calls the completion handlers.
 */
#include "ui/view/ProgressSceneObject.h"

#include <algorithm>

#include "engine/GameObject.h"
#include "engine/Time.h"

namespace Library::View {

void ProgressSceneObject::Reset() {
    _active = false;
    _progress = 0;
}

void ProgressSceneObject::Run(CompleteHandler completeHandler) {
    Reset();
    _onComplete.clear();
    if (completeHandler) AddCompleteHandler(std::move(completeHandler));
    if (_duration > 0) {
        _progress = 0;
        _active = true;
    } else {
        _progress = 1;
    }
    ShowProgress();
}

void ProgressSceneObject::Stop() { _active = false; }

void ProgressSceneObject::SetProgress(float progress) {
    _progress = std::clamp(progress, 0.0f, 1.0f);
    ShowProgress();
}

ProgressSceneObject::HandlerId ProgressSceneObject::AddCompleteHandler(CompleteHandler handler) {
    _onComplete.emplace_back(++_lastHandler, std::move(handler));
    return _lastHandler;
}

void ProgressSceneObject::RemoveCompleteHandler(HandlerId id) {
    std::erase_if(_onComplete, [&](const auto& entry) { return entry.first == id; });
}

void ProgressSceneObject::ShowProgress() {
    OnProgressChange(_interpolator ? _interpolator->Apply(_progress) : _progress);
}

void ProgressSceneObject::Update() {
    if (!_active) return;
    // With a duration of 0.6, a frame of 0.03 seconds adds 0.05.
    _progress = std::clamp(_progress + engine::Time::Get().DeltaTime() / _duration, 0.0f, 1.0f);
    ShowProgress();
    // The active flag is tested again because OnProgressChange may have called Stop.
    if (!_active || _progress < 1) return;
    _active = false;
    // Handlers are called from a copy, with the flag already cleared, so one may call Run, which
    // empties the list, and start a new animation.
    const auto handlers = _onComplete;
    for (const auto& [id, handler] : handlers) handler(Owner());
}

} // namespace Library::View
