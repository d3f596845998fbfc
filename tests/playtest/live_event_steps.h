#pragma once
// The example live event on a loopback server, and what a player does with its whispers.

#include "tests/playtest/playtest.h"

class LoopbackServer;

namespace ExampleEvent {

inline constexpr std::string_view TITLE = "A Letter on the Wind";
inline constexpr int EXCERPTS = 10;
inline constexpr std::array<const char*, 3> PICTURES{"background", "top", "bottom"};

std::filesystem::path Folder();
std::string Read(const std::filesystem::path& file);
/// Serves the example's pictures, and its configuration pointed at them, with `moreMembers` (JSON members, each with a
/// comma after it) at its start. Gives the configuration's address.
std::string Serve(Playtest& test, LoopbackServer& server, std::string_view moreMembers = {});
/// Starts a player one excerpt short of the message, who has not been offered the event yet, with no cloud: once for
/// the event's pictures, and again until the popup that offers the event is up.
void StartOneExcerptShort(Playtest& test, LoopbackServer& server);

} // namespace ExampleEvent

/// Waits for a whisper to drift in, and taps it where it is. False when none came.
bool CatchWhisper(Playtest& test);
