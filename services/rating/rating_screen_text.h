#pragma once
// Fills the rating popup's labels from its own tables, when it starts.

#include "framework/text/ph_text_mesh.h"

class RatingScreenText final : public Component {
public:
    void SetLocalizedText();

    Ref<PHTextMesh> title;
    Ref<PHTextMesh> message;
    Ref<PHTextMesh> didYouEnjoy;
    Ref<PHTextMesh> maybeLater;
    Ref<PHTextMesh> noThanks;

private:
    void Start() override { SetLocalizedText(); }

    static inline PerRun<bool> addedLocalization;
};
