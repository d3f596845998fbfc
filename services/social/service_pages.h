#pragma once
// The game services' own pages, as a desktop shows them: over everything, and holding the application's focus for as
// long as one is open, just as another program's window would.

#include "platform/game_services/game_services.h"

class ServicePages final : public Component {
private:
    void OnEnable() override;
    void Update() override;

    void Open(Platform::GameServices::Page page, const Platform::Profile& profile);

    bool m_HoldsFocus = false;
};
