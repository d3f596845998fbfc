#pragma once
// The message screen's looks: a canvas over the menu and the board, and the template of one of its lines.

#include "story/live_events/event_message_view.h"

EventMessageExcerpt& BuildEventMessageExcerpt(Object& root);

/// Places the screen's controller beside it, which Show and Hide drive.
void BuildEventMessageScreen(Object& root);
