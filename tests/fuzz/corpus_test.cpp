/*
 * Runs each stored input through the fuzz target that its folder is named after, as an ordinary
 * test.
 */
#include "platform/storage/files.h"
#include "tests/fuzz/fuzz_targets.h"
#include "tests/support/source_root.h"
#include "tests/support/stage_test.h"

namespace {

class FuzzCorpusTest : public StageTest {};

TEST_F(FuzzCorpusTest, NoInputBreaksAPromise) {
    for (const FuzzTarget& target : FUZZ_TARGETS) {
        const std::filesystem::path corpus = SourceRoot() / "tests/fuzz/corpus" / target.Name;
        // Without this, an empty folder would pass with nothing run.
        ASSERT_FALSE(std::filesystem::is_empty(corpus));
        for (const auto& input : std::filesystem::directory_iterator(corpus)) {
            // An input that cannot be read fails here too, as value() throws.
            EXPECT_NO_THROW(target.Run(Platform::DiskFiles().Read(input).value())) << input;
        }
    }
}

} // namespace
