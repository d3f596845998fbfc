#pragma once
// The body of the two small tween runners, tweenly.h and kitlet_tweenly.h; include one of those.
//
// A tween takes one property from the value it has at the start call to a target, on game time. Keep the tween to
// abort it before starting another on the same property. One whose target is destroyed is dropped without a word.

#include "engine/engine.h"

namespace TweenlyCore {

enum class EaseType { Uniform = 0, EaseInOut, EaseIn, EaseOut, BackEaseInOut, BackEaseIn, BackEaseOut };

class Easing {
public:
    static float GetValue(float t, EaseType easeType);
};

/// The last argument of every start operation: `{0.3f, EaseType::EaseInOut}`.
struct Timing {
    float animTime = 0;
    EaseType easeType = EaseType::Uniform;
    float startDelay = 0;
    Action onComplete;
};

class ITween {
public:
    virtual ~ITween() = default;
    /// Sets the property for an eased value of t.
    virtual void UpdateTween(float t) = 0;
};

/// Lives in a shared_ptr, which its runner shares while it runs.
class TweenBody : public ITween, public std::enable_shared_from_this<TweenBody> {
public:
    void StartTween(Timing timing);
    /// Takes the final step and calls back, once.
    void OnTweenComplete();
    /// Has the runner drop it, with no final step and no callback.
    void AbortTween();

protected:
    /// For a kind's start operation: starts a tween that lasts no longer than its target.
    void StartOn(const Tracked& target, Timing timing);

private:
    friend class TweenList;

    virtual void AddToRunner() = 0;
    virtual void RemoveFromRunner() = 0;
    /// False when the tween is over.
    bool Advance();

    Ref<const Tracked> m_Target;
    double startTime = 0;
    float animTime = 0;
    EaseType easeType = EaseType::Uniform;
    Action OnComplete;
    bool isTweenComplete = false;
};

class TweenList {
public:
    /// Advances the newest first. What a callback starts waits for the next pass.
    void Pass();

    std::vector<std::shared_ptr<TweenBody>> baseTweens;
    std::vector<std::shared_ptr<TweenBody>> removeTweens;
};

/// A runner's host and its lists, which outlive the host. Self is the runner, so each has its own.
template <class Self>
class Runner : public Component {
public:
    using EaseType = TweenlyCore::EaseType;

    /// Makes the host, unless one is alive.
    static void Init() {
        if (!instance) {
            instance = Scenes::Persistent().Child("Tweenly").Add<Self>();
        }
    }
    static void Add(std::shared_ptr<TweenBody> baseTween) { s_List->baseTweens.push_back(std::move(baseTween)); }
    static void Remove(std::shared_ptr<TweenBody> baseTween) { s_List->removeTweens.push_back(std::move(baseTween)); }

private:
    void Update() override { s_List->Pass(); }

    static inline Ref<Self> instance;
    static inline PerRun<TweenList> s_List;
};

template <class Host>
class TweenOn : public TweenBody {
private:
    void AddToRunner() override { Host::Add(shared_from_this()); }
    void RemoveFromRunner() override { Host::Remove(shared_from_this()); }
};

} // namespace TweenlyCore
