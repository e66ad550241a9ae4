/*
 * Rigs are read from JSON text in memory and posed at given times. Read lays a few members over
 * the shared base text, Posed takes the rig through reset, apply and world update, and the results
 * are compared with numbers worked out from the base.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "engine/skeleton/rig_pose.h"
#include "engine/skeleton/rig_reader.h"

namespace korva {
namespace {

// Unposed, eyes stand at 10 + 100 + 2 * 5 = 120. A key is a time, its values and how it is
// reached: linear blends from the key before, step holds the earlier value until its own time.
constexpr char kBase[] = R"({"folder": "pet",
  "bones": [{"name": "root", "x": 10}, {"name": "head", "parent": "root", "x": 100, "scaleX": 2}],
  "slots": [{"name": "eyes", "bone": "head", "attachment": "open", "x": 5}, {"name": "hat", "bone": "head", "attachment": "hat"}],
  "skins": {"default": {"hat": "ui/crown"}},
  "animations": {"Nod": {"duration": 3,
    "bones": {"root": {"rotation": [[1, 10], [2, 90, "linear"]]}, "head": {"scale": [[0, 1, 1], [2, 3, 1, "step"]]}},
    "slots": {"eyes": {"attachment": [[2, "shut"]], "color": [[0, "#FFFFFF00"], [2, "#FFFFFF", "linear"]]}}}}})";

// The members come without their outer braces. Any name but _pet yields them, so a rig whose base
// is "cat" meets itself.
Rig Read(const std::string& members) {
  return ReadRig("cat", [&](const std::string& name) { return name == "_pet" ? kBase : "{" + members + "}"; });
}

// Reset comes first, so that whatever the animation has no key for keeps its setup value.
RigPose Posed(const Rig& rig, std::string_view animation, float time) {
  RigPose pose;
  pose.Reset(rig);
  pose.Apply(rig, rig.animations.at(rig.FindAnimation(animation)), time);
  pose.UpdateWorld(rig);
  return pose;
}

TEST(Rig, SkinsFallBackToDefaultAndThenToTheAttachmentsOwnName) {
  const Rig rig =
      Read(R"("base": "_pet", "folder": "cat", "skins": {"bare": {"hat": null}, "cool": {"open": "shades"}})");
  // Pictures are listed by attachment: open, hat, shut. A null leaves hat without a picture
  // instead of falling back to ui/crown.
  EXPECT_THAT(rig.skins.at(rig.FindSkin("bare")).pictures, testing::ElementsAre("cat/open", "", "cat/shut"));
  EXPECT_THAT(rig.skins.at(rig.FindSkin("cool")).pictures, testing::ElementsAre("cat/shades", "ui/crown", "cat/shut"));
}

TEST(Rig, PosesFollowTheKeysDownTheBones) {
  const Rig rig =
      Read(R"("base": "_pet", "animations": {"Still": {"like": "Nod", "bones": {"root": {"rotation": []}}}})");
  EXPECT_EQ(Posed(rig, "Nod", 0.9f).bones[0].rotation, 0) << "the setup value holds before the first key";

  // Halfway between the keys at 1 and 2, rotation is 10 + 0.5 * 80 = 50. Scale multiplies the
  // setup value, 2 * 1, and alpha is 1.5 / 2.
  RigPose middle = Posed(rig, "Nod", 1.5f);
  EXPECT_FLOAT_EQ(middle.bones[0].rotation, 50);
  EXPECT_EQ(middle.bones[1].scale.x, 2);
  EXPECT_FLOAT_EQ(middle.slots[0].color.a, 0.75f);
  EXPECT_EQ(rig.attachments[middle.slots[0].attachment], "open");

  const RigPose end = Posed(rig, "Nod", 3);
  // Scale is now 2 * 3 = 6, so eyes lie 100 + 6 * 5 = 130 along root, which a turn of 90 points
  // straight up from x 10.
  EXPECT_LT(glm::distance(end.SlotToRig(rig, 0).origin, Vec2(10, 130)), 1e-3f);
  // The empty list drops the rotation taken over from Nod but not the scale: 10 + 130 = 140.
  EXPECT_EQ(Posed(rig, "Still", 3).SlotToRig(rig, 0).origin, Vec2(140, 0));

  middle.BlendTowards(end, 0.75f);
  EXPECT_FLOAT_EQ(middle.bones[0].rotation, 80);
  EXPECT_EQ(rig.attachments[middle.slots[0].attachment], "shut");
}

TEST(Rig, FaultsNameTheirEntry) {
  // Members on the left, part of the expected message on the right. A bone is not yet known when
  // its own parent is looked up, and key times may not fall.
  const std::pair<std::string, std::string> cases[] = {
      {R"("base": "cat")", "its own base"},
      {R"("base": "_pet", "bones": [{"name": "a", "parent": "a"}])", "rigs/cat.json: bone a: unknown"},
      {R"("base": "_pet", "bones": [{"name": "a", "scale": 2}])", "unknown member \"scale\""},
      {R"("base": "_pet", "animations": {"A": {"like": "A"}})", "animation A: it is like itself"},
      {R"("base": "_pet", "animations": {"A": {"duration": 1, "bones": {"tail": {}}}})", "unknown bone \"tail\""},
      {R"("base": "_pet", "animations": {"A": {"like": "Nod", "bones": {"root": {"position": [[0, 1]]}}}})", "bad key"},
      {R"("base": "_pet", "animations": {"A": {"like": "Nod", "bones": {"root": {"rotation": [[1, 0], [0, 0]]}}}})",
       "out of order"}};
  for (const auto& fault : cases) {
    EXPECT_THAT([&] { Read(fault.first); },
                testing::ThrowsMessage<std::runtime_error>(testing::HasSubstr(fault.second)));
  }
}

}  // namespace
}  // namespace korva
