// The generator's budget: 20,000 attempts a second on one core, at path fill 22.

#include "levelgen/generator/batch.h"
#include "tests/support/stage.h"

#include <benchmark/benchmark.h>

namespace {

using namespace Orvane::LevelGenerator;

/// With the shipped mechanics and caps, at the path fill of the argument.
void GeneratorAttempts(benchmark::State& state) {
    const Stage stage;
    Recipe recipe = RecipeOf("1", 200);
    recipe.Difficulty.PathFillAmount = static_cast<int>(state.range());
    Draft draft(recipe);
    int seed = 0;
    for ([[maybe_unused]] const auto iteration : state) {
        benchmark::DoNotOptimize(draft.Attempt(++seed));
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(GeneratorAttempts)->Arg(22)->Arg(44)->Unit(benchmark::kMicrosecond);

} // namespace
