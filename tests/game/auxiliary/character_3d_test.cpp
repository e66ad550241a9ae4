/*
 * Checks the parts that drive a 3D character: its animations, its ragdoll, its skins and weapons,
 * and the relay for animation events. The fixture gives a character an animator with looping
 * states and a rigidbody for its hips. Tests call the controllers and then read the animator, the
 * body or the active objects. Trigger and timing checks need a step in between, because the
 * animator moves on only with the frames.
 */
#include <set>

#include "engine/animator/animator.h"
#include "engine/physics/collider.h"
#include "engine/physics/rigidbody.h"
#include "game/auxiliary/animation_event_controller.h"
#include "game/auxiliary/char_anim_controller.h"
#include "game/auxiliary/character_live_asset_controller.h"
#include "support/app_test.h"

namespace korva {
namespace {

using State = CharacterAnimationState;

class Character3DTest : public AppTest {
 protected:
  Character3DTest() {
    std::vector<AnimatorState> states;
    for (const char* name : {"idle00", "idlesad00", "run00", "run01", "run02", "wave"}) {
      // Each state lasts one second, so at speed 1 the normalized time equals the seconds played.
      states.push_back(AnimatorState(name).Loop().Y({{0, 0}, {1, 1}}));
    }
    character->anim = animator = character->object()->Add<Animator>(MakeController(states, {{"", "wave", "Wave"}}));
    character->rootRigid = hips;
  }

  Ref<CharAnimController> character = Make<CharAnimController>("Character");
  Ref<Rigidbody> hips = Make<Rigidbody>("Hips", character);
  Ref<Animator> animator;
};

TEST_F(Character3DTest, PlaysEveryVariantOfAStateByItsName) {
  // A state's clips are named by the state in lower case and a number of two digits, so three
  // variants of Run are run00 to run02. The set sorts the names, so the order of play does not
  // matter.
  character->characterAnims[static_cast<int>(State::Run)].NumAnims = 3;
  std::set<std::string_view> played;
  for (int i = 0; i < 30; ++i) {
    character->PlayAnim(State::Run);
    played.insert(animator->StateName());
  }
  EXPECT_THAT(played, testing::ElementsAre("run00", "run01", "run02"));
  character->PlayAnim(State::IdleSad, 2, 0.25f);
  EXPECT_EQ(character->CurrentAnim, "idlesad00");
  Wait(0.25f);
  // It starts at 0.25 and runs for 0.25 s at double speed: 0.25 + 0.5 = 0.75.
  EXPECT_NEAR(animator->NormalizedTime(), 0.75f, 1e-3f);

  character->PauseAnimAt("run01", 0.5f);
  Wait(0.25f);
  EXPECT_EQ(animator->NormalizedTime(), 0.5f);

  // Without an animator the calls do nothing, and neither name is recorded.
  const auto bare = Make<CharAnimController>();
  bare->PlayAnim(State::Run);
  bare->TriggerAnim("Wave");
  EXPECT_EQ(bare->CurrentAnim + bare->CurrentTrigger, "");
}

TEST_F(Character3DTest, PlayingAStateWithdrawsAWaitingTrigger) {
  character->TriggerAnim("Wave");
  // Were the trigger still waiting, the next step would go on to wave. The second half shows that
  // the trigger does work from run00.
  character->PlayAnim("run00");
  Step();
  EXPECT_EQ(animator->StateName(), "run00");
  character->TriggerAnim("Wave");
  Step();
  EXPECT_EQ(animator->StateName(), "wave");
}

TEST_F(Character3DTest, TheRagdollIsCollectedWhileEditingAndTakesOverFromTheAnimator) {
  character->SetRagdollActive(false);
  EXPECT_FALSE(hips->isKinematic) << "no colliders are known yet";

  hips->object()->Add<Collider>();
  const auto second = hips->object()->Add<Collider>();
  character->characterAnims = {{.NumAnims = 1}};
  character->refresh = true;
  World::Validate(character);
  // Validation fills the list up to one named entry per state and keeps the count already entered
  // for the first.
  EXPECT_EQ(character->characterAnims.at(4).Name, "State IdleSad");
  EXPECT_EQ(character->characterAnims.at(0).NumAnims, 1);
  EXPECT_TRUE(hips->isKinematic && second->isTrigger && !character->refresh);

  // With false the animator stops but the body stays kinematic. Without the argument the ragdoll
  // takes over, and it starts from rest: the velocity set here is cleared.
  character->DisableAnimator(false);
  EXPECT_TRUE(hips->isKinematic && !animator->IsEnabled());
  hips->velocity = {1, 0, 0};
  character->DisableAnimator();
  EXPECT_FALSE(hips->isKinematic || second->isTrigger || animator->IsEnabled());
  EXPECT_EQ(hips->velocity, Vec3(0));

  hips->object()->SetEulerAngles({80, 30, 10});
  character->PlayAnim(State::Idle, 1, 0, 0, true);
  EXPECT_TRUE(hips->isKinematic && animator->IsEnabled());
  // Getting up keeps the heading of 30 degrees and drops the tilt of the fallen body.
  EXPECT_EQ(hips->object()->EulerAngles(), Vec3(0, 30, 0));
}

TEST_F(Character3DTest, ASkinBringsItsWeaponOrKeepsTheChosenOne) {
  const auto assets = Make<CharacterLiveAssetController>();
  assets->weapons = {Object::Create("Fan"), {}, Object::Create("Ladle")};
  assets->skinMeshes = {std::make_shared<Mesh>(), std::make_shared<Mesh>()};
  assets->skinRenderer = Make<SkinnedMeshRenderer>();
  // There are two skins but one entry, so validation adds -1, which stands for no weapon of its
  // own.
  assets->attachedWeapons = {0};
  World::Validate(assets);
  EXPECT_THAT(assets->attachedWeapons, testing::ElementsAre(0, -1));

  // Skin 0 shows its own weapon 0 without overwriting this choice, so skin 1 can return to weapon
  // 2. The empty slot in the list is passed over.
  assets->ChangeWeapon(2);
  for (const int skin : {0, 1}) {
    assets->ChangeSkin(skin);
    EXPECT_EQ(assets->skinRenderer->sharedMesh, assets->skinMeshes[skin]);
    EXPECT_EQ(assets->weapons[0]->IsActiveSelf(), skin == 0);
    EXPECT_EQ(assets->weapons[2]->IsActiveSelf(), skin == 1);
  }
}

TEST_F(Character3DTest, AnEventWithoutAListenerIsDropped) {
  const auto relay = Make<AnimationEventController>();
  std::vector<int> heard;
  relay->OnEventState(1);
  relay->EventCallback = {relay, [&](int state) { heard.push_back(state); }};
  relay->OnEventState(2);
  EXPECT_THAT(heard, testing::ElementsAre(2));
}

}  // namespace
}  // namespace korva
