#include "tests/fuzz/fuzz_targets.h"
#include "tests/support/stage.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
    // Never destroyed: at exit, the statics that a run uses may go first.
    static Stage& stage = *new Stage();
    const FuzzTarget& target = *std::ranges::find(FUZZ_TARGETS, ORVANE_FUZZ_TARGET, &FuzzTarget::Name);
    target.Run({reinterpret_cast<const char*>(bytes), size});
    stage.Logged.Clear();
    return 0;
}
