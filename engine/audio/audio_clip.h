#pragma once

#include <string>
#include <string_view>

namespace Engine {

/// Names "<content>/sounds/<path>.ogg". A cheap value; a missing or damaged file is logged once and is silent.
class AudioClip {
public:
    AudioClip() = default;
    explicit AudioClip(std::string_view path) : m_Path(path) {}

    /// Whether it names anything; the file is not looked at.
    explicit operator bool() const { return !m_Path.empty(); }
    bool operator==(const AudioClip&) const = default;

    const std::string& Path() const { return m_Path; }
    /// In seconds; 0 when there is nothing to play.
    float Length() const;

private:
    std::string m_Path;
};

} // namespace Engine
