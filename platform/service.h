#pragma once
// How the game reaches an outside thing. Each has one interface, and one form of it is in use at a time:
//
//     Platform::Preferences::Current().GetInt("session");
//     auto& files = Platform::Files::Install<FailingFiles>();
//
// Until something is installed, a harmless stand-in that touches nothing outside the process is in use: the class
// itself, or for an abstract one whatever its static MakeStandIn() gives. All of it lasts one run. Main thread only.

#include "engine/engine.h"

namespace Platform {

template <class Interface>
class Service : public Tracked {
public:
    static Interface& Current() {
        std::unique_ptr<Interface>& current = *s_Current;
        if (!current) {
            if constexpr (std::is_abstract_v<Interface>) {
                current = Interface::MakeStandIn();
            } else {
                current = std::make_unique<Interface>();
            }
        }
        return *current;
    }

    /// Puts a new form in use and destroys the previous one, whose outstanding requests are never answered.
    template <class Form = Interface, class... Args>
    static Form& Install(Args&&... args) {
        auto form = std::make_unique<Form>(std::forward<Args>(args)...);
        Form& installed = *form;
        *s_Current = std::move(form);
        return installed;
    }

private:
    static inline PerRun<std::unique_ptr<Interface>> s_Current;
};

} // namespace Platform
