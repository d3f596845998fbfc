/*
 * Plays a notice from fade-in to removal. Awake takes the pointer from the board and starts the
 * timed sequence, which ends in Close; Close fades out, and Leave gives the pointer back, destroys
 * the object and raises OnGone. Picture has to be set before Awake runs, since it is dereferenced
 * there.
 */
#include "services/ads/interlude.h"

#include "gameplay/input/input_manager.h"

void Interlude::Awake() {
    // The board reads the pointer itself, whatever lies over it.
    if (InputManager* board = InputManager::Existing(); board && board->RegisterInput) {
        board->RegisterInput = false;
        m_Board = board;
    }
    Prop::Opacity(*Picture).Set(0);
    FadeTo(1, [] {});
    m_Playing = Tween::Sequence(this)
                    .Append(Tween::Value(this, 0, 1, WATCH_TIME, [this](float share) { OnProgress.Raise(share); })
                                .SetEase(Ease::Linear))
                    .AppendCall(Bind(this, [this] { OnWatched.Raise(); }))
                    .AppendWait(LINGER_TIME)
                    .OnComplete(Bind(this, &Interlude::Close))
                    .SetUnscaled();
}

void Interlude::OnDestroy() {
    // For an object destroyed without Leave; after Leave, m_Board is empty and this does nothing.
    ReleaseBoard();
}

void Interlude::Close() {
    if (!std::exchange(m_Closing, true)) {
        // Keeps a notice closed after 3 of its 5 seconds from raising OnWatched later.
        m_Playing.Kill();
        FadeTo(0, Bind(this, &Interlude::Leave));
    }
}

void Interlude::FadeTo(float opacity, Action then) {
    m_Fade.Kill();
    m_Fade = Tween::To(Prop::Opacity(*Picture), opacity, FADE_TIME).SetUnscaled().OnComplete(std::move(then));
}

void Interlude::Leave() {
    m_Over = true;
    ReleaseBoard();
    Owner().Destroy();
    OnGone.Raise();
}

void Interlude::ReleaseBoard() {
    if (const Ref<InputManager> board = std::exchange(m_Board, nullptr)) {
        board->RegisterInput = true;
    }
}
