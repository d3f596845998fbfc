/*
 * Builds the validator's overlay: a panel at the bottom of the screen with a status line and a
 * button that calls Begin, as the V key does.
 */
#include "levelgen/validator/validator.h"

#include "framework/ui/kit.h"

namespace Orvane::LevelGenerator {
namespace {

constexpr float PANEL_HEIGHT = 330;
constexpr float STATUS_HEIGHT = 100;
constexpr float PADDING = 36;

} // namespace

Validator& BuildValidator(Object& parent) {
    Object& canvas = Kit::OverlayCanvas(parent, "Validator", Theme::SETTINGS);
    Object& panel =
        Kit::Panel(canvas, "Panel", Place::Band(Anchor::BOTTOM, Theme::MARGIN, PANEL_HEIGHT, Theme::MARGIN));

    Validator& validator = canvas.Add<Validator>();
    // Ties the label to the validator, which otherwise writes only to the log. The opening text
    // stays until the first message replaces it.
    validator.Status = Kit::Label(panel, "Status", Place::Band(Anchor::TOP, -PADDING, STATUS_HEIGHT, PADDING),
                                  "Checks every stored level in turn", Theme::BODY);
    Kit::PillButton(panel, "Validate", Place::Pinned(Anchor::BOTTOM, {0, PADDING}, Theme::PILL_BUTTON), "Validate")
        .OnClick.Add(&validator, &Validator::Begin);
    return validator;
}

} // namespace Orvane::LevelGenerator
