/*
 * Checks loading by key and by label against entries added to the AssetCatalogue service. A load
 * is requested first and a Step lets it finish, so results are read only after that frame.
 */
#include "vantor/assets/AssetsManager.h"

#include "support/EngineTest.h"

namespace {

using Vantor::AssetsManager;
using AssetsManagerTest = EngineTest;

TEST_F(AssetsManagerTest, AnEmptyKeyIsAnErrorAndCompletesNothing) {
    // The callback must not run even with a null result, and the Step gives a late call the chance
    // to show itself.
    AssetsManager::LoadAssetAsync<int>("", [](const int*) { ADD_FAILURE(); });
    Step();
    EXPECT_TRUE(TakeError("[AddressableManager] 资源键值不能为空"));
    EXPECT_FALSE(AssetsManager::LoadAssetAsync(""));
    EXPECT_TRUE(TakeError("[AddressableManager] 资源键值不能为空"));
}

TEST_F(AssetsManagerTest, ALabelIsLoadedOnceUntilItIsReleased) {
    Service<AssetCatalogue>().Add<int>("one", {"main"}, [] { return 1; });
    Service<AssetCatalogue>().Add<int>("two", {"other"}, [] { return 2; });
    Service<AssetCatalogue>().Add<float>("half", {"main"}, [] { return 0.5F; });

    // A load comes back for each label, including "default", which no entry here carries.
    const auto loads = AssetsManager::LoadAssetsAsync<int>({"main", "default"});
    ASSERT_EQ(loads.size(), 2U);
    EXPECT_TRUE(AssetsManager::LoadAssetsAsync({"main", "default"}).empty());
    Step();
    EXPECT_THAT(loads[0].Results<int>(), testing::ElementsAre(testing::Pointee(1)));
    EXPECT_TRUE(loads[0].Results<float>().empty());

    // Empty and unknown labels are passed over. Only "main" is released, so asking for both labels
    // again starts one load, this time without a type and so including the float.
    AssetsManager::ReleaseAssets(AssetsManager::Labels{"", "main", "never loaded"});
    const auto again = AssetsManager::LoadAssetsAsync({"main", "default"});
    ASSERT_EQ(again.size(), 1U);
    Step();
    EXPECT_EQ(again[0].Results<float>().size(), 1U);
}

}  // namespace
