// The monsters' templates against the real hero: his stomp and body searches and his
// fireballs find each kind through its colliders, tags and layers, and read its flags.
#include <algorithm>
#include <string>

#include "engine/physics/Rigidbody.h"
#include "monsters/Monster2.h"
#include "monsters/Monster4.h"
#include "player/PlayerBullet.h"
#include "tests/monsters/MonsterTestScene.h"

using namespace monsters_test;

namespace {

constexpr int kColumn = 8;

class HeroContact : public MonsterTestScene {
 protected:
  void SetUp() override { Load("walk"); }
  /// A monster of `kind` standing asleep at the test column.
  MonsterBase& Settled(const char* kind) {
    // The template's own class may be any that derives from MonsterBase; tests that need more than
    // the base cast the result.
    auto& monster = SpawnMonster<MonsterBase>(kind, Cell(kColumn, kStandRow));
    // Asleep it stays at the column while it settles, so heroes and fireballs can be placed by its
    // position. A test that needs it walking calls Wake afterwards.
    monster.IsActive = false;
    Step(0.5f);
    return monster;
  }
  /// Drops the hero from `height` units above `monster`'s feet and runs `seconds`.
  void DropHeroOn(const MonsterBase& monster, float height, float seconds = 0.6f) {
    engine::Vec3 at = monster.transform().position();
    PlaceHero({at.x, at.y + height});
    Step(seconds);
  }
};

TEST_F(HeroContact, FallingOntoMonstersTable) {
  struct Case {
    const char* kind;
    int points;
    bool killed;
    bool heroBounced;
  };
  const Case cases[] = {
      {"Monster1", 30, true, true},
      {"Monster7", 30, true, true},
      // Curled, not killed.
      {"Monster2", 0, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.kind);
    // Each row gets a fresh level, so a monster or a hero left over from the row before cannot
    // affect it.
    SetUp();
    MonsterBase& monster = Settled(c.kind);
    int score = hub().Score;
    engine::Vec3 at = monster.transform().position();
    PlaceHero({at.x, at.y + 1.5f});
    // Far below the level, so the first height after the stomp replaces it; without a stomp it
    // stays there and reads as no bounce.
    float highestAfterStomp = -1000;
    bool stomped = false;
    for (int frame = 0; frame < 60; ++frame) {
      Frames(1);
      // Two signs are needed: a killed monster changes the score, while a curled one gives no
      // points but can no longer attack. Once seen, the stomp stays noted.
      stomped = stomped || hub().Score != score || !monster.CanAttack;
      // Heights count only from the stomp on. The hero starts 1.5 units up, above the 0.8 limit,
      // so the drop itself would otherwise pass for a bounce.
      if (stomped) highestAfterStomp = std::max(highestAfterStomp, hero().transform().position().y);
    }
    EXPECT_EQ(hub().Score - score, c.points);
    EXPECT_EQ(!monster.IsLive, c.killed);
    EXPECT_TRUE(stomped);
    EXPECT_EQ(highestAfterStomp > at.y + 0.8f, c.heroBounced) << "bounced off it";
  }
}

TEST_F(HeroContact, WalkingIntoAWalkerHurtsAnUnprotectedHero) {
  MonsterBase& walker = Settled("Monster1");
  PlaceHero({walker.transform().position().x - 1.5f, kGroundTop + 0.02f});
  // Gives the hero time to settle before his protection is removed and the walker is woken.
  Step(0.3f);
  hero().IsProteced = false;
  Wake(walker.transform().position().xy());
  Step(2.0f);
  EXPECT_FALSE(hero().IsPlaying) << "a small hero standing beside a walking monster dies";
}

TEST_F(HeroContact, ACurledShellIsHarmlessFromTheSide) {
  // The cast holds because the "Monster2" template carries a Monster2. The first stomp curls it
  // instead of killing it, and `_stand` confirms that it is at rest.
  auto& shell = static_cast<Monster2&>(Settled("Monster2"));
  shell.KillMonsterMode1();
  ASSERT_TRUE(shell._stand);
  hero().IsProteced = false;
  PlaceHero({shell.transform().position().x - 0.46f, kGroundTop + 0.02f});
  Step(1.0f);
  EXPECT_TRUE(hero().IsPlaying);
}

TEST_F(HeroContact, StompingTheFrogHurtsTheHero) {
  MonsterBase& frog = Settled("Monster3");
  // Set before the drop, since the contact happens while DropHeroOn is running.
  hero().IsProteced = false;
  DropHeroOn(frog, 1.5f);
  EXPECT_TRUE(frog.IsLive);
  EXPECT_FALSE(hero().IsPlaying);
}

TEST_F(HeroContact, AFireballKnocksAWalkerOff) {
  MonsterBase& walker = Settled("Monster1");
  PlaceHero({walker.transform().position().x - 3, kGroundTop + 0.02f});
  Step(0.3f);
  int score = hub().Score;
  engine::GameObject* ball =
      pool().Spawn(hero().PlayerBullet, nullptr,
                   engine::Vec3{walker.transform().position().x - 1.5f, kGroundTop + 0.3f, 0});
  ASSERT_NE(ball, nullptr);
  // Set before the next frame runs, so the ball flies right from the start: it appears halfway
  // between the hero, 3 units to the left, and the walker.
  ball->GetComponent<PlayerBullet>()->Direct = {1, 0, 0};
  Step(0.5f);
  EXPECT_FALSE(walker.IsLive);
  EXPECT_EQ(hub().Score - score, 30);
}

TEST_F(HeroContact, AFireballThroughThePlantsHitBoxRemovesThePlant) {
  auto& plant = SpawnMonster<Monster4>("Monster4", Cell(kColumn, kStandRow));
  PhysicsStep();
  // Risen, as in the middle of its cycle.
  plant.AttackTransform->SetLocalPosition({plant._normalPosition, 0});
  PlaceHero({plant.transform().position().x - 3, kGroundTop + 0.02f});
  Step(0.3f);
  engine::GameObject* ball =
      pool().Spawn(hero().PlayerBullet, nullptr,
                   engine::Vec3{plant.transform().position().x - 1.5f, kGroundTop + 0.3f, 0});
  ASSERT_NE(ball, nullptr);
  ball->GetComponent<PlayerBullet>()->Direct = {1, 0, 0};
  Step(0.5f);
  // A plant is gone at once, so its object is checked, where the walker's test reads IsLive.
  EXPECT_FALSE(plant.gameObject().activeInHierarchy());
}

}  // namespace
