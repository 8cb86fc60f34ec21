/*
 * Checks that the asset catalogue answers loads on the frame loop, not within the call that asks
 * for them. The fixture registers an int and a template; tests queue requests, call Step and then
 * look at what the callbacks left in `arrived` and at the errors reported.
 */
#include "engine/assets/AssetCatalogue.h"

#include "support/EngineTest.h"

namespace {

using testing::ElementsAre;

class AssetCatalogueTest : public EngineTest {
protected:
    AssetCatalogueTest() {
        // The first load makes 42 and a second would make 43, so the value that arrives tells
        // whether the asset was loaded again.
        catalogue.Add<int>("answer", {"numbers"}, [this] { return 41 + ++loads; });
        catalogue.AddTemplate("crate", {}, Template("Crate", [](SceneObject&) {}));
    }

    void Request(const std::string& address) {
        // A null pointer means that the load failed; it is noted as -1 to keep its place in the
        // order.
        catalogue.Load<int>(address, [this](const int* number) { arrived.push_back(number ? *number : -1); });
    }

    AssetCatalogue& catalogue = Service<AssetCatalogue>();
    int loads = 0;
    std::vector<int> arrived;
};

TEST_F(AssetCatalogueTest, LoadsCompleteOnTheFrameLoopInRequestOrderWithNoneForWhatIsNotThere) {
    catalogue.Add<int>("broken", {}, []() -> int { throw std::runtime_error("unreadable"); });
    for (const char* address : {"unknown", "answer", "crate", "broken", "answer"}) Request(address);
    EXPECT_EQ(loads, 0);
    EXPECT_TRUE(arrived.empty());
    Step();
    // Three requests fail for different reasons: no such address, a template where an int was
    // asked for, and a loader that throws. Each still gets its callback in turn. Both requests for
    // the answer bring 42, so its loader ran once.
    EXPECT_THAT(arrived, ElementsAre(-1, 42, -1, -1, 42));
    EXPECT_TRUE(TakeError("unreadable"));
    EXPECT_TRUE(TakeError("no asset has the address unknown"));
    EXPECT_TRUE(TakeError("the asset at crate is no int"));
}

TEST_F(AssetCatalogueTest, ACallbackOutlivesDeactivationAndAnothersExceptionButNotItsOwner) {
    SceneObject& hidden = SceneObject::Create("Hidden");
    SceneObject& doomed = SceneObject::Create("Doomed");
    catalogue.Load<int>("answer", [](const int*) { throw std::runtime_error("clumsy"); });
    // The object given beside the function owns the callback: deactivating it changes nothing,
    // while destroying it before the step drops the call.
    catalogue.Load<int>("answer", {&hidden, [this](const int*) { arrived.push_back(1); }});
    catalogue.Load<int>("answer", {&doomed, [this](const int*) { arrived.push_back(2); }});
    hidden.SetActive(false);
    doomed.DestroyNow();
    Step();
    EXPECT_THAT(arrived, ElementsAre(1));
    EXPECT_TRUE(TakeError("clumsy"));
}

TEST_F(AssetCatalogueTest, AnInstanceIsPlacedInWorldSpaceUnlessItsParentIsGone) {
    SceneObject& shelf = SceneObject::Create("Shelf").SetPosition({5, 0, 0});
    SceneObject& doomed = SceneObject::Create("Doomed");
    const AssetLoad placed = catalogue.Instantiate("crate", {0, 20, 0}, {}, shelf);
    const AssetLoad orphan = catalogue.Instantiate("crate", {}, {}, doomed);
    doomed.DestroyNow();
    EXPECT_FALSE(placed.IsDone());
    Step();
    EXPECT_EQ(placed.Instance()->Path(), "Shelf/Crate");
    // Under a shelf at (5, 0, 0) a local position would have ended up at (5, 20, 0).
    EXPECT_EQ(placed.Instance()->Position(), Vec3(0, 20, 0));
    // A load whose parent has died still completes, so whoever waits for IsDone is not left
    // waiting; it just has no instance.
    EXPECT_TRUE(orphan.IsDone());
    EXPECT_FALSE(orphan.Instance());
}

}  // namespace
