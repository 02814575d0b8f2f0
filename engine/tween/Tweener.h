#pragma once
#include <cmath>
#include <functional>
#include <memory>
#include <stdexcept>
#include <type_traits>

#include "engine/Math.h"
#include "engine/tween/Tween.h"
#include "engine/tween/TweenManager.h"

namespace engine {

// Arithmetic of the values a tween can carry (float, int, Vector2, Vector3, Color).
template <class T>
struct TweenMath {
    static T Lerp(const T& from, const T& to, float t) { return from + (to - from) * t; }
    static T Add(const T& a, const T& b) { return a + b; }
};

template <>
struct TweenMath<int> {
    static int Lerp(int from, int to, float t) {
        return from + static_cast<int>(std::lround(static_cast<double>(to - from) * t));
    }
    static int Add(int a, int b) { return a + b; }
};

template <>
struct TweenMath<Color> {
    static Color Lerp(const Color& from, const Color& to, float t) { return Color::Lerp(from, to, t); }
    static Color Add(const Color& a, const Color& b) { return {a.r + b.r, a.g + b.g, a.b + b.b, a.a + b.a}; }
};

// A tween of one value, read and written through a getter and a setter. The value at the start is
// read when the tween first plays; the end is reached exactly (and the start, on the way back).
// An optional wobble adds an offset along the way that is zero at both ends (punches, shakes,
// jumps); it is given the eased progress.
template <class T>
class Tweener final : public Tween {
public:
    using Getter = std::function<T()>;
    using Setter = std::function<void(T)>;
    using Wobble = std::function<T(float progress)>;

    Tweener(Getter getter, Setter setter, T end, float duration)
        : Tween(CheckedDuration(duration), DEFAULT_EASE), _getter(std::move(getter)), _setter(std::move(setter)),
          _end(end), _by(end) {
        if (!_getter || !_setter) throw std::invalid_argument("A value tween needs a getter and a setter");
    }

    Tweener& SetWobble(Wobble wobble) {
        RequireUnstarted("A wobble");
        _wobble = std::move(wobble);
        return *this;
    }

    T StartValue() const { return _start; }
    T EndValue() const { return _end; }

protected:
    void Startup() override {
        _start = _getter();
        if (IsRelative()) _end = TweenMath<T>::Add(_start, _by);
    }

    void Render(int64_t, double position, bool backward, bool) override {
        const double length = ExactDuration();
        float progress = length > 0 ? static_cast<float>(position / length) : 1.0f;
        if (backward) progress = 1 - progress;
        const float eased = Evaluate(GetEase(), progress);
        if (eased == 0) {
            _setter(_start);
        } else if (eased == 1) {
            _setter(_end);
        } else {
            T value = TweenMath<T>::Lerp(_start, _end, eased);
            if (_wobble) value = TweenMath<T>::Add(value, _wobble(eased));
            _setter(value);
        }
    }

    void Release() override {
        Tween::Release();
        _getter = nullptr;
        _setter = nullptr;
        _wobble = nullptr;
    }

private:
    static double CheckedDuration(float duration) {
        if (!(duration >= 0) || std::isinf(duration))
            throw std::invalid_argument("A tween's duration must be a finite number of seconds, 0 or more");
        return duration;
    }

    Getter _getter;
    Setter _setter;
    Wobble _wobble;
    T _start{};
    T _end;
    T _by; // the end as given, the offset of a relative tween
};

template <class T>
using TweenerPtr = std::shared_ptr<Tweener<T>>;

// A tween of any value to `end` over `duration` seconds, played by the running engine.
// Nothing guards what the getter and setter reach: give the tween a target or a link when they
// reach an object that may be destroyed.
template <class T>
TweenerPtr<T> TweenValue(std::type_identity_t<std::function<T()>> getter,
                         std::type_identity_t<std::function<void(T)>> setter, T end, float duration) {
    auto tween = std::make_shared<Tweener<T>>(std::move(getter), std::move(setter), end, duration);
    TweenManager::Get().Add(tween);
    return tween;
}

} // namespace engine
