#pragma once
// Components that scenes may carry, and that deliberately do next to nothing.

#include "engine/engine.h"

class TweenlyTimes final : public Component {};

/// The way into the level editor, which players never see.
class ToEditorAction final : public Component {
public:
    void OnClick() {}

private:
    void Start() override { Owner().SetActive(false); }
};

namespace Kitlet::Notifier {

class Notifier {
public:
    static void Init() {}
};

class NotifierBase : public Component {
public:
    void Init() {}

protected:
    void Awake() override { Owner().KeepAcrossScenes(); }
};

} // namespace Kitlet::Notifier
