/*
 * Measures a line along its points and fades the colours of its two ends.
 */
#include "framework/utils/line_extensions.h"

namespace PorthavenGames::Utils {

float LineRendererExtensions::Lenght(const LineRenderer& line, int index) {
    const int last = static_cast<int>(line.Points.size()) - 1;
    // The index counts segments: 0 gives length 0, and with four points 9 is cut to 3. An empty
    // line has `last` at -1, so the loop does not run.
    const int end = index == LAST_POINT ? last : std::min(index, last);
    float length = 0;
    for (int i = 0; i < end; ++i) {
        length += glm::distance(line.Points[i], line.Points[i + 1]);
    }
    return length;
}

Tween LineRendererExtensions::DoFade(Stroke& line, float toAlpha, float duration) {
    // Both colours are copied at the call, so each step mixes from the original colours and not
    // from the previous step's result.
    return Tween::Value(&line, 0, 1, duration,
                        [&line, toAlpha, start = line.StartColor(), end = line.EndColor()](float t) {
                            line.SetStartColor(Mix(start, start.WithAlpha(toAlpha), t));
                            line.SetEndColor(Mix(end, end.WithAlpha(toAlpha), t));
                        });
}

} // namespace PorthavenGames::Utils
