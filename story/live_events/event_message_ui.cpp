#include "story/live_events/event_message_ui.h"

void EventMessageUIController::Initialize() {}
void EventMessageUIController::Show(bool, Action) {}
void EventMessageUIController::Hide() {}
void EventMessageUIController::ScheduleProceedToEndLevel(float, bool) {}
void EventMessageUIController::SaveScreenshot() {}
void EventMessageUIController::SaveAndShareScreenshot() {}
void EventMessageUIController::OnPlayButtonClicked() {}
