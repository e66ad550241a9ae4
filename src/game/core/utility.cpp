/*
 * Implements the helpers for angles, aiming, line crossings, files and bytes. They keep no state
 * of their own. The angle functions all build on AngleFromUp, and the crossing test for segments
 * in space first intersects the full lines and then checks the ends with IsBetween.
 */
#include "game/core/utility.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/cbor.h"
#include "engine/core/toolchain.h"
#include "engine/graphics/sprite.h"
#include "engine/physics/physics_2d.h"
#include "engine/scene/object.h"
#include "engine/storage/storage.h"
#include "game/core/constants.h"

namespace korva {
namespace {

using Constants::EPSILON;

// Lines count as lying in one plane, and as parallel, within this.
constexpr float kLineTolerance = 1e-4f;

float AngleFromUp(Vec2 way) {
  // Keeps the division below from meeting a zero. Right gives -90, left 90, and a zero vector 0.
  if (way.y == 0) return -90 * glm::sign(way.x);
  // atan covers only the upper half, so directions that point down are turned by 180: (1, -1)
  // gives 45 + 180 = 225.
  return -glm::degrees(std::atan(way.x / way.y)) + (way.y < 0 ? 180 : 0);
}

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }
float LengthSquared(Vec3 v) { return glm::dot(v, v); }

// For a point on the line through both ends.
bool IsBetween(Vec3 point, Vec3 from, Vec3 to) {
  // On a segment from 0 to 4, the point 3 has a larger square of 9, within 16, while the point 5
  // has 25 and is outside. The ends count as between.
  return std::max(LengthSquared(point - from), LengthSquared(point - to)) <= LengthSquared(to - from);
}

}  // namespace

float Utility::GetAngleBetweenPos(Vec2 pos1, Vec2 pos2) { return AngleFromUp(pos2 - pos1); }

float Utility::GetAngleOfVelocity(Vec2 v) { return v.y != 0 ? AngleFromUp(v) : v.x > 0 ? 0 : 180; }

float Utility::GetAngleBetweenVectors(Vec2 first, Vec2 second) {
  const float difference = std::abs(AngleFromUp(first) - AngleFromUp(second));
  // Takes the shorter way round: -90 and 225 differ by 315, which becomes 45.
  return difference > 180 ? 360 - difference : difference;
}

Vec2 Utility::GetForceVector(Vec2 origin, Vec2 des) {
  // Normalizing a zero vector would divide by zero.
  return glm::distance(origin, des) > EPSILON ? glm::normalize(des - origin) : Vec2(0);
}

Vec2 Utility::GetForceVector(ObjectRef origin, ObjectRef des) {
  return origin && des ? GetForceVector(Vec2(origin->Position()), Vec2(des->Position())) : Vec2(0);
}

Vec3 Utility::GetPhysicsForceToTarget(float mass, Vec3 startPos, Vec3 targetPos, float initialAngle) {
  const Vec3 way = targetPos - startPos;
  const float distance = std::hypot(way.x, way.z);
  const float rise = distance * std::tan(glm::radians(initialAngle));  // Where the body would get without gravity.
  // How far gravity must pull the body below its straight path by the time it arrives. At 45
  // degrees and a distance of 10, a target 4 higher leaves 6, while one 12 higher leaves -2 and
  // throws.
  const float fall = rise - way.y;
  if (!(fall > 0)) throw std::invalid_argument("the target cannot be reached at this launch angle");
  const float flightTime = std::sqrt(2 * fall / glm::length(Physics2D::kGravity));
  return Vec3(way.x, rise, way.z) / flightTime * mass;
}

bool Utility::LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2) {
  const Vec3 between = linePoint2 - linePoint1, normal = glm::cross(lineVec1, lineVec2);
  // The first product vanishes when the lines share a plane, and the normal vanishes when they are
  // parallel.
  const bool meet = std::abs(glm::dot(between, normal)) < kLineTolerance && LengthSquared(normal) > kLineTolerance;
  intersection = Vec3(0);
  if (meet)
    intersection = linePoint1 + lineVec1 * (glm::dot(glm::cross(between, lineVec2), normal) / LengthSquared(normal));
  return meet;
}

bool Utility::AreLinesIntersecting(Vec3& intersection, Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2) {
  return LineLineIntersection(intersection, a1, a2 - a1, b1, b2 - b1) && IsBetween(intersection, a1, a2) &&
         IsBetween(intersection, b1, b2);
}

bool Utility::AreLinesIntersecting(Vec2 l1_p1, Vec2 l1_p2, Vec2 l2_p1, Vec2 l2_p2, bool shouldIncludeEndPoints) {
  const Vec2 first = l1_p2 - l1_p1, second = l2_p2 - l2_p1, between = l1_p1 - l2_p1;
  const float d = Cross(first, second);
  const auto isInside = [&](float t) {
    return shouldIncludeEndPoints ? t >= EPSILON && t <= 1 - EPSILON : t > EPSILON && t < 1 - EPSILON;
  };
  // Each quotient is the crossing's position along one segment, from 0 to 1. For (0, 0) to (2, 0)
  // and (1, -1) to (1, 1), d is 4 and both are 0.5. Parallel segments, even overlapping ones, give
  // false before any division.
  return d != 0 && isInside(Cross(second, between) / d) && isInside(Cross(first, between) / d);
}

Vec2 Utility::GetRectTransformPivotFromSprite(const Sprite& s) { return s.pivot / s.size; }

void Utility::SaveFileToLocal(std::span<const std::uint8_t> Data, const std::string& Name) {
  Storage::Files().Write(Storage::PathWithin(Storage::DataFolder(), Name), std::string(Data.begin(), Data.end()));
}

int Utility::DirCount(const std::filesystem::path& d, std::string_view fileExtension) {
  return static_cast<int>(ranges::count_if(Storage::Files().List(d), [&](const std::filesystem::path& file) {
    // A part of the extension is enough: "js" also counts .json files, and an empty text counts
    // every file listed.
    return file.extension().string().find(fileExtension) != std::string::npos;
  }));
}

std::optional<std::vector<std::uint8_t>> Utility::ObjectToByteArray(const Json& obj) {
  return obj.is_null() ? std::nullopt : std::optional(Cbor::Write(obj));
}

Json Utility::ByteArrayToObject(std::span<const std::uint8_t> arrBytes) { return Cbor::Read(arrBytes); }

}  // namespace korva
