/*
 * Overloads cells picked by a weighted draw. A use takes its number from the eligible objectives,
 * and each pick draws a type from tickets, then a cell of that type. The firefly collector picks
 * among loose fireflies without weights. Update compares the board with the overlay every frame,
 * so the button follows the state of the objectives.
 */
#include "gameplay/powerups/overload_power_up.h"

#include "framework/sound/audio_manager.h"
#include "gameplay/grid/grid_manager.h"
#include "gameplay/powerups/overload_flight.h"

namespace {

constexpr float REACTIVATE_DELAY = 1;
constexpr int MILLISECONDS_PER_SECOND = 1000;

/// An index below `count`, from a stream of its own seeded with the clock's millisecond, so that the run's shared
/// chance is left alone.
int DrawIndex(std::size_t count) {
    const auto now = std::chrono::duration_cast<std::chrono::milliseconds>(Clock::Wall().time_since_epoch());
    // The seed lies between 0 and 999, and two calls with the same count in one millisecond give
    // the same index. The count has to be at least 1.
    return RandomStream(now.count() % MILLISECONDS_PER_SECOND).Range(0, static_cast<int>(count));
}

NodeList Unsatisfied(NodeList nodes) {
    std::erase_if(nodes, [](const INode* node) { return node->IsWellConnected(); });
    return nodes;
}

} // namespace

const std::map<NodeType, float> OverloadPowerUp::OverloadProbabilities = [] {
    std::map<NodeType, float> weights;
    for (const NodeType type : NODE_TYPES) {
        // A type without a weight gets no entry, and so no tickets.
        if (const std::optional<float> weight = KindOf(type).OverloadWeight) {
            weights.emplace(type, *weight);
        }
    }
    return weights;
}();

void OverloadPowerUp::Awake() {
    PowerUp::Awake();
    GridManager = ::GridManager::Instance();
}

/// Follows the board, so that a use is never spent on nothing, nor refused once the line has been cut back.
void OverloadPowerUp::Update() {
    // While Busy, UpdateOverlay leaves before it stores m_ShownNeedless, so a change on the board
    // is still noticed afterwards.
    if (IsNeedless() != m_ShownNeedless) {
        UpdateOverlay();
    }
}

void OverloadPowerUp::UpdateOverlay() {
    if (Busy) {
        return;
    }
    m_ShownNeedless = IsNeedless();
    if (m_ShownNeedless) {
        Become(OverlayType::Disabled);
    } else {
        PowerUp::UpdateOverlay();
    }
}

bool OverloadPowerUp::IsEligible(const INode* node) const {
    return node && std::ranges::count(OverloadNodeTypes, node->Type()) > 0;
}

NodeList OverloadPowerUp::EligibleNodes() const {
    NodeList nodes = GridManager->ObjectiveNodes();
    std::erase_if(nodes, [this](const INode* node) { return !IsEligible(node); });
    return nodes;
}

bool OverloadPowerUp::IsNeedless() const {
    const NodeList& objectives = GridManager->ObjectiveNodes();
    const auto wantsHelp = [this](const INode* node) { return IsEligible(node) && !node->IsWellConnected(); };
    // An empty list of objectives does not count as needless, though none_of alone would be true
    // for it.
    return !objectives.empty() && std::ranges::none_of(objectives, wantsHelp);
}

void OverloadPowerUp::UsePowerUp() {
    // Satisfied cells count too, and the share is rounded up: half of 5 eligible cells gives 3,
    // half of 1 gives 1.
    NumberOfNodes = static_cast<int>(std::ceil(percentToOverload * static_cast<float>(EligibleNodes().size())));
    if (NumberOfNodes == 0) {
        return;
    }
    for (int i = 0; i < NumberOfNodes; ++i) {
        OverloadRandomNode();
    }
    ReactivateAfter(REACTIVATE_DELAY);
    AudioManager::Instance()->Play(AudioConsts::POWERUP_EXPLODE, SoundType::SFX);
}

void OverloadPowerUp::OverloadRandomNode() {
    // Asked anew at each pick, so a cell overloaded just before is no longer among the
    // unsatisfied. When none are left, satisfied ones are drawn.
    NodeList candidates = Unsatisfied(EligibleNodes());
    if (candidates.empty()) {
        candidates = EligibleNodes();
    }
    const std::vector<NodeType> tickets = GetProbabilities(candidates);
    if (tickets.empty()) {
        return;
    }
    const NodeType chosen = tickets[DrawIndex(tickets.size())];
    // The tickets come from these same candidates, so at least one cell of the chosen type
    // remains.
    std::erase_if(candidates, [chosen](const INode* node) { return node->Type() != chosen; });

    INode& cell = *candidates[DrawIndex(candidates.size())];
    cell.Overload();
    FlightPrefab.Instantiate(*FlightParent).Launch(Owner(), cell.SceneObject());
}

std::vector<NodeType> OverloadPowerUp::GetProbabilities(const NodeList& cells) {
    std::vector<NodeType> tickets;
    for (const INode* cell : cells) {
        const auto weight = OverloadProbabilities.find(cell->Type());
        // A type is entered once, however many cells have it. Weights of 3 and 0.5 give 3 tickets
        // and 1, so the first type holds three of the four.
        if (weight != OverloadProbabilities.end() && std::ranges::count(tickets, cell->Type()) == 0) {
            tickets.insert(tickets.end(), static_cast<std::size_t>(std::ceil(weight->second)), cell->Type());
        }
    }
    return tickets;
}

void FireflyCollectorPowerUp::Awake() {
    PowerUp::Awake();
    GridManager = ::GridManager::Instance();
}

NodeList FireflyCollectorPowerUp::CollectRandomFirefly() {
    NodeList loose = Unsatisfied(GridManager->Fireflies());
    NodeList collected;
    // A pick leaves the list: within one millisecond, drawing again would only find the same one.
    while (!loose.empty() && std::ssize(collected) < NumberOfNodes) {
        const auto pick = loose.begin() + DrawIndex(loose.size());
        collected.push_back(*pick);
        // The cell is copied out before this, since erase invalidates pick.
        loose.erase(pick);
        collected.back()->Overload();
    }
    return collected;
}
