/*
 * Plays effects through the sound controller and compares the clips and volumes recorded by the
 * headless audio device. Immediate effects are checked right after the call, delayed ones by
 * advancing the driver's clock past their due time. The controller is one persistent service, and
 * whether it plays depends on the sound setting in DataGameManager, which the fixture turns on
 * before each test.
 */
#include "shell/SoundController.h"

#include "ShellScene.h"
#include "shell/DataGameManager.h"

namespace VOK {
namespace {

using eng::PlayedSound;
using Sounds = std::vector<PlayedSound>;

class SoundControllerTest : public ShellScene {
 protected:
  SoundController& Controller() { return *SoundController::Instance(); }
  // Hides the base class's Played(clip), which only counts. The full list also shows order, volume
  // and unexpected extra sounds.
  const Sounds& Played() { return driver.audio().played(); }
};

struct EffectCase {
  Sound sound;
  const char* clip;
  float volume;
};

class SoundEffects : public SoundControllerTest, public ::testing::WithParamInterface<EffectCase> {};

TEST_P(SoundEffects, PlaysTheEffectsClipOnceAtItsVolume) {
  const EffectCase c = GetParam();
  Controller().PlayEffect(c.sound);
  EXPECT_EQ(Played(), (Sounds{{c.clip, c.volume}}));
}

// CannotMove and Hint play at 0.6, the other seven at full volume. A new sound needs its own row
// here to be covered.
INSTANTIATE_TEST_SUITE_P(AllNine, SoundEffects,
                         ::testing::Values(EffectCase{Sound::BackGround, "BackGround", 1.0f},
                                           EffectCase{Sound::ButtonClick, "ButtonClick", 1.0f},
                                           EffectCase{Sound::Deal, "Deal", 1.0f},
                                           EffectCase{Sound::CannotMove, "CannotMove", 0.6f},
                                           EffectCase{Sound::Move, "Move", 1.0f},
                                           EffectCase{Sound::CompleteCard, "CompleteCard", 1.0f},
                                           EffectCase{Sound::Flip, "Flip", 1.0f},
                                           EffectCase{Sound::Hint, "Hint", 0.6f},
                                           EffectCase{Sound::Win, "Win", 1.0f}));

TEST_F(SoundControllerTest, IsOnePersistentServiceNamedAfterItsClass) {
  SoundController* controller = SoundController::Instance();
  ASSERT_NE(controller, nullptr);
  // A second call must return the same object, not create another controller.
  EXPECT_EQ(SoundController::Instance(), controller);
  EXPECT_EQ(controller->object().name(), "SoundController");
  EXPECT_TRUE(controller->object().persistent());
}

TEST_F(SoundControllerTest, EachEffectSetsItsOwnVolumeSoOverlappingEffectsKeepTheirs) {
  Controller().PlayEffect(Sound::Hint);
  Controller().PlayEffect(Sound::Move);
  // Comes after Hint and Move were played, so it must not alter their volumes. Flip then sets its
  // own 1.0 and the 0.2 is never heard.
  Controller().SetVolumeEffect(0.2f);
  Controller().PlayEffect(Sound::Flip);  // a volume set by hand lasts only until the next effect
  EXPECT_EQ(Played(), (Sounds{{"Hint", 0.6f}, {"Move", 1.0f}, {"Flip", 1.0f}}));
}

TEST_F(SoundControllerTest, WithSoundOffNothingPlaysNowOrLater) {
  DataGameManager::Instance().SetSound(false);
  Controller().PlayEffect(Sound::Move);
  Controller().PlayEffectAfter(Sound::Deal, 0.2f);
  // Runs well past the 0.2 second delay, so a Deal that was only postponed would show up.
  driver.advance(1.0);
  EXPECT_TRUE(Played().empty());
}

TEST_F(SoundControllerTest, ADelayedEffectPlaysWhenDueAndReadsTheSettingThen) {
  Controller().PlayEffectAfter(Sound::Deal, 0.5f);
  Controller().PlayEffectAfter(Sound::Flip, 0.5f);
  // 0.45 seconds is just short of the 0.5 second delay, and the next 0.1 brings the clock to 0.55.
  // The two effects fall due together and play in the order they were requested.
  driver.advance(0.45);
  EXPECT_TRUE(Played().empty());
  driver.advance(0.1);
  EXPECT_EQ(Played(), (Sounds{{"Deal", 1.0f}, {"Flip", 1.0f}}));

  Controller().PlayEffectAfter(Sound::Win, 0.3f);
  // Sound was on when Win was requested and is off when it falls due. The count stays at 2, so the
  // setting is read at playing time.
  DataGameManager::Instance().SetSound(false);
  driver.advance(1.0);
  EXPECT_EQ(Played().size(), 2u);
}

TEST_F(SoundControllerTest, ADelayedEffectSurvivesASceneChange) {
  OpenMenu();
  Controller().PlayEffectAfter(Sound::Deal, 0.3f);
  // The scene changes before the 0.3 seconds are over. The pending effect must therefore not
  // depend on objects of the menu scene.
  Engine().loadScene(kPlayScene);
  driver.advance(0.5);
  EXPECT_EQ(Engine().sceneName(), kPlayScene);
  EXPECT_EQ(Played(), (Sounds{{"Deal", 1.0f}}));
}

TEST_F(SoundControllerTest, AnUnknownSoundIsLoggedAndSkipped) {
  // Neither 9 nor -1 has a clip. The log names the number, which is the only trace of the call
  // since nothing is played.
  Controller().PlayEffect(static_cast<Sound>(9));
  Controller().PlayEffect(static_cast<Sound>(-1));
  EXPECT_TRUE(Played().empty());
  EXPECT_TRUE(logs.contains("SoundController: no clip for sound 9"));
  EXPECT_TRUE(logs.contains("SoundController: no clip for sound -1"));
}

}  // namespace
}  // namespace VOK
