#include "framework/utils/scene_helpers.h"

void QuellasHelper::Update() {
    if (Input::KeyPressed(Key::Space)) {
        Scenes::Load(Scenes::Active().Name);
    }
}

namespace Orvane::Utils {

void ChildLikeSiblingFollow::Start() {
    ReferenceChild = Child->Parent()->Child(Child->Name);
    ReferenceChild->SetPosition(Child->Position());
    ReferenceChild->SetScale(Child->Scale());
    Child->SetParent(*Owner().Parent());
}

void ChildLikeSiblingFollow::Update() {
    Child->SetPosition(ReferenceChild->Position());
    Child->SetScale(ReferenceChild->Scale() * Owner().Scale());
}

void ChildLikeSiblingFollow::OnDestroy() {
    if (Child) {
        Child->DestroyNow();
    }
}

} // namespace Orvane::Utils
