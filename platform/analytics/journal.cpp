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

// Only ever appended to, it is read once to see that it is a file: a pipe in its place would hold up the frame that
// opens it, waiting for a reader.
void Journal::ClearTheWay() const {
    try {
        Files::Current().Read(File());
    } catch (const UnreadableFile& error) {
        SetAsideUnreadable("<Analytics>", File(), error.what());
    } catch (const FileError&) {
        // The write that follows tells.
    }
}

Path Journal::File() const {
    return Folders::Current().Data / (m_Name + ".jsonl");
}

void Journal::Write(const Parameters& fields, const Parameters& parameters) {
    Line line = ObjectOf(fields);
    line["parameters"] = ObjectOf(parameters);
    if (!std::exchange(m_Looked, true)) {
        ClearTheWay();
    }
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
