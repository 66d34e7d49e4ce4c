/*
 * Turns sound requests into plays on small fixed sets of reusable audio sources, so the number of
 * sounds heard at once stays bounded. Callers use static functions that find the manager through
 * `instance`, which Awake sets; without a manager a request does nothing. Requests by level go to
 * one of three pools and are dropped when that pool is busy, while requests by factor go to the
 * general channel and take over a playing source if they must. Named events look up a clip field,
 * so SetClipsFromClipList or other setup has to fill the fields before events can be heard.
 */
#include "game/shell/AudioManager.h"

#include <array>
#include <cctype>

#include "engine/core/GameObject.h"
#include "game/foundation/SaveManager.h"

namespace {

// Also the limit on sounds playing together in one list: a fourth sound is dropped by Play or cuts
// one off in PlayEffect.
constexpr int kSourcesPerList = 3;

// The loudness of each pool, by level.
constexpr std::array<float, 3> kLevelFactor = {0.05f, 0.3f, 0.7f};

// The source to use in `list`: the first one, in list order, that does not play.
engine::AudioSource* FirstFree(const std::vector<engine::Ref<engine::AudioSource>>& list) {
    // Gives null when no source is free; the callers decide what a full list means. Empty
    // references are skipped.
    for (const auto& source : list) {
        if (source && !source->isPlaying()) return source.get();
    }
    return nullptr;
}

// Position, clip and volume are set before Play so that the sound starts with them. The volume
// stays on the source until its next start, so each start has to set it anew.
void StartOn(engine::AudioSource& source, const engine::AudioClip* clip, engine::Vector3 pos, float volume) {
    source.transform().SetPosition(pos);
    source.clip = clip;
    source.SetVolume(volume);
    source.Play();
}

}  // namespace

void AudioManager::Awake() {
    // A later manager leaves here with its source lists empty; the static functions keep using the
    // first one.
    if (instance) return;  // the first manager stays in charge
    instance = this;
    // These volumes last only until a source's first play, when StartOn replaces them. To tune how
    // loud a pool sounds, change kLevelFactor.
    audioSourceList = MakeSources("AudioSource", 1.0f);
    audioSourceEffectLowList = MakeSources("AudioSourceEffectLow", 0.07f);
    audioSourceEffectMiddleList = MakeSources("AudioSourceEffectMiddle", 0.3f);
    audioSourceEffectHighList = MakeSources("AudioSourceEffectHigh", 0.5f);
    offUnitSound = false;
}

std::vector<engine::Ref<engine::AudioSource>> AudioManager::MakeSources(const std::string& name, float volume) {
    std::vector<engine::Ref<engine::AudioSource>> list;
    list.reserve(kSourcesPerList);
    for (int i = 1; i <= kSourcesPerList; ++i) {
        engine::GameObject* go = engine::GameObject::Create(name + std::to_string(i), &transform());
        go->transform().SetLocalPosition(engine::Vector3::zero());
        auto* source = go->AddComponent<engine::AudioSource>();
        source->playOnAwake = false;
        // A looping source would never count as free again in FirstFree and would take its place
        // in the list for good.
        source->loop = false;
        source->SetVolume(volume);
        list.emplace_back(source);
    }
    return list;
}

float AudioManager::PlayerVolume() {
    // Asked at every start, so a changed setting applies from the next sound on; sounds already
    // playing are not adjusted here.
    if (SaveManager* save = SaveManager::instance.get()) return save->audioValume;
    return kDefaultVolume;
}

void AudioManager::PlaySound(const engine::AudioClip* clip, engine::Vector3 pos, int v) {
    if (AudioManager* manager = instance.get()) manager->Play(clip, pos, v);
}

void AudioManager::PlaySoundEffect(const engine::AudioClip* clip, engine::Vector3 pos, float v) {
    if (AudioManager* manager = instance.get()) manager->PlayEffect(clip, pos, v);
}

