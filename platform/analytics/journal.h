#pragma once
// Where an analytics service puts what it receives: a file in the data folder with one JSON object on each line.
// A full file becomes the one older file. What cannot be written is lost, and the game goes on; what is not a file is
// set aside first.

#include "platform/storage/files.h"

#include <variant>

namespace Platform {

using ParameterValue = std::variant<int, float, double, bool, std::string>;
/// In the order they were added. No key comes twice.
using Parameters = std::vector<std::pair<std::string, ParameterValue>>;

class Journal {
public:
    static constexpr std::size_t MAX_BYTES = 512 * 1024;

    explicit Journal(std::string name) : m_Name(std::move(name)) {}

    /// The line holds `fields`, and then `parameters` as an object of that name.
    void Write(const Parameters& fields, const Parameters& parameters = {});
    Path File() const;

private:
    /// Sets aside what is no file.
    void ClearTheWay() const;

    std::string m_Name;
    bool m_Warned = false;
    bool m_Looked = false;
};

} // namespace Platform
