/*
 * Draws one editable cell of the level and turns pointer and key presses into changes of its data.
 * The input changes m_Cell, and SetupNode then brings the picture, the turn and the colour into
 * line with it, so the data decides what is seen. InputEditor runs on each update and ends with
 * SetupNode, which also picks up changes made through setters that do not redraw. The two static
 * references are shared by all cells.
 */
#include "levelgen/editor/editor_node.h"

#include "framework/ui/kit.h"
#include "gameplay/cells/cell_templates.h"

namespace Orvane::LevelEditor {
namespace {

constexpr float LOOK_TIME = 0.25f;
constexpr Color ROTATABLE{0, 0, 1, 1};
constexpr float QUARTER_TURN = -90;
constexpr float PLATE_SIZE = 132;
/// Pale enough for the blue of a cell that turns, and dark enough for the white of the others.
constexpr Color PLATE = Color::Hex(0x8F93C4, 0.62f);
constexpr std::array GROUP_COLORS{Color::Hex(0xFFC46B), Color::Hex(0x7BF0CF), Color::Hex(0xFF8A7A),
                                  Color::Hex(0xE6FFA8), Color::Hex(0xF7B3FF)};

std::string PictureOf(NodeType type) {
    // The firefly's cell draws its wings apart from its body, and its icon has both.
    if (type == NodeType::Firefly) {
        return "icons/firefly";
    }
    // A kind without a picture of its own borrows that of the default kind.
    const std::string_view picture = KindOf(type).Picture;
    return fmt::format("cells/{0}", picture.empty() ? KindOf(NodeType::Default).Picture : picture);
}

} // namespace

void Node::OnEnable() {
    PointerTarget& target = Owner().Ensure<PointerTarget>();
    Listen(target.OnDown, &Node::OnPointerDown);
    Listen(target.OnUp, &Node::OnPointerUp);
    Listen(target.OnEnter, [this] { m_Hovered = true; });
    Listen(target.OnExit, [this] { m_Hovered = false; });
    SetupNode();
}

void Node::OnPointerDown() {
    SelectedNode = this;
    LastSelectedNode = this;
}

void Node::InputEditor() {
    if (SelectedNode == this && Input::PointerPressed()) {
        NextType();
    } else if (m_Hovered && Input::KeyPressed(Key::SecondaryButton)) {
        LastSelectedNode = this;
        PreviousType();
    }
    if (LastSelectedNode == this && Input::KeyPressed(Key::R)) {
        Rotate();
    } else if (LastSelectedNode == this && Input::KeyPressed(Key::I)) {
        NextGroupId();
    }
    SetupNode();
}

void Node::Rotate() {
    m_Cell.Rotate();
    SetupNode();
}

void Node::NextType() {
    m_Cell.NextType();
    SetupNode();
}

void Node::PreviousType() {
    m_Cell.PreviousType();
    SetupNode();
}

void Node::Initialize(const NodeData& nodeData) {
    m_Cell.Initialize(nodeData);
    SetupNode();
}

Color Node::LookColor() const {
    // The group is checked at both ends because it indexes GroupIDColors. A teleport outside that
    // range is coloured like any other cell.
    const bool grouped = Type() == NodeType::Wifi && GroupID() >= 0 && GroupID() < Cell::GROUPS;
    const Color color = grouped ? GroupIDColors[GroupID()] : Rotatable ? ROTATABLE : Color::WHITE;
    // A disabled cell is only made transparent. Its object stays, so it can still be stepped to
    // another kind.
    return color.WithAlpha(Type() == NodeType::Disabled ? 0 : 1);
}

void Node::SetupNode() {
    // m_Pictured starts empty, which equals no kind, so the first call loads a picture even for
    // the default kind. Later calls skip the work until the kind changes.
    if (std::exchange(m_Pictured, Type()) != Type()) {
        Rotatable = KindOf(Type()).Rotatable;
        Connector->Sprite = PictureOf(Type());
        Connector->Owner().SetSize(Connector->Sprite.Size());
    }
    // Three turns, for example, give -270 degrees.
    Connector->Owner().SetRotation(QUARTER_TURN * static_cast<float>(m_Cell.Turns));
    // The comparison is with the colour last aimed at, not the one now on screen. Otherwise the
    // calls on each update would restart the fade before it could finish.
    if (const Color color = LookColor(); std::exchange(m_Heading, color) != color) {
        Tween::KillAll(Connector);
        Tween::To(Prop::Color(*Connector), color, LOOK_TIME);
    }
}

INode* Node::PreviousNode(int) const {
    Warn("MapNode.PreviousNode not implemented");
    return nullptr;
}

bool Node::Warn(std::string_view format) const {
    Log::Warning(fmt::format(fmt::runtime(format), TypeName(typeid(*this))));
    return false;
}

void Node::Refuse() {
    throw std::logic_error("the editor's cell cannot be played");
}

INode& BuildEditorNode(Object& root) {
    root.SetSize(Vec2(CELL_PITCH));
    // The plate is made before the connector, so it lies behind it.
    Kit::Picture(root, "Plate", Place::Centred(Vec2(PLATE_SIZE)), Sprite::Rounded(PLATE_SIZE / 5), PLATE);
    Node& node = root.Add<Node>();
    node.Connector = root.Child("Connector").Add<Image>();
    node.GroupIDColors = GROUP_COLORS;
    return node;
}

} // namespace Orvane::LevelEditor
