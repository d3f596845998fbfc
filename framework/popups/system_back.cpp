/*
 * Enabled handlers keep themselves in the manager's list, which is put in order only when a press
 * is about to be delivered, so a Priority changed meanwhile counts from the next press.
 */
#include "framework/popups/system_back.h"

void SystemBackHandler::OnEnable() {
    SystemBackManager::RegisterHandler(*this);
}

void SystemBackHandler::OnDisable() {
    SystemBackManager::RemoveHandler(*this);
}

void SystemBackManager::RegisterHandler(SystemBackHandler& handler) {
    auto& handlers = Instance()->Handlers;
    // A handler already listed keeps its place, so registering it again does not move it ahead of
    // its equals.
    if (std::ranges::find(handlers, &handler, &Ref<SystemBackHandler>::Get) == handlers.end()) {
        handlers.emplace_back(handler);
    }
}

void SystemBackManager::RemoveHandler(SystemBackHandler& handler) {
    // Handlers are also disabled as the run ends, when a new manager must not be made for them.
    if (SystemBackManager* manager = Existing()) {
        // References whose handler is gone are dropped here too, since the sort reads Priority
        // through each one.
        std::erase_if(manager->Handlers, [&](const auto& listed) { return !listed || listed == &handler; });
    }
}

void SystemBackManager::UpdateHandlers() {
    // Priorities 5, 2, 5 become 2, 5, 5, with the later 5 still last, where Update takes its
    // handler.
    std::ranges::stable_sort(Handlers, {}, [](const auto& handler) { return handler->Priority; });
}

void SystemBackManager::Update() {
    if (SystemBackEnabled && Input::KeyPressed(Key::Back) && !Handlers.empty()) {
        UpdateHandlers();
        Handlers.back()->Back();
    }
}

void PorthavenFramework::Core::Utils::BackButtonTrigger::Update() {
    if (Input::KeyPressed(Key::Back) && btn->IsInteractable()) {
        btn->OnClick.Raise();
    }
}
