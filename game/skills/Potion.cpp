/*
 * Gives each used potion its shared start: ReadTemplate fills the skill name, visuals and sounds,
 * and Start then checks play, finds the card row by skill name and hands over to the derived
 * class. The row is stored before ActiveEffectAtStart runs, so the coroutines started there can
 * read cardData.
 */
#include "game/skills/Potion.h"

#include <set>

#include "engine/core/Debug.h"
#include "engine/core/GameObject.h"
#include "game/cards/CardManager.h"
#include "game/foundation/Utility.h"
#include "game/run/ZrGameManager.h"
#include "game/skills/EffectFields.h"

void Potion::ReadTemplate(const EffectFields& fields) {
    fields.Text("skillName", skillName);
    fields.Template("targetEffect", targetEffect);
    fields.Template("targetEffect2", targetEffect2);
    fields.Sound("skillSound", skillSound);
    fields.Sound("skillSound2", skillSound2);
}

void Potion::Start() {
    const ZrGameManager* game = ZrGameManager::instance.get();
    if (!game || game->gameState != ZrGameManager::GAME_STATE::GAME_STATE_PLAY) {
        engine::Destroy(gameObject());
        return;
    }
    if (Utility::IsNullOrEmpty(skillName)) return;
    const CardManager* cards = CardManager::instance.get();
    cardData = cards ? cards->GetCardData(skillName) : nullptr;
    if (!cardData) {
        // The set is static, so all potions share it and a missing row is logged once per skill
        // name.
        static std::set<std::string, std::less<>> logged;
        if (logged.insert(skillName).second) {
            engine::Debug::LogError("The potion " + skillName + " has no card row; it does nothing.");
        }
        return;
    }
    ActiveEffectAtStart();
}
