#include "platform/analytics/journal.h"

#include "platform/storage/folders.h"

#include <nlohmann/json.hpp>

namespace Platform {
namespace {

using Line = nlohmann::ordered_json;

Line ObjectOf(const Parameters& pairs) {
    Line object = Line::object();
    for (const auto& pair : pairs) {
        std::visit([&](const auto& value) { object[pair.first] = value; }, pair.second);
    }
    return object;
}

} // namespace

Path Journal::File() const {
    return Folders::Current().Data / (m_Name + ".jsonl");
}

void Journal::Write(const Parameters& fields, const Parameters& parameters) {
    Line line = ObjectOf(fields);
    line["parameters"] = ObjectOf(parameters);
    try {
        Files& files = Files::Current();
        const Appended appended =
            files.Append(File(), line.dump(-1, ' ', false, Line::error_handler_t::replace) + "\n");
        if (appended.SetAside) {
            Log::Warning("<Analytics> {0} was not an ordinary file, and is set aside as {1}", File().string(),
                         appended.SetAside->string());
        }
        if (appended.Size >= MAX_BYTES) {
            files.Rename(File(), File().replace_extension("1.jsonl"));
        }
    } catch (const FileError& error) {
        if (!std::exchange(m_Warned, true)) {
            Log::Warning("<Analytics> {0}", error.what());
        }
    }
}

} // namespace Platform
