#pragma once
// Runs the store's review flow. A flow that finishes is a success whether or not the player rated.

#include "engine/engine.h"
#include "platform/store/store_review.h"

class InAppRating final : public Component {
public:
    /// Made on first use; it survives scene loads.
    static InAppRating* Instance();
    /// Either callback may be empty. They replace those of a flow that is still running.
    static void AskReview(Action onSuccess, Action onFail);

    static inline Event<> OnSuccess;
    static inline Event<> OnFail;

private:
    Routine Review();
    /// Waits for the answer to what `ask` asks of the store.
    Routine Await(std::function<void(Platform::StoreReview::Done)> ask, Platform::ReviewAnswer& answer);

    static inline Ref<InAppRating> _instance;
};
