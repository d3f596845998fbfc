#pragma once
// The stores that a save's text is kept in.

#include "engine/engine.h"

namespace SaveSource {

/// The copy that was stored on this device.
inline constexpr std::string_view LOCAL = "local";
inline constexpr std::string_view CLOUD = "cloud";

} // namespace SaveSource

/// The longest text of a save that is read, made or fingerprinted in the frame, which takes a millisecond or two for
/// it. A longer one is done beside the frame, and taken in by a later frame.
inline constexpr std::size_t SHORT_SAVE_TEXT = 64 << 10;

class ISaveService : public Tracked {
public:
    /// Empty when nothing is stored.
    virtual std::string GetSave() const = 0;
    virtual void SetSave(const std::string& data) = 0;
    /// Finishes now what SetSave left for later frames.
    virtual void Flush() {}
    /// A text that it gave, from GetSave or through OnSaveSync, cannot be read: it is kept elsewhere before anything is
    /// stored in its place. By itself it keeps nothing.
    virtual void KeepUnreadable(const std::string& /*data*/, std::string_view /*source*/) {}
    /// A text that it gave through OnSaveSync is in the record now, which the next text stored holds. It may be told
    /// some frames after it gave the text, and is told nothing of one that cannot be read.
    virtual void Merged(const std::string& /*data*/) {}

    /// A text arrived from elsewhere: the text, and its SaveSource.
    Event<const std::string&, std::string_view> OnSaveSync;
};

/// Keeps the text under one key of the preferences.
class PlayerPrefsService : public ISaveService {
public:
    explicit PlayerPrefsService(std::string_view prefsKey) : key(prefsKey) {}

    std::string GetSave() const override;
    void SetSave(const std::string& data) override;
    /// Under "<key>.damaged-N", with the first N that is free.
    void KeepUnreadable(const std::string& data, std::string_view source) override;
    /// Waits for the writer, which the preferences are handed to.
    void Flush() override;

private:
    const std::string key;
};

class NullSaveService : public ISaveService {
public:
    std::string GetSave() const override { return {}; }
    void SetSave(const std::string&) override {}
};
