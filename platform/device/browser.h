#pragma once

#include "platform/service.h"

namespace Platform {

/// Shows web pages outside the game. By itself it only notes what it was asked to show.
class Browser : public Service<Browser> {
public:
    /// False, with a line in the log, when the address is not http or https (an unset one, say) or nothing shows it.
    bool Open(const std::string& address);

    std::vector<std::string> Opened;

protected:
    virtual bool Show(const std::string&) { return true; }
};

/// The player's own browser.
class DesktopBrowser : public Browser {
private:
    bool Show(const std::string& address) override;
};

} // namespace Platform
