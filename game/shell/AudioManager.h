#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/math/Vector3.h"

// Plays every sound of the game as a one-shot on twelve sources made when it wakes: a
// general channel of three and three pools of three for quiet (level 0), middle (1) and loud
// (2) sounds. Every volume is scaled by the player's sound volume at the moment a sound starts.
class AudioManager : public engine::Behaviour {
public:
    // The general channel and the pools of levels 0, 1 and 2; three sources each once awake.
    std::vector<engine::Ref<engine::AudioSource>> audioSourceList;
    std::vector<engine::Ref<engine::AudioSource>> audioSourceEffectLowList;
    std::vector<engine::Ref<engine::AudioSource>> audioSourceEffectMiddleList;
    std::vector<engine::Ref<engine::AudioSource>> audioSourceEffectHighList;

    static inline engine::Ref<AudioManager> instance;

    // The clips of the named sound events, set by the scene builder; any may be missing.
    const engine::AudioClip* playerWon = nullptr;
    const engine::AudioClip* playerLost = nullptr;
    const engine::AudioClip* lostLife = nullptr;
    const engine::AudioClip* newWave = nullptr;
    const engine::AudioClip* waveCleared = nullptr;
    const engine::AudioClip* buildStart = nullptr;
    const engine::AudioClip* buildComplete = nullptr;
    const engine::AudioClip* upgradeStart = nullptr;
    const engine::AudioClip* upgradeComplete = nullptr;
    const engine::AudioClip* towerSold = nullptr;
    const engine::AudioClip* synergyGet = nullptr;
    const engine::AudioClip* perkPurchased = nullptr;
    const engine::AudioClip* invalidAction = nullptr;
    const engine::AudioClip* gainEnergy = nullptr;
    const engine::AudioClip* buttonClick = nullptr;
    const engine::AudioClip* popupPanel = nullptr;
    const engine::AudioClip* shopBuy = nullptr;
    const engine::AudioClip* weaponBuy = nullptr;
    const engine::AudioClip* randomUpgrade = nullptr;
    const engine::AudioClip* getItem = nullptr;
    const engine::AudioClip* lv5Gen = nullptr;
    const engine::AudioClip* lv6Gen = nullptr;
    const engine::AudioClip* dash = nullptr;
    const engine::AudioClip* backDash = nullptr;
    const engine::AudioClip* potion = nullptr;
    const engine::AudioClip* hit = nullptr;
    const engine::AudioClip* die = nullptr;
    const engine::AudioClip* frozenDie = nullptr;
    const engine::AudioClip* firedDie = nullptr;
    const engine::AudioClip* collectCard = nullptr;
    const engine::AudioClip* collectOpen = nullptr;
    const engine::AudioClip* equip = nullptr;

    bool offUnitSound = false;

    // The player's volume when no save manager is there to ask (its new-save value).
    static constexpr float kDefaultVolume = 0.5f;

    // Plays `clip` at `pos` on the first free source of pool `v` (0, 1 or 2) at the pool's
    // loudness. Dropped when the pool is full, the level is another number, or there is no
    // manager or clip.
    static void PlaySound(const engine::AudioClip* clip, engine::Vector3 pos, int v);
    // Plays `clip` at `pos` on the first free general source at volume factor `v`; when all
    // three play, the first one is cut off for it. Nothing without a manager or clip.
    static void PlaySoundEffect(const engine::AudioClip* clip, engine::Vector3 pos, float v);

    // The named sound events: each plays its clip at the origin when the manager and the clip
    // exist.
    static void OnPlayerWon();
    static void OnPlayerLost();
    static void OnLostLife();
    static void OnNewWave();
    static void OnWaveCleared();
    static void OnBuildStart();
    static void OnBuildComplete();
    static void OnUpgradeStart();
    static void OnUpgradeComplete();
    static void OnTowerSold();
    static void OnSynergyGet();
    static void OnPerkPurchased();
    static void OnInvalidAction();
    static void OngainEnergy();
    static void OnButtonClick();
    static void OnPopupPanel();
    static void OnShopBuy();
    static void OnWeaponBuy();
    static void OnGetRandomUpgrade();
    static void OnGetItem();
    static void OnLv5Gen();
    static void OnLv6Gen();
    static void OnDash();
    static void OnBackDash();
    static void OnPotion();
    static void OnHit();
    static void OnDie();
    static void OnFrozen();
    static void OnFired();
    static void OnCollectCard();
    static void OnCollectOpen();
    static void OnEquip();

    // Fills every event clip from the clip list, by the event clip's name with a capital
    // first letter ("buttonClick" plays "ButtonClick"); for scene builders.
    void SetClipsFromClipList();

    // The player's sound volume now (the save manager's, else kDefaultVolume).
    static float PlayerVolume();

protected:
    void Awake() override;

private:
    std::vector<engine::Ref<engine::AudioSource>> MakeSources(const std::string& name, float volume);
    void Play(const engine::AudioClip* clip, engine::Vector3 pos, int level);
    void PlayEffect(const engine::AudioClip* clip, engine::Vector3 pos, float factor);
    // Plays the event clip that `field` selects on the general channel at `factor`.
    static void PlayEvent(const engine::AudioClip* AudioManager::*field, float factor);
};
