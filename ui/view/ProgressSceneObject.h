#pragma once
#include <functional>
#include <memory>
#include <vector>

#include "engine/Component.h"
#include "ui/view/IInterpolator.h"

namespace engine {
class GameObject;
}

namespace Library::View {

// Runs a progress value from 0 to 1 over its duration (game time, frame by frame, no tween) and
// shows it through OnProgressChange, passed through the interpolator when one is set. When the
// progress reaches 1 it stops and calls its completion handlers with its scene object.
// A duration of 0 or less shows the end at once and calls no handler.
class ProgressSceneObject : public engine::Component {
public:
    using CompleteHandler = std::function<void(engine::GameObject& sceneObject)>;
    using HandlerId = int;

    // Inactive, progress 0 (nothing shown); a pool resets its objects so when it takes them back.
    virtual void Reset();
    // Resets, makes the handler the only completion handler and starts; shows the progress at once.
    virtual void Run(CompleteHandler completeHandler);
    // Stops where the progress is.
    virtual void Stop();

    float Duration() const { return _duration; }
    void SetDuration(float duration) { _duration = duration; }
    float Progress() const { return _progress; }
    // Clamped to [0, 1] and shown at once.
    void SetProgress(float progress);
    const std::shared_ptr<const IInterpolator>& Interpolator() const { return _interpolator; }
    void SetInterpolator(std::shared_ptr<const IInterpolator> interpolator) { _interpolator = std::move(interpolator); }
    bool IsActive() const { return _active; }

    HandlerId AddCompleteHandler(CompleteHandler handler);
    void RemoveCompleteHandler(HandlerId id);

protected:
    // Shows the (interpolated) progress.
    virtual void OnProgressChange(float progress) = 0;
    void Update() override;

private:
    void ShowProgress();

    bool _active = false;
    float _duration = 0.6f;
    float _progress = 0;
    std::shared_ptr<const IInterpolator> _interpolator;
    std::vector<std::pair<HandlerId, CompleteHandler>> _onComplete;
    HandlerId _lastHandler = 0;
};

} // namespace Library::View
