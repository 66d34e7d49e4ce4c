/*
 * Checks how AudioManager hands clips to its pools of sources and how loud each sound is. SetUp
 * wakes a SaveManager and an AudioManager in a new world; a test then calls the manager's static
 * functions and reads the outcome from its four source lists. PlaySound picks one of three level
 * pools and drops the sound when that pool is full, while PlaySoundEffect uses the general list
 * and cuts off its first source instead. Volume is the save's audioValume times a level or factor,
 * so tests that need exact numbers set audioValume before they play. A source becomes free again
 * when world time has run past its clip.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "game/foundation/SaveManager.h"
#include "game/shell/AudioManager.h"
#include "game/shell/AudioObject.h"
#include "tests/support/World.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::GameObject;
using engine::Ref;
using engine::Vector3;

namespace {

// gtest builds a new fixture for each test, so no test sees the managers or the busy sources of
// another. The raw pointers own nothing.
class AudioManagerTest : public ::testing::Test {
protected:
    // SaveManager::instance is assigned by hand, so playback reads audioValume from the very
    // object the tests change. The AudioManager registers itself when it wakes, as the first test
    // asserts. The clip list is not loaded here, so an event's clip has to be set by the test that
    // needs it.
    void SetUp() override {
        save = GameObject::Create("SaveManager")->AddComponent<SaveManager>();
        SaveManager::instance = save;
        manager = GameObject::Create("AudioManager")->AddComponent<AudioManager>();
    }

    // Keeps list order and skips empty refs, so a test can check both how many sources are busy
    // and which ones. The pointers must not be used after the manager is destroyed.
    static std::vector<AudioSource*> Playing(const std::vector<Ref<AudioSource>>& list) {
        std::vector<AudioSource*> out;
        for (const auto& s : list) {
            if (s && s->isPlaying()) out.push_back(s.get());
        }
        return out;
    }

    // Declared first because members are initialised in this order and destroyed in reverse: the
    // world is there before the clips are defined and SetUp creates objects, and it outlives the
    // other members.
    engine::testing::World world{1, 0.1f};
    SaveManager* save = nullptr;
    AudioManager* manager = nullptr;
    // Both clips last 1 s, and the waits in the tests are chosen against that: 0.5 s leaves them
    // playing, 1.1 s ends them.
    const AudioClip* clipA = AudioClip::Define("AudioManagerTest.A", 1.0f);
    const AudioClip* clipB = AudioClip::Define("AudioManagerTest.B", 1.0f);
};

// Four lists of three sources give the twelve children. Names count from 1 and lists from 0, so
// audioSourceEffectLowList[2] sits on "AudioSourceEffectLow3".
TEST_F(AudioManagerTest, WakingMakesTwelveQuietSourcesUnderTheManager) {
    ASSERT_EQ(AudioManager::instance.get(), manager);
    // These are the volumes before anything has played. They need not match the playing levels,
    // since each play sets the volume anew: the low list wakes at 0.07 but plays at 0.05, the high
    // list wakes at 0.5 but plays at 0.7.
    const struct {
        const std::vector<Ref<AudioSource>>* list;
        const char* name;
        float volume;
    } lists[] = {{&manager->audioSourceList, "AudioSource", 1.0f},
                 {&manager->audioSourceEffectLowList, "AudioSourceEffectLow", 0.07f},
                 {&manager->audioSourceEffectMiddleList, "AudioSourceEffectMiddle", 0.3f},
                 {&manager->audioSourceEffectHighList, "AudioSourceEffectHigh", 0.5f}};
    for (const auto& l : lists) {
        // An ASSERT, because a short list would make the indexing in the loop below invalid; the
        // null check there stops the test for the same reason.
        ASSERT_EQ(l.list->size(), 3u) << l.name;
        for (int i = 0; i < 3; ++i) {
            AudioSource* s = (*l.list)[static_cast<size_t>(i)].get();
            ASSERT_NE(s, nullptr);
            EXPECT_EQ(s->gameObject()->name, l.name + std::to_string(i + 1));
            EXPECT_EQ(s->transform().parent(), &manager->transform());
            EXPECT_EQ(s->transform().localPosition(), Vector3::zero());
            EXPECT_FLOAT_EQ(s->volume(), l.volume);
            EXPECT_FALSE(s->playOnAwake);
            EXPECT_FALSE(s->loop);
            EXPECT_FALSE(s->isPlaying());
        }
    }
    EXPECT_EQ(manager->transform().childCount(), 12);
    EXPECT_FALSE(manager->offUnitSound);
}

// The first manager to wake keeps the instance. The later one stays in the scene but has no
// children and empty lists, so the static functions go on using the first one's pools.
TEST_F(AudioManagerTest, ASecondManagerMakesNoSourcesAndLeavesTheFirstInCharge) {
    auto* second = GameObject::Create("AudioManager2")->AddComponent<AudioManager>();
    EXPECT_EQ(AudioManager::instance.get(), manager);
    EXPECT_EQ(second->transform().childCount(), 0);
    EXPECT_TRUE(second->audioSourceList.empty());
}

TEST_F(AudioManagerTest, AFullPoolDropsTheFourthSoundUntilASourceIsFree) {
    // Level 2 is the high pool. Calls 0 to 2 fill its sources in list order with clipA at x = 0, 1
    // and 2, so call 3 finds none free. It alone uses clipB, which would show up if it had
    // replaced a running sound.
    for (int i = 0; i < 4; ++i) AudioManager::PlaySound(i < 3 ? clipA : clipB, {float(i), 0, 0}, 2);
    auto playing = Playing(manager->audioSourceEffectHighList);
    ASSERT_EQ(playing.size(), 3u);
    for (AudioSource* s : playing) EXPECT_EQ(s->clip, clipA);  // the fourth was dropped
    EXPECT_EQ(manager->audioSourceEffectHighList[2]->transform().position(), Vector3(2, 0, 0));
    // A full pool does not spill over into the one below it.
    EXPECT_TRUE(Playing(manager->audioSourceEffectMiddleList).empty());

    world.RunFor(1.1f);  // the clips have ended
    EXPECT_TRUE(Playing(manager->audioSourceEffectHighList).empty());
    // All three sources are free again, and the search starts from index 0.
    AudioManager::PlaySound(clipB, {}, 2);
    EXPECT_EQ(manager->audioSourceEffectHighList[0]->clip, clipB);
    EXPECT_TRUE(manager->audioSourceEffectHighList[0]->isPlaying());
}

// Unlike the level pools, the general list takes a new sound even when it is full. After 0.5 s the
// three 1 s clips are still running, so the fourth call takes over index 0, with its own clip and
// position and with time back at 0. Sources 1 and 2 must keep playing what they had.
TEST_F(AudioManagerTest, AFullGeneralChannelCutsOffItsFirstSource) {
    for (int i = 0; i < 3; ++i) AudioManager::PlaySoundEffect(clipA, {}, 1.0f);
    world.RunFor(0.5f);
    AudioManager::PlaySoundEffect(clipB, {7, 0, 0}, 1.0f);
    AudioSource* first = manager->audioSourceList[0].get();
    EXPECT_EQ(first->clip, clipB);
    EXPECT_FLOAT_EQ(first->time(), 0.0f);  // started over
    EXPECT_EQ(first->transform().position(), Vector3(7, 0, 0));
    EXPECT_EQ(manager->audioSourceList[1]->clip, clipA);
    EXPECT_EQ(manager->audioSourceList[2]->clip, clipA);
}

TEST_F(AudioManagerTest, NothingPlaysWithoutAClipALevelOrAManager) {
    // Valid levels are 0, 1 and 2, so 3 and -1 lie just outside on either side and must be
    // ignored. A null clip is refused on both playback paths.
    AudioManager::PlaySound(clipA, {}, 3);
    AudioManager::PlaySound(clipA, {}, -1);
    AudioManager::PlaySound(nullptr, {}, 0);
    AudioManager::PlaySoundEffect(nullptr, {}, 1.0f);
    AudioManager::OnButtonClick();  // no clip set
    for (const auto* list : {&manager->audioSourceList, &manager->audioSourceEffectLowList,
                             &manager->audioSourceEffectMiddleList, &manager->audioSourceEffectHighList}) {
        EXPECT_TRUE(Playing(*list).empty());
    }

    // After the step, instance reads as null. Game code can still call the static functions at
    // that point, so they have to return quietly and log no failure.
    engine::Destroy(manager->gameObject());
    world.Step();
    EXPECT_EQ(AudioManager::instance.get(), nullptr);
    AudioManager::PlaySound(clipA, {}, 0);
    AudioManager::PlaySoundEffect(clipA, {}, 1.0f);
    AudioManager::OnHit();
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(AudioManagerTest, VolumesAreThePlayersVolumeTimesTheLevelOrFactor) {
    // The pool levels are 0.05, 0.3 and 0.7, so half volume gives 0.025, 0.15 and 0.35.
    save->audioValume = 0.5f;
    AudioManager::PlaySound(clipA, {}, 0);
    AudioManager::PlaySound(clipA, {}, 1);
    AudioManager::PlaySound(clipA, {}, 2);
    EXPECT_FLOAT_EQ(manager->audioSourceEffectLowList[0]->volume(), 0.025f);
    EXPECT_FLOAT_EQ(manager->audioSourceEffectMiddleList[0]->volume(), 0.15f);
    EXPECT_FLOAT_EQ(manager->audioSourceEffectHighList[0]->volume(), 0.35f);

    // OnHit has the factor 0.1, so it starts at 0.5 times 0.1 = 0.05 on the general list.
    manager->hit = clipA;
    AudioManager::OnHit();
    EXPECT_FLOAT_EQ(manager->audioSourceList[0]->volume(), 0.05f);

    // The volume is fixed when a sound starts.
    save->audioValume = 1.0f;
    EXPECT_FLOAT_EQ(manager->audioSourceList[0]->volume(), 0.05f);
    // Source 0 still holds the hit sound, so this one lands on source 1 and uses the new setting:
    // 1.0 times 0.8.
    AudioManager::PlaySoundEffect(clipA, {}, 0.8f);
    EXPECT_FLOAT_EQ(manager->audioSourceList[1]->volume(), 0.8f);

    // At volume zero a sound still takes a source. Index 0 holds the earlier clip, so index 1 is
    // used; it woke at 0.5, so reading 0 shows that the play reached it.
    save->audioValume = 0.0f;
    AudioManager::PlaySound(clipA, {}, 2);
    EXPECT_FLOAT_EQ(manager->audioSourceEffectHighList[1]->volume(), 0.0f);
}

TEST_F(AudioManagerTest, WithoutASaveManagerTheNewSaveVolumeIsUsed) {
    SaveManager::instance = nullptr;
    AudioManager::PlaySound(clipA, {}, 1);
    EXPECT_FLOAT_EQ(manager->audioSourceEffectMiddleList[0]->volume(), AudioManager::kDefaultVolume * 0.3f);
}

TEST_F(AudioManagerTest, EveryNamedEventPlaysItsClipAtItsFactor) {
    // At full volume a source's volume equals the event's factor, so the table's numbers can be
    // compared directly.
    save->audioValume = 1.0f;
    manager->SetClipsFromClipList();
    const struct {
        void (*event)();
        // A pointer to member, so a row names the field and the loop reads whatever
        // SetClipsFromClipList put there.
        const AudioClip* AudioManager::*clip;
        const char* clipName;
        float factor;  // 0: the middle pool
    } events[] = {
        {AudioManager::OnPlayerWon, &AudioManager::playerWon, "PlayerWon", 1.0f},
        {AudioManager::OnPlayerLost, &AudioManager::playerLost, "PlayerLost", 1.0f},
        {AudioManager::OnLostLife, &AudioManager::lostLife, "LostLife", 0.5f},
        {AudioManager::OnNewWave, &AudioManager::newWave, "NewWave", 1.0f},
        {AudioManager::OnWaveCleared, &AudioManager::waveCleared, "WaveCleared", 1.0f},
        {AudioManager::OnBuildStart, &AudioManager::buildStart, "BuildStart", 0.0f},
        {AudioManager::OnBuildComplete, &AudioManager::buildComplete, "BuildComplete", 0.0f},
        {AudioManager::OnUpgradeStart, &AudioManager::upgradeStart, "UpgradeStart", 1.0f},
        {AudioManager::OnUpgradeComplete, &AudioManager::upgradeComplete, "UpgradeComplete", 1.0f},
        {AudioManager::OnTowerSold, &AudioManager::towerSold, "TowerSold", 1.0f},
        {AudioManager::OnSynergyGet, &AudioManager::synergyGet, "SynergyGet", 1.0f},
        {AudioManager::OnPerkPurchased, &AudioManager::perkPurchased, "PerkPurchased", 0.2f},
        {AudioManager::OnInvalidAction, &AudioManager::invalidAction, "InvalidAction", 0.2f},
        {AudioManager::OngainEnergy, &AudioManager::gainEnergy, "GainEnergy", 1.0f},
        {AudioManager::OnButtonClick, &AudioManager::buttonClick, "ButtonClick", 1.0f},
        {AudioManager::OnPopupPanel, &AudioManager::popupPanel, "PopupPanel", 1.0f},
        {AudioManager::OnShopBuy, &AudioManager::shopBuy, "ShopBuy", 0.3f},
        {AudioManager::OnWeaponBuy, &AudioManager::weaponBuy, "WeaponBuy", 0.2f},
        {AudioManager::OnGetRandomUpgrade, &AudioManager::randomUpgrade, "RandomUpgrade", 0.2f},
        {AudioManager::OnGetItem, &AudioManager::getItem, "GetItem", 0.4f},
        {AudioManager::OnLv5Gen, &AudioManager::lv5Gen, "Lv5Gen", 0.2f},
        {AudioManager::OnLv6Gen, &AudioManager::lv6Gen, "Lv6Gen", 0.7f},
        {AudioManager::OnDash, &AudioManager::dash, "Dash", 0.5f},
        {AudioManager::OnBackDash, &AudioManager::backDash, "BackDash", 0.5f},
        {AudioManager::OnPotion, &AudioManager::potion, "Potion", 0.5f},
        {AudioManager::OnHit, &AudioManager::hit, "Hit", 0.1f},
        {AudioManager::OnDie, &AudioManager::die, "Die", 0.5f},
        {AudioManager::OnFrozen, &AudioManager::frozenDie, "FrozenDie", 0.5f},
        {AudioManager::OnFired, &AudioManager::firedDie, "FiredDie", 0.5f},
        {AudioManager::OnCollectCard, &AudioManager::collectCard, "CollectCard", 0.5f},
        {AudioManager::OnCollectOpen, &AudioManager::collectOpen, "CollectOpen", 0.5f},
        {AudioManager::OnEquip, &AudioManager::equip, "Equip", 0.5f},
    };
    for (const auto& e : events) {
        SCOPED_TRACE(e.clipName);
        const AudioClip* clip = manager->*e.clip;
        ASSERT_NE(clip, nullptr);
        EXPECT_EQ(clip->name(), e.clipName);
        // Stopping both lists frees index 0, which the event must then pick. Otherwise later
        // events would land on index 1 or 2 and the checks would read an older sound.
        for (auto& s : manager->audioSourceList) s->Stop();
        for (auto& s : manager->audioSourceEffectMiddleList) s->Stop();
        e.event();
        AudioSource* played = e.factor > 0.0f ? manager->audioSourceList[0].get()
                                              : manager->audioSourceEffectMiddleList[0].get();
        EXPECT_TRUE(played->isPlaying());
        EXPECT_EQ(played->clip, clip);
        EXPECT_FLOAT_EQ(played->volume(), e.factor > 0.0f ? e.factor : 0.3f);
        EXPECT_EQ(played->transform().position(), Vector3::zero());
    }
    // The shipped clip list names every event clip.
    EXPECT_FALSE(world.log().Contains(engine::LogType::Warning, "is not in the clip list"));
    EXPECT_EQ(world.log().Failures(), 0);
}

TEST_F(AudioManagerTest, AnAudioObjectPlaysItsSoundOnceWhenItStarts) {
    GameObject* go = GameObject::Create("Chime");
    // The object is off while sound and v are set, so Start can only run with both in place. v is
    // the level: 0 selects the low pool.
    go->SetActive(false);
    auto* object = go->AddComponent<AudioObject>();
    object->sound = clipA;
    object->v = 0;
    go->SetActive(true);
    EXPECT_TRUE(Playing(manager->audioSourceEffectLowList).empty());  // not before Start
    world.Step();
    ASSERT_EQ(Playing(manager->audioSourceEffectLowList).size(), 1u);
    // The clip is still running after these frames, so a repeated play would take a second source
    // and make the count 2.
    world.RunFrames(3);
    EXPECT_EQ(Playing(manager->audioSourceEffectLowList).size(), 1u);

    GameObject::Create("Silent")->AddComponent<AudioObject>();  // no sound: nothing
    world.Step();
    EXPECT_EQ(Playing(manager->audioSourceEffectLowList).size(), 1u);
}

}  // namespace
