#pragma once
// The base of the tuning assets. One that is marked remote, and is loaded before the remote values arrive, takes the
// fields that its remote text names, once.

#include "engine/engine.h"

class AbstractConfig : public Tracked {
public:
    bool IsPlaceholder() const { return _IsPlaceholder; }
    bool IsRemote() const { return _IsRemote; }
    const std::string& ConfigID() const { return _ConfigID; }

    /// An override begins by calling this one.
    virtual void Fields(Archive& archive);
    /// For Resources.
    void OnLoaded();

    /// Overwrites the fields that the text names. A text with a mistake anywhere is logged and changes nothing, and
    /// only then is the result false.
    bool ApplyJson(const std::optional<std::string>& json);

protected:
    /// Calls one of the two below.
    virtual void HandleRemoteUpdate() = 0;
    void TakeRemoteUpdate(const std::optional<std::string>& json);
    void DeclineRemoteUpdate();

    void Log(std::string_view message) const;
    void LogError(std::string_view message) const;

private:
    void StopListening();

    bool _IsPlaceholder = false;
    bool _IsRemote = false;
    std::string _ConfigID;
};
