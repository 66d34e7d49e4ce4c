#pragma once

#include <string>

#include "engine/co/Co.h"
#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"

// Which boss a boss or raid battle fights and at which level; starts the boss battle.
class BossModeManager : public engine::Behaviour {
public:
    static inline engine::Ref<BossModeManager> instance;  // the first to wake keeps it

    // Set by the scene builder; nothing else sets them.
    int curBossIdx = 0;       // the boss level index (shown as "Lv." + index + 1)
    std::string curBossName;  // unit key of the boss, also the term of its name
    int curStage = 0;         // stage handed to the single-mode generation
    engine::Ref<engine::Text> stageText;

    // The boss-mode control's action: a battle in boss mode.
    void StartStage();
    void AfterStageClear(bool isWin);
    void InitStage(int lv, const std::string& key) {
        (void)lv;
        (void)key;
    }
    void InitStageRaid(int lv, const std::string& key) {
        (void)lv;
        (void)key;
    }
    void MakeBossList(const std::string& key) { (void)key; }
    engine::Co RerocateUnit(int bossNum, int curStage);
    engine::Co RerocateUnitRaid(int bossNum, int curStage);

protected:
    void Awake() override {
        if (!instance) instance = this;
    }
};
