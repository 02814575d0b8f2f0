#pragma once
#include <cstdint>

namespace engine {

// Game time (scaled) and real time (unscaled) of the running engine, advanced by the host.
class Time {
public:
    static Time& Get();

    float DeltaTime() const { return _deltaTime; }
    float UnscaledDeltaTime() const { return _unscaledDeltaTime; }
    float GameTime() const { return _time; }
    float UnscaledTime() const { return _unscaledTime; }
    float RealtimeSinceStartup() const { return _unscaledTime; }
    float FixedDeltaTime() const { return _fixedDeltaTime; }
    float FixedTime() const { return _fixedTime; }
    int FrameCount() const { return _frameCount; }
    bool InFixedStep() const { return _inFixedStep; }

    float TimeScale() const { return _timeScale; }
    void SetTimeScale(float scale) { _timeScale = scale < 0 ? 0 : scale; }
    void SetFixedDeltaTime(float dt) { _fixedDeltaTime = dt; }
    int TargetFrameRate() const { return _targetFrameRate; }
    void SetTargetFrameRate(int fps) { _targetFrameRate = fps; }

private:
    friend class Engine;
    // Largest game-time step one frame may take, as the engine caps a long frame.
    static constexpr float MAXIMUM_DELTA_TIME = 0.3333333f;

    float _deltaTime = 0;
    float _unscaledDeltaTime = 0;
    double _time = 0;
    double _unscaledTime = 0;
    float _fixedDeltaTime = 0.02f;
    double _fixedTime = 0;
    float _timeScale = 1;
    int _frameCount = 0;
    int _targetFrameRate = -1;
    bool _inFixedStep = false;
};

// Wall-clock UTC time in ticks of 100 ns since 0001-01-01, as the game stores times.
class IUtcClock {
public:
    static constexpr int64_t TICKS_PER_SECOND = 10'000'000;
    static constexpr int64_t UNIX_EPOCH_TICKS = 621'355'968'000'000'000;
    virtual ~IUtcClock() = default;
    virtual int64_t UtcNowTicks() const = 0;
};

// The host's clock: starts at a given time and moves on with the frames' real time;
// tests set and advance it.
class VirtualUtcClock final : public IUtcClock {
public:
    explicit VirtualUtcClock(int64_t startTicks) : _ticks(startTicks) {}
    static int64_t SystemNowTicks();
    int64_t UtcNowTicks() const override { return _ticks; }
    void Set(int64_t ticks) { _ticks = ticks; }
    void AdvanceSeconds(double seconds) { _ticks += static_cast<int64_t>(seconds * TICKS_PER_SECOND); }

private:
    int64_t _ticks;
};

} // namespace engine
