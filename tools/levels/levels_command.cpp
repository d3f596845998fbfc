#include "gameplay/content/packages_data.h"
#include "tools/seeds/seed_list.h"
#include "tools/toolbox.h"

#include <CLI/CLI.hpp>

namespace {

void PrintLevels(const std::string& packID, std::ostream& out) {
    if (LevelID{packID}.IsInfinite()) {
        SeedList(packID).ForEachLevel([&out](const GameplayData& level) { out << Json::Write(level) << '\n'; });
        return;
    }
    const GameData* game = Resources::Load<GameData>(GameData::RESOURCE);
    if (!game) {
        throw std::runtime_error("the levels have not been imported");
    }
    const Package* pack = game->PackagesData.Package(packID);
    if (!pack) {
        throw std::runtime_error(fmt::format("there is no pack \"{0}\"", packID));
    }
    for (const GameplayData& level : pack->Levels) {
        out << Json::Write(level) << '\n';
    }
}

} // namespace

void AddLevelsCommand(Toolbox& toolbox) {
    const auto pack = std::make_shared<std::string>();
    toolbox
        .Add("levels", "Print each level of a pack as a line of JSON",
             [&toolbox, pack] { PrintLevels(*pack, toolbox.Out); })
        .add_option("pack", *pack, "The pack's id, like t, 0 or Infinite_1")
        ->required();
}
