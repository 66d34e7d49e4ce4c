/*
 * Holds the steps that several potions share. BuffWalk is a coroutine started on the potion it is
 * given, and it reads that potion after each pause, so the potion must outlive it.
 */
#include "game/skills/PotionSteps.h"

#include <set>
#include <string>

#include "engine/co/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/core/Ref.h"
#include "game/combat/CharactorManager.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroStateControl.h"
#include "game/foundation/data/CardData.h"
#include "game/run/ZrGameManager.h"
#include "game/shell/AudioManager.h"
#include "game/skills/Potion.h"
#include "game/skills/SkillSteps.h"

void PotionSteps::PlaySound(const Potion& potion) {
    if (potion.skillSound) AudioManager::PlaySound(potion.skillSound, engine::Vector3(0, 0, 0), 1);
}

bool PotionSteps::InPlay() {
    const ZrGameManager* game = ZrGameManager::instance.get();
    return game && game->gameState == ZrGameManager::GAME_STATE::GAME_STATE_PLAY;
}

engine::Co PotionSteps::BuffWalk(Potion& potion, UnitStatsType stat, float amount) {
    co_await engine::WaitForSeconds(kFirstWait);
    const CardData* row = potion.cardData;
    if (!row) {
        static std::set<std::string> logged;
        if (logged.insert(potion.skillName).second) {
            engine::Debug::LogError("The potion " + potion.skillName + " has no card row; its units get no buff.");
        }
    }
    // The list is fetched again at each step and no pointer is held across a pause, so units may
    // come or go meanwhile; one appended during the walk is still reached. The walk ends when the
    // index passes the list's current end.
    for (size_t i = 0;; ++i) {
        const CharactorManager* field = CharactorManager::instance.get();
        if (!field || i >= field->playerHeroList.size()) co_return;
        HeroAbillity* unit = field->playerHeroList[i].get();
        // An empty slot or a unit without a runtime is passed over in the same step, costing no
        // pause.
        if (!unit || !unit->heroStateControl) continue;
        if (!unit->heroStateControl->isDying) {
            PlaySound(potion);
            SkillSteps::VisualAt(potion.targetEffect, unit, 3.0f);
            SkillSteps::VisualAt(potion.targetEffect2, unit, 3.0f);
            if (row) SkillSteps::StatBuff(unit, row->cardname, row->perlevel1, stat, amount, true);
        }
        // Outside the dying check, so a dying unit still takes its 0.2 s.
        co_await engine::WaitForSeconds(kUnitGap);
    }
}
