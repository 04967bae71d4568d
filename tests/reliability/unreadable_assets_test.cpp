// An asset folder that cannot even be looked at is one error line, never a throw out of
// the store (the app would abort before its first frame).
#include "support.h"

#include <unistd.h>

using namespace testing_support;

namespace {

TEST(UnreadableAssets, AFolderBehindALoopOfLinksIsOneErrorLine) {
    TempDir dir;
    ASSERT_EQ(::symlink("loop", dir.file("loop").c_str()), 0);
    std::vector<std::string> errors;
    engine::AssetStore store(dir.file("loop"), [&](const std::string& e) { errors.push_back(e); });
    ASSERT_EQ(errors.size(), 1u) << testing::PrintToString(errors);
    EXPECT_NE(errors[0].find(dir.file("loop/manifest.json")), std::string::npos) << errors[0];
    EXPECT_TRUE(store.buildList().empty());
}

} // namespace
