/*
 * Reads each tuning value from the Commons table at the time of the call, through one shared
 * lookup; the integer getters drop the fraction, so 9.9 would give 9.
 */
#include "game/data/BaseData.h"

#include "engine/scene/World.h"
#include "game/data/tables/TableSet.h"

namespace {

float CommonValue(std::string_view key) {
    return Service<TableSet>().CommonValue(key);
}

}  // namespace

int BaseData::Sample_Value() {
    return static_cast<int>(CommonValue(CommonKeys::kSampleValue));
}
int BaseData::RankPlayerCount() {
    return static_cast<int>(CommonValue(CommonKeys::kRankPlayerCount));
}
float BaseData::BrickHealthRate() {
    return CommonValue(CommonKeys::kBrickHealthRate);
}
float BaseData::FloorGoldFixedRate() {
    return CommonValue(CommonKeys::kFloorGoldFixedRate);
}
