/*
 * Creates the object that draws in a label's place and keeps it in step with the label. Build
 * styles the label, attaches the twin and then disables the label; from there Shadow runs each
 * time the layout has settled. Each pass compares the label with m_Seen, the values it had at the
 * last pass, and copies just what differs. Release ends this and leaves the twin as an independent
 * text.
 */
#include "framework/text/right_to_left_twin.h"

namespace PorthavenGames::MultiText {
namespace {

/// Whether a value is to be carried over; it then counts as seen.
template <class T>
bool IsNews(const T& now, T& seen, bool regardless) {
    // The comparison is with the label's earlier value, not with the twin's. If the label stays
    // red and the twin is tinted blue, nothing is news and the blue stays; once the label turns
    // green, the twin does too.
    if (!regardless && now == seen) {
        return false;
    }
    seen = now;
    return true;
}

template <class T>
void Carry(const T& now, T& seen, T& target, bool regardless) {
    if (IsNews(now, seen, regardless)) {
        target = now;
    }
}

} // namespace

// The label's object must have a parent, since the twin is created under it.
RightToLeftTwin& RightToLeftTwin::Build(Text& label, FontPtr font) {
    // The label is restyled as well, because it is still what the layout measures.
    label.Style.Font = std::move(font);
    label.Style.RightToLeft = true;

    Object& source = label.Owner();
    RightToLeftTwin& twin = Instantiate(source.Name, *source.Parent(), [&](Object& object) -> RightToLeftTwin& {
        object.Tag = source.Tag;
        object.Layer = source.Layer;
        // The label still takes up the space in the parent's layout, so the twin must not be
        // counted a second time.
        RightToLeftTwin& added = object.With<IgnoreLayout>().Add<RightToLeftTwin>();
        added.Attach(label);
        if (const auto* fitter = source.Get<SizeFitter>()) {
            object.Add<SizeFitter>(fitter->Settings);
        }
        return added;
    });
    // Renamed after the twin has been created, because the twin takes the unprefixed name from
    // here.
    source.Name = fmt::format("_{0}", source.Name);
    // Must follow Attach, which copies the label's enabled state; done earlier, the twin would
    // start out disabled as well.
    label.SetEnabled(false);
    return twin;
}

void RightToLeftTwin::Release() {
    if (m_Label) {
        // A last pass picks up label changes made since the layout last settled.
        Shadow();
        m_Label = nullptr;
        // Without this the next pass would find no label and destroy the released twin.
        m_Shadowing.Cancel();
        Owner().Get<IgnoreLayout>()->DestroyNow();
    }
}

void RightToLeftTwin::Attach(Text& label) {
    m_Label = label;
    Additive = label.Additive;
    RaycastTarget = label.RaycastTarget;
    Maskable = label.Maskable;
    SetEnabled(label.Enabled());
    // Passing true copies every value whatever m_Seen holds, and so fills it for the comparisons
    // that follow.
    CarryLook(true);
    CarryPose(true);
    // Not Listen: a twin that was hidden with its label must notice when the label is shown again.
    m_Shadowing = Layout::OnSettled.Add(this, &RightToLeftTwin::Shadow);
}

void RightToLeftTwin::Shadow() {
    if (!m_Label) {
        // A twin does not outlive its label unless it was released first.
        Owner().DestroyNow();
        return;
    }
    CarryLook(false);
    CarryPose(false);
}

void RightToLeftTwin::CarryLook(bool everything) {
    const Text& label = *m_Label;
    Carry(label.Content, m_Seen.Content, Content, everything);
    Carry(label.Style, m_Seen.Style, Style, everything);
    Carry(label.Color, m_Seen.Color, Color, everything);
    Carry(label.Material, m_Seen.Material, Material, everything);
    Carry(label.ColorGradient, m_Seen.Gradient, ColorGradient, everything);
    Carry(label.MaxVisibleCharacters, m_Seen.MaxVisibleCharacters, MaxVisibleCharacters, everything);
    const auto* group = label.Owner().Get<CanvasGroup>();
    if (group && IsNews(group->Alpha, m_Seen.Opacity, everything)) {
        // The twin's object gets a group only when the label has one whose alpha is to be carried.
        Owner().Ensure<CanvasGroup>().Alpha = group->Alpha;
    }
}

void RightToLeftTwin::CarryPose(bool everything) {
    const Object& source = m_Label->Owner();
    Object& own = Owner();
    // Just beneath the label, so that the label's children cover the text as they would have.
    if (own.Parent() != source.Parent() || own.SiblingIndex() + 1 != source.SiblingIndex()) {
        own.SetParent(*source.Parent(), Object::Keep::LocalPose);
        own.SetSiblingIndex(source.SiblingIndex());
    }
    // Parent and order are checked against the twin itself on each pass, but the values from here
    // on only against what was last seen.
    if (IsNews(source.Placement(), m_Seen.Placement, everything)) {
        own.SetPlacement(source.Placement());
    }
    if (IsNews(source.Scale(), m_Seen.Scale, everything)) {
        own.SetScale(source.Scale());
    }
    if (IsNews(source.Rotation(), m_Seen.Rotation, everything)) {
        own.SetRotation(source.Rotation());
    }
    if (IsNews(source.ActiveSelf(), m_Seen.Active, everything)) {
        own.SetActive(source.ActiveSelf());
    }
}

} // namespace PorthavenGames::MultiText
