#pragma once
// Shared pieces of the clinic-game tests: the block games' run on the built
// assets and trace lookups, the clinic player, and what the trace says for a
// completion without a dance.
#include "games/shared/game_fixture.h"
#include "player_clinic.h"

namespace clinic_test {

using namespace game_test;
using namespace clinic_player;

inline constexpr const char* kCompletion = "spawn misc/myParticles";
inline constexpr const char* kFireworksSound = "oneshot SoundFx/fireworks";

inline engine::Vec3 worldAt(Game& g, const std::string& path) {
    engine::GameObject* o = g.h.engine->findPath(path);
    EXPECT_NE(o, nullptr) << path;
    return o ? o->worldPosition() : engine::Vec3{};
}

inline bool samePlace(engine::Vec3 a, engine::Vec3 b) {
    return std::fabs(a.x - b.x) < 1e-3 && std::fabs(a.y - b.y) < 1e-3 && std::fabs(a.z - b.z) < 1e-3;
}

} // namespace clinic_test
