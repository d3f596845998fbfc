#pragma once
// Managers that exist once. `Instance()` gives the one placed in the loaded scenes, or else makes one that survives
// scene loads. A second one that wakes destroys its object.
//
//     class LevelManager : public SceneSingleton<LevelManager> { ... };
//
// A manager with its own Awake calls the base's first.

#include "engine/engine.h"

#include <mutex>

namespace SingletonDetail {

/// What a look-up does about several instances.
enum class Duplicates { TakeFirst, Refuse };

void ReportDuplicates(Duplicates rule, const std::type_info& type);
Object& MakeHome(Duplicates rule, const std::type_info& type);
/// Whether a search of the loaded scenes for active objects would find the object: under one of their roots, and
/// switched on itself along with all above it but that root.
bool IsPlaced(const Object& object);

template <class T, Duplicates RULE>
class SceneSingletonBase : public Component {
public:
    /// None only under Duplicates::Refuse.
    static T* Instance() {
        // Recursive, because a new instance asks for itself while it wakes.
        const std::scoped_lock lock(s_Lock);
        if (s_Instance) {
            return s_Instance;
        }
        const std::vector<T*> placed = Placed();
        if (placed.size() > 1) {
            ReportDuplicates(RULE, typeid(T));
            if (RULE == Duplicates::Refuse) {
                return nullptr;
            }
        }
        s_Instance = placed.empty() ? &MakeHome(RULE, typeid(T)).template Add<T>() : placed.front();
        return s_Instance;
    }

    /// The instance if there is one; never makes one. For tear-down, and for callers that can do without.
    static T* Existing() {
        const std::scoped_lock lock(s_Lock);
        if (s_Instance) {
            return s_Instance.Get();
        }
        const std::vector<T*> placed = Placed();
        return placed.empty() ? nullptr : placed.front();
    }

protected:
    SceneSingletonBase() {
        const std::scoped_lock lock(s_Lock);
        s_Made->emplace_back(this);
    }

    void Awake() override {
        const Component* instance = Instance();
        if (instance && instance != this) {
            Owner().Destroy();
        }
    }

private:
    /// What a search of the scenes would find, in the scenes' order. Every instance is noted as it is made, since
    /// each that wakes asks, and a search takes a millisecond in a large scene; only several placed at once send for
    /// the search itself, which alone knows their order.
    static std::vector<T*> Placed() {
        std::erase_if(*s_Made, [](const Ref<SceneSingletonBase>& made) { return !made; });
        std::vector<T*> placed;
        for (SceneSingletonBase* made : *s_Made) {
            if (IsPlaced(made->Owner())) {
                placed.push_back(static_cast<T*>(made));
            }
        }
        return placed.size() > 1 ? Scenes::FindAll<T>() : placed;
    }

    static inline std::recursive_mutex s_Lock;
    static inline Ref<T> s_Instance;
    static inline PerRun<std::vector<Ref<SceneSingletonBase>>> s_Made;
};

} // namespace SingletonDetail

template <class T>
using SceneSingleton = SingletonDetail::SceneSingletonBase<T, SingletonDetail::Duplicates::TakeFirst>;

namespace PorthavenGames {

/// A plain object that is made on first use.
template <class T>
class Singleton {
public:
    static T* Instance() { return &*s_Instance; }

private:
    static inline PerRun<T> s_Instance;
};

} // namespace PorthavenGames

namespace Singleton {

/// The stricter twin: with several instances in the loaded scenes, Instance() logs an error and gives none.
template <class T>
using SceneSingleton = SingletonDetail::SceneSingletonBase<T, SingletonDetail::Duplicates::Refuse>;

template <class T>
using Singleton = PorthavenGames::Singleton<T>;

} // namespace Singleton
