#pragma once

#include "platform/service.h"

namespace Platform {

/// Text for the player to paste elsewhere. By itself it only keeps what it was given.
class Clipboard : public Service<Clipboard> {
public:
    /// False, with a line in the log, when the device would not take it.
    bool SetText(const std::string& text);

    std::string Text;

protected:
    virtual bool Put(const std::string&) { return true; }
};

/// The desktop's own clipboard.
class DesktopClipboard : public Clipboard {
private:
    bool Put(const std::string& text) override;
};

} // namespace Platform
