#pragma once

#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/co/Co.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/foundation/data/SingleModeData.h"
#include "game/run/ZrGameManager.h"

class HeroStateControl;
class PopupReset;
class StageInfoUI;
namespace engine {
class Transform;
}

// The stages of a run. Stages are numbered from 0 across the game and grouped into
// chapters of `countPerRound`; this prepares a single-mode stage before its waves,
// answers whether a death ends a boss battle, advances the run after a battle, swaps the
// chapter background and drives the stage HUD (wave slider, stage labels, chapter-clear
// popup).
class StageManager : public engine::Behaviour {
public:
    using GAME_MODE = ZrGameManager::GAME_MODE;

    static inline engine::Ref<StageManager> instance;  // the first to wake keeps it

    // Scene values, set by the scene builder.
    int countPerRound = 30;   // stages per chapter, never 0
    int totalRound = 1;       // chapters
    int totalModeCount = 30;  // stages per cycle of the stage reward table
    int maxKillCount = 1;     // kills that fill the boss gauge
    const SingleMode* singleMode = nullptr;
    std::vector<engine::Ref<engine::GameObject>> stageBackList;  // chapter background templates
    engine::Ref<engine::Transform> stageBackRoot;
    const engine::AudioClip* startChangeScene = nullptr;
    const engine::AudioClip* endChangeScene = nullptr;
    engine::Ref<engine::GameObject> stageInfo;
    engine::Ref<engine::Text> stageTextUI;
    engine::Ref<engine::Text> stageTextUIBtn;
    engine::Ref<engine::Text> stageTextUIInfo;
    engine::Ref<engine::Image> stageImageUI;
    const engine::Sprite* bossModeImage = nullptr;
    std::vector<const engine::Sprite*> modeImage;
    std::vector<const engine::Sprite*> modeBg;
    engine::Ref<StageInfoUI> stageInfoUI;
    engine::Ref<engine::GameObject> bossSliderTrasn;
    engine::Ref<engine::Image> bossSlider;
    engine::Ref<engine::Text> textPer;
    engine::Ref<engine::GameObject> bossBtn;
    engine::Ref<engine::Text> bossText;
    engine::Ref<engine::GameObject> bossModeText;
    engine::Ref<engine::GameObject> cutBackground;
    engine::Ref<engine::GameObject> popupStageClear;
    engine::Ref<engine::GameObject> popupRewards;
    engine::Ref<engine::GameObject> closeBtn;
    engine::Ref<engine::GameObject> adButton;
    engine::Ref<PopupReset> popupReset;  // the run-over popup, whose new run follows a chapter clear

    // State.
    int curStage = 0;  // the stage of the battle (the boss index in boss and raid modes)
    bool isEnemyGen = false;
    bool isBossGen = false;
    int curKillCount = 0;
    int lastcurBackGround = -1;
    bool isAuto = false;
    int curCardPoint = 0;  // card points of the stage, zeroed at its set-up

    void MakeEnemyList(GAME_MODE mode, int stage);
    void InitStage(GAME_MODE mode, int stage);
    void AfterStageClear(bool isClear);
    bool CheckClearStage(HeroStateControl* cur) const;
    void DieAllEnemy();
    void AddBoss(const std::string& bossKey);
    void GenNextWave();
    void UpdateSlider();
    void ActiveBossBtn(bool isActive);
    void OnValueChanged(bool value);
    void AddBossPoint();
    void GenBoss(int stage);
    void ShowStageInfo(bool flag);
    void ShowBossStageInfo(bool flag);
    void SetCurrentBackground(bool isForce);
    void ShowStageClear();
    void CloseStageClear();
    void CloseAdAndStageClear();
    std::string GetStageText(int stage) const;
    std::string GetStageTextNum(int stage) const;
    int GetStageInx(int stage) const;
    int GetStageMode(int stage) const;
    int GetStageModeIdx(int stage) const;
    const SingleModeData* GetStageModeData(int stage) const;
    const engine::Sprite* GetStageModeImage(int stage) const;
    const engine::Sprite* GetStageModeBg(int stage) const;
    const engine::Sprite* GetBossModeImage(int idx) const;
    void StartStage() {}
    void StageClear() {}
    void ChangeBackGround() {}
    void ChangeBackGroundImage() {}

    // A stage index read from the save or a table: negative counts as 0 (logged).
    static int SafeStage(int stage, const char* what);

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
    void FixedUpdate() override {}

private:
    engine::Co CameraShakeSequence();
    // "Lv." + the boss level + " " + the boss's name, for the boss-mode labels.
    static std::string BossTitle();
};
