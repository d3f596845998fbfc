#pragma once
// Opens popups. Each is made anew under the popup canvas, on top of any other, and destroys itself when it is closed.

#include "framework/popups/popup.h"

enum class PopUpType { Quit = 0, CloudSave = 1, InfiniteUnlock = 3, EventBegin = 4, EventClose = 5, EventReward = 6 };

/// Marks the canvas that popups go under.
class PopUpsCanvas final : public Component {};

class PopUpsManager {
public:
    /// None for a type that has no popup.
    static PopUp* ShowPopUp(PopUpType type);
    static PopUp* ShowInfoPopUp(const std::string& title, const std::string& info, const std::string& button);
    static PopUp* ShowInfoPopUp(const std::string& info, const std::string& button);

    /// The one that was opened last.
    static inline Ref<PopUp> CurrentPopUp;

private:
    static Object& PopUpsCanvas();

    static inline Ref<::PopUpsCanvas> _PopUpsCanvas;
};
