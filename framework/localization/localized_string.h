#pragma once
// Components that fill the PHTextMesh on their object from the game's string tables when they start.

#include "framework/text/ph_text_mesh.h"

namespace PorthavenGames::Localization {

class LocalizedString final : public Component, public MultiText::CopiedToTwin {
public:
    explicit LocalizedString(std::string key = {}) : Key(std::move(key)) {}

    /// Shows the key's text at once.
    void SetKey(std::string key);

    void CopyTo(Object& twin) const override;

    Ref<MultiText::PHTextMesh> PHTextMesh;
    std::string Key;

private:
    void Awake() override { PHTextMesh = Owner().Get<MultiText::PHTextMesh>(); }
    void Start() override { SetKey(Key); }
};

/// A piece of text: Text as it stands, or the text of Key.
struct Local {
    std::string Text;
    bool Localized = false;
    std::string Key;
};

/// Shows its pieces one after another, with nothing between them.
class AppendedLocalizedString final : public Component, public MultiText::CopiedToTwin {
public:
    explicit AppendedLocalizedString(std::vector<Local> locals = {}) : Locals(std::move(locals)) {}

    void CopyTo(Object& twin) const override;

    Ref<MultiText::PHTextMesh> PHTextMesh;
    std::vector<Local> Locals;

private:
    void Awake() override { PHTextMesh = Owner().Get<MultiText::PHTextMesh>(); }
    void Start() override;
};

} // namespace PorthavenGames::Localization

using PorthavenGames::Localization::AppendedLocalizedString;
using PorthavenGames::Localization::LocalizedString;
