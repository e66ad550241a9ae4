// General utilities: enumerations, angles, aiming, lines, files and bytes.
#pragma once

#include <algorithm>
#include <filesystem>
#include <optional>
#include <span>
#include <vector>

#include "engine/core/enum.h"
#include "engine/core/json.h"
#include "engine/core/random.h"
#include "engine/core/toolchain.h"
#include "engine/scene/component.h"

namespace korva {

struct Sprite;

class Utility : public Component {
 public:
  template <class T>
  static int GetEnumLength() {
    return static_cast<int>(EnumNames<T>().size());
  }

  // `to` is not included, and -1 means the end. Throws when the exceptions leave nothing to pick.
  template <class T>
  static T GetRandomEnum(int from = 0, int to = -1, const std::vector<T>& exceptValues = {}) {
    std::vector<T> allowed;
    for (int i = from; i < (to == -1 ? GetEnumLength<T>() : to); ++i) {
      if (ranges::count(exceptValues, static_cast<T>(i)) == 0) allowed.push_back(static_cast<T>(i));
    }
    return Random::Pick(allowed);
  }

  // Degrees counter-clockwise from straight up, from -90 to 270; 0 for no direction.
  static float GetAngleBetweenPos(Vec2 pos1, Vec2 pos2);
  // The same, except that a level velocity is 0 to the right and 180 otherwise.
  static float GetAngleOfVelocity(Vec2 v);
  static float GetAngleBetweenVectors(Vec2 first, Vec2 second);

  // A unit vector, or zero when the two are at one place or an object is missing.
  static Vec2 GetForceVector(Vec2 origin, Vec2 des);
  static Vec2 GetForceVector(ObjectRef origin, ObjectRef des);
  // The impulse that throws a body onto the target, `initialAngle` degrees upwards. Throws when no throw can.
  static Vec3 GetPhysicsForceToTarget(float mass, Vec3 startPos, Vec3 targetPos, float initialAngle);

  // `intersection` is zero when the lines are parallel or skew.
  static bool LineLineIntersection(Vec3& intersection, Vec3 linePoint1, Vec3 lineVec1, Vec3 linePoint2, Vec3 lineVec2);
  // Of two segments. `intersection` is where their lines meet, even beyond their ends.
  static bool AreLinesIntersecting(Vec3& intersection, Vec3 a1, Vec3 a2, Vec3 b1, Vec3 b2);
  // Touching exactly at an end never counts; the flag decides only for a crossing at EPSILON from one.
  static bool AreLinesIntersecting(Vec2 l1_p1, Vec2 l1_p2, Vec2 l2_p1, Vec2 l2_p2, bool shouldIncludeEndPoints);

  static Vec2 GetRectTransformPivotFromSprite(const Sprite& s);

  // Into the data folder. Throws when it fails, and for a name that leads out of the folder.
  void SaveFileToLocal(std::span<const std::uint8_t> Data, const std::string& Name);
  // The files directly in `d` whose extension contains the text.
  static int DirCount(const std::filesystem::path& d, std::string_view fileExtension);
  // Plain data as CBOR; null gives nothing. Reading throws for bytes that are not valid.
  static std::optional<std::vector<std::uint8_t>> ObjectToByteArray(const Json& obj);
  static Json ByteArrayToObject(std::span<const std::uint8_t> arrBytes);
  // Templates are functions here, so there is nothing to save.
  static void DoSavePrefab(ObjectRef /*transform*/, const std::string& /*savePath*/, bool /*enableReplace*/) {}
};

}  // namespace korva