// The switch also guards the index into kLevelFactor, so a new level needs both a case and a
// factor. With a player volume of 0.5, level 2 plays at 0.5 * 0.7 = 0.35.
void AudioManager::Play(const engine::AudioClip* clip, engine::Vector3 pos, int level) {
    if (!clip) return;
    const std::vector<engine::Ref<engine::AudioSource>>* pool = nullptr;
    switch (level) {
        case 0: pool = &audioSourceEffectLowList; break;
        case 1: pool = &audioSourceEffectMiddleList; break;
        case 2: pool = &audioSourceEffectHighList; break;
        default: return;  // no such pool
    }
    engine::AudioSource* source = FirstFree(*pool);
    if (!source) return;  // all three busy: the sound is dropped
    StartOn(*source, clip, pos, PlayerVolume() * kLevelFactor[static_cast<size_t>(level)]);
}

void AudioManager::PlayEffect(const engine::AudioClip* clip, engine::Vector3 pos, float factor) {
    if (!clip) return;
    engine::AudioSource* source = FirstFree(audioSourceList);
    if (!source) {
        // All three busy: the first one is cut off.
        for (const auto& s : audioSourceList) {
            // Takes the first live source in list order, not the one that has played longest. In a
            // burst of five sounds the fourth cuts off the first, and the fifth cuts off the
            // fourth on that same source.
            if (s) {
                source = s.get();
                break;
            }
        }
    }
    // Reached without a source only when the list holds no live one.
    if (!source) return;
    StartOn(*source, clip, pos, PlayerVolume() * factor);
}

// The member pointer lets a static handler name a clip before any manager is known; it is resolved
// on the current manager at each call.
void AudioManager::PlayEvent(const engine::AudioClip* AudioManager::*field, float factor) {
    AudioManager* manager = instance.get();
    if (!manager) return;
    const engine::AudioClip* clip = manager->*field;
    if (!clip) return;
    manager->PlayEffect(clip, engine::Vector3::zero(), factor);
}

// The factor multiplies the player's volume: 1.0 plays at exactly that volume, 0.2 at a fifth of
// it. These events share the general channel's three sources with PlaySoundEffect, so a burst of
// frequent ones can cut off a longer sound.
void AudioManager::OnPlayerWon() { PlayEvent(&AudioManager::playerWon, 1.0f); }
void AudioManager::OnPlayerLost() { PlayEvent(&AudioManager::playerLost, 1.0f); }
void AudioManager::OnLostLife() { PlayEvent(&AudioManager::lostLife, 0.5f); }
void AudioManager::OnNewWave() { PlayEvent(&AudioManager::newWave, 1.0f); }
void AudioManager::OnWaveCleared() { PlayEvent(&AudioManager::waveCleared, 1.0f); }

// Building sounds go to the middle pool, at its loudness.
void AudioManager::OnBuildStart() {
    // The manager is tested here because the clip is read through it before PlaySound makes its
    // own test. On a pool, a building sound is dropped when the pool is busy and never cuts
    // another off.
    if (instance && instance->buildStart) PlaySound(instance->buildStart, engine::Vector3::zero(), 1);
}
void AudioManager::OnBuildComplete() {
    if (instance && instance->buildComplete) PlaySound(instance->buildComplete, engine::Vector3::zero(), 1);
}

