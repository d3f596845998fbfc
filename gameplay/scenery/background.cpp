/*
 * Answers touches on the board and the change from one level's backdrop to the next.
 * GameplayController's two touch events start the scale tweens of Background and set the flag of
 * CameraFollow, while BackdropDissolve hands old pieces to a sibling object that fades out and
 * destroys itself.
 */
#include "gameplay/scenery/background.h"

#include "gameplay/control/gameplay_controller.h"
#include "gameplay/line/connection_line.h"

namespace {

constexpr float DISSOLVE_TIME = 0.6f;

} // namespace

bool Background::IsTransitioning() {
    return s_Layout && s_Layout->Scale() != Vec2(1) && s_Layout->Scale() != Vec2(ZOOM);
}

void Background::OnEnable() {
    Listen(GameplayController::OnTouchBegan, &Background::OnTouchBegan);
    Listen(GameplayController::OnTouchEnded, &Background::OnTouchEnded);
}

void BackdropDissolve::ReleasePieces() {
    if (Owner().ChildCount() == 0) {
        return;
    }
    // A release during an unfinished fade cuts that fade short, so one departing set exists at a
    // time.
    if (m_Departing) {
        m_Departing->DestroyNow();
    }
    m_Departing = Owner().Parent()->Child("Departing", Owner().Placement());
    for (Object* piece : Owner().Children()) {
        // "Departing" has the same placement as this object, so keeping local poses leaves the
        // pieces where they were.
        piece->SetParent(*m_Departing, Object::Keep::LocalPose);
    }
    Tween::To(Prop::Opacity(*m_Departing), 0, DISSOLVE_TIME)
        .SetEase(Ease::InOutSine)
        .OnComplete(Bind(m_Departing.Get(), &Object::Destroy));
}

void CameraFollow::Awake() {
    ZoomFactor = (1 - MinOrthographicSize / MaxOrthographicSize) * 2;
    m_Line = Scenes::Find<ConnectionLine>();
}

void CameraFollow::OnEnable() {
    Listen(GameplayController::OnTouchBegan, &CameraFollow::OnTouchBegan);
    Listen(GameplayController::OnTouchEnded, &CameraFollow::OnTouchEnded);
}
