/*
 * Sets the frame rate and decides in Awake whether the display stays on, builds the label in
 * Start, and rewrites it on every Update. Update writes through m_Label, so Start has to come
 * first.
 */
#include "framework/diagnostics/fps_display.h"

#include "framework/ui/theme.h"
#include "framework/utils/activation.h"

namespace PorthavenGames {
namespace {

constexpr float SMOOTHING = 0.1f;
constexpr float POOR_RATE = 10;
constexpr float GOOD_RATE = 30;
constexpr Color POOR{1, 0, 0};
constexpr Color FAIR{1, 0.92156863f, 0.015686275f};
constexpr Color GOOD{0, 1, 0};

float PercentOfHeight(int percent) {
    // Multiplying before dividing matters in whole numbers: 4 percent of 1080 is 4320 / 100 = 43,
    // while 4 / 100 alone would be 0.
    const int pixels = Screen::Height() * percent / 100;
    return static_cast<float>(pixels);
}

} // namespace

void FPSDisplay::Awake() {
    // This stands before the check so that the target rate applies even where the display is
    // hidden.
    Application::TargetFrameRate = MaxFPS;
    if (!IsWanted()) {
        Owner().SetActive(false);
    }
}

void FPSDisplay::Start() {
    const TextStyle style{
        .Size = PercentOfHeight(4), .Align = Align::Right, .VerticalAlign = VerticalAlign::Top, .Wrap = false};
    m_Label = Owner()
                  .Child("Frame Time")
                  .With<Canvas>({.SortingOrder = Theme::SYSTEM, .OverrideSorting = true})
                  .Child("Label", Place::Band(Anchor::TOP, 0, PercentOfHeight(2)))
                  .Add<Text>({.Style = style});
}

void FPSDisplay::Update() {
    deltaTime = Mix(deltaTime, Clock::RealDelta(), SMOOTHING);
    const float fps = 1 / deltaTime;
    m_Label->Content = fmt::format("{0:.1f} ms ({1:.0f} fps)", deltaTime * 1000, fps);
    // Below 10 fps is POOR, from 10 to just under 30 is FAIR, and 30 or more is GOOD.
    m_Label->Color = fps < POOR_RATE ? POOR : fps < GOOD_RATE ? FAIR : GOOD;
}

bool FPSDisplay::IsWanted() const {
    namespace Core = PorthavenFramework::Core::Utils;
    if (Application::IsDeveloper()) {
        return showOnWindowsEditor || showOnOSXEditor;
    }
    return Core::RUNNING_PLATFORM == Core::Platform::Android ? showOnAndroid : showOnIPhonePlayer;
}

} // namespace PorthavenGames