void AudioManager::OnUpgradeStart() { PlayEvent(&AudioManager::upgradeStart, 1.0f); }
void AudioManager::OnUpgradeComplete() { PlayEvent(&AudioManager::upgradeComplete, 1.0f); }
void AudioManager::OnTowerSold() { PlayEvent(&AudioManager::towerSold, 1.0f); }
void AudioManager::OnSynergyGet() { PlayEvent(&AudioManager::synergyGet, 1.0f); }
void AudioManager::OnPerkPurchased() { PlayEvent(&AudioManager::perkPurchased, 0.2f); }
void AudioManager::OnInvalidAction() { PlayEvent(&AudioManager::invalidAction, 0.2f); }
void AudioManager::OngainEnergy() { PlayEvent(&AudioManager::gainEnergy, 1.0f); }
void AudioManager::OnButtonClick() { PlayEvent(&AudioManager::buttonClick, 1.0f); }
void AudioManager::OnPopupPanel() { PlayEvent(&AudioManager::popupPanel, 1.0f); }
void AudioManager::OnShopBuy() { PlayEvent(&AudioManager::shopBuy, 0.3f); }
void AudioManager::OnWeaponBuy() { PlayEvent(&AudioManager::weaponBuy, 0.2f); }
void AudioManager::OnGetRandomUpgrade() { PlayEvent(&AudioManager::randomUpgrade, 0.2f); }
void AudioManager::OnGetItem() { PlayEvent(&AudioManager::getItem, 0.4f); }
void AudioManager::OnLv5Gen() { PlayEvent(&AudioManager::lv5Gen, 0.2f); }
void AudioManager::OnLv6Gen() { PlayEvent(&AudioManager::lv6Gen, 0.7f); }
void AudioManager::OnDash() { PlayEvent(&AudioManager::dash, 0.5f); }
void AudioManager::OnBackDash() { PlayEvent(&AudioManager::backDash, 0.5f); }
void AudioManager::OnPotion() { PlayEvent(&AudioManager::potion, 0.5f); }
void AudioManager::OnHit() { PlayEvent(&AudioManager::hit, 0.1f); }
void AudioManager::OnDie() { PlayEvent(&AudioManager::die, 0.5f); }
// The clip field is not always named after its handler; the field's name is the one that picks the
// clip in SetClipsFromClipList.
void AudioManager::OnFrozen() { PlayEvent(&AudioManager::frozenDie, 0.5f); }
void AudioManager::OnFired() { PlayEvent(&AudioManager::firedDie, 0.5f); }
void AudioManager::OnCollectCard() { PlayEvent(&AudioManager::collectCard, 0.5f); }
void AudioManager::OnCollectOpen() { PlayEvent(&AudioManager::collectOpen, 0.5f); }
void AudioManager::OnEquip() { PlayEvent(&AudioManager::equip, 0.5f); }

// A new event needs a row here besides its field and handler; without one the field keeps its
// value, null by default, and the event stays silent. Running this replaces clips assigned earlier
// to the listed fields.
void AudioManager::SetClipsFromClipList() {
    const std::pair<const engine::AudioClip* AudioManager::*, const char*> clips[] = {
        {&AudioManager::playerWon, "playerWon"},
        {&AudioManager::playerLost, "playerLost"},
        {&AudioManager::lostLife, "lostLife"},
        {&AudioManager::newWave, "newWave"},
        {&AudioManager::waveCleared, "waveCleared"},
        {&AudioManager::buildStart, "buildStart"},
        {&AudioManager::buildComplete, "buildComplete"},
        {&AudioManager::upgradeStart, "upgradeStart"},
        {&AudioManager::upgradeComplete, "upgradeComplete"},
        {&AudioManager::towerSold, "towerSold"},
        {&AudioManager::synergyGet, "synergyGet"},
        {&AudioManager::perkPurchased, "perkPurchased"},
        {&AudioManager::invalidAction, "invalidAction"},
        {&AudioManager::gainEnergy, "gainEnergy"},
        {&AudioManager::buttonClick, "buttonClick"},
        {&AudioManager::popupPanel, "popupPanel"},
        {&AudioManager::shopBuy, "shopBuy"},
        {&AudioManager::weaponBuy, "weaponBuy"},
        {&AudioManager::randomUpgrade, "randomUpgrade"},
        {&AudioManager::getItem, "getItem"},
        {&AudioManager::lv5Gen, "lv5Gen"},
        {&AudioManager::lv6Gen, "lv6Gen"},
        {&AudioManager::dash, "dash"},
        {&AudioManager::backDash, "backDash"},
        {&AudioManager::potion, "potion"},
        {&AudioManager::hit, "hit"},
        {&AudioManager::die, "die"},
        {&AudioManager::frozenDie, "frozenDie"},
        {&AudioManager::firedDie, "firedDie"},
        {&AudioManager::collectCard, "collectCard"},
        {&AudioManager::collectOpen, "collectOpen"},
        {&AudioManager::equip, "equip"},
    };
    for (const auto& [field, name] : clips) {
        std::string clipName = name;
        // Only the first character changes: "lv5Gen" becomes "Lv5Gen". The cast to unsigned char
        // is needed because toupper is undefined for negative values other than EOF.
        clipName[0] = static_cast<char>(std::toupper(static_cast<unsigned char>(clipName[0])));
        this->*field = engine::AudioClip::Get(clipName);
    }
}
