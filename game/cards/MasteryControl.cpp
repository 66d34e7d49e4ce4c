/*
 * Rebuilds the three job groups and decides which of them are visible. Each rebuild goes through
 * the group's InitSkillPanel, which calls back into Init when the group has its control set, so
 * Init must not start a rebuild itself or the two would recurse.
 */
#include "game/cards/MasteryControl.h"

#include <string>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/cards/CardManager.h"
#include "game/cards/MasteryGroup.h"
#include "game/foundation/SaveManager.h"

void MasteryControl::OnEnable() {
    if (CardManager* cards = CardManager::instance.get()) cards->UpdateMasteryBtn();
    RebuildGroups();
}

void MasteryControl::AfterClear() { RebuildGroups(); }

void MasteryControl::RebuildGroups() {
    for (MasteryGroup* group : {war.get(), rogue.get(), mage.get()}) {
        if (group) group->InitSkillPanel();
    }
}

void MasteryControl::Init() {
    const SaveManager* save = SaveManager::instance.get();
    // Without a save there is no job, so the branch below shows all the groups.
    const CardInfo* job = save ? CardManager::FirstHeldMastery(save->equippedInfo.masteryCardList, "JobCard") : nullptr;
    auto show = [](MasteryGroup* group, bool shown) {
        if (group) group->gameObject()->SetActive(shown);
    };
    if (!job) {
        for (MasteryGroup* group : {war.get(), rogue.get(), mage.get()}) show(group, true);
        return;
    }
    show(war.get(), job->cardName == "Warrior");
    show(rogue.get(), job->cardName == "Rogue");
    show(mage.get(), job->cardName == "Mage");
}
