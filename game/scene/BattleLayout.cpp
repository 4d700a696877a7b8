// BattleLayout: the places that follow from the field's numbers: the two tower bases on
// the lane and the camera's pose.
#include "game/scene/BattleLayout.h"
#include "engine/math/PortableMath.h"

#include <cmath>

engine::Vec3 BattleLayout::BotTowerBase() const {
    const float yaw = glm::radians(StartYaw);
    const float x = -0.5f * LaneLength * engine::Cos(yaw);
    return {x, BaseHeight, LaneCrossingZ + (-1.5f - x) * engine::Tan(yaw)};
}

engine::Vec3 BattleLayout::PlayerTowerBase() const {
    const float yaw = glm::radians(StartYaw);
    const engine::Vec3 bot = BotTowerBase();
    return {bot.x + LaneLength * engine::Cos(yaw), BaseHeight, bot.z - LaneLength * engine::Sin(yaw)};
}

engine::Vec3 BattleLayout::CameraPosition() const {
    const float yaw = glm::radians(StartYaw);
    const engine::Vec3 base = PlayerTowerBase();
    return {base.x + CameraBack * engine::Cos(yaw) + CameraSide * engine::Sin(yaw), base.y + MiddleHeight + CapSize.y + CameraHeight,
            base.z - CameraBack * engine::Sin(yaw) + CameraSide * engine::Cos(yaw)};
}

// Local +z turned toward the point looked at: the yaw about y, then the pitch down.
engine::Vec3 BattleLayout::CameraEuler() const {
    const engine::Vec3 from = PlayerTowerBase();
    const engine::Vec3 lane = BotTowerBase() - from;
    const engine::Vec3 target{from.x + lane.x * CameraLookAt, CameraLookHeight, from.z + lane.z * CameraLookAt};
    const engine::Vec3 d = target - CameraPosition();
    const float yaw = glm::degrees(engine::Atan2(d.x, d.z));
    const float pitch = glm::degrees(engine::Atan2(-d.y, std::sqrt(d.x * d.x + d.z * d.z)));
    return {pitch, yaw, 0.0f};
}
