#pragma once
// A clip is a stretch of keyed animation, with calls at points along it:
//
//     Clip(0.4f)
//         .FromTo(Prop::Scale(panel), 0.8f, 1, Ease::OutBack)
//         .Keyed(Prop::Opacity(panel), {{0.2f, 1}})
//         .AtEnd(Bind(&view, &View::Shown))
//
// A track with no key at time 0 sets out from whatever value its property has when the clip begins, so a clip that
// interrupts another never jumps. Properties that a clip does not name are left alone.

#include "engine/animation/property.h"
#include "engine/core/callback.h"
#include "engine/math/curve.h"

#include <optional>
#include <variant>
#include <vector>

namespace Engine {

template <class T>
struct Keyframe {
    float Time = 0; ///< seconds into the clip
    T Value{};
    Engine::Ease Ease = Ease::InOutSine; ///< of the stretch that ends at this key
};

class Clip {
public:
    explicit Clip(float seconds = 0) : m_Length(seconds) {}

    template <class T>
    Clip& Keyed(Property<T> property, std::vector<Keyframe<typename Property<T>::Value>> keys) {
        m_Tracks.emplace_back(Track<T>{std::move(property), std::move(keys)});
        return *this;
    }
    /// Over the whole clip.
    template <class T>
    Clip& To(Property<T> property, typename Property<T>::Value end, Ease ease = Ease::OutQuad) {
        return Keyed(std::move(property), {{m_Length, end, ease}});
    }
    template <class T>
    Clip& FromTo(Property<T> property, typename Property<T>::Value start, typename Property<T>::Value end,
                 Ease ease = Ease::OutQuad) {
        return Keyed(std::move(property), {{0, start}, {m_Length, end, ease}});
    }
    /// For the whole clip.
    template <class T>
    Clip& Hold(Property<T> property, typename Property<T>::Value value) {
        return Keyed(std::move(property), {{0, value}});
    }

    /// An animation event. It is not called when the clip is left before that time.
    Clip& At(float seconds, Action action);
    Clip& AtEnd(Action action) { return At(m_Length, std::move(action)); }
    Clip& Looped();
    /// Takes in the tracks and events of another clip, `delay` seconds in, and grows to hold them.
    /// Until then its properties are left alone.
    Clip& With(const Clip& other, float delay = 0);

    float Length() const { return m_Length; }

private:
    friend class Animator;

    template <class T>
    struct Track {
        Property<T> Target;
        std::vector<Keyframe<T>> Keys;
        float Delay = 0;
        std::optional<T> Start;

        void Sample(float clipTime);
    };
    struct Call {
        float Time;
        Action Run;
    };

    void Begin();
    void Sample(float time);

    float m_Length;
    bool m_Looped = false;
    std::vector<std::variant<Track<float>, Track<Vec2>, Track<Color>>> m_Tracks;
    std::vector<Call> m_Calls; ///< in order of time
};

} // namespace Engine
