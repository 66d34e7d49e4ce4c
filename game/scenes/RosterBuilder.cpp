/*
 * Fills the roster from the hero table and fixed picture folders. Each table row becomes an
 * inactive template object, and its HeroInfo joins the legion's list; after that come the two
 * battlefield parents, the sprite lists, the colours and the sound. The templates are bare at this
 * stage: SquadBuilder::Build walks the same heroInfos list to furnish them, so it has to run after
 * this code.
 */
#include "game/scenes/RosterBuilder.h"

#include <algorithm>
#include <string>
#include <vector>

#include "engine/audio/AudioClip.h"
#include "engine/core/EnumTable.h"
#include "engine/core/GameObject.h"
#include "engine/math/Color.h"
#include "engine/ui/Sprite.h"
#include "game/combat/HeroAbillity.h"
#include "game/combat/HeroInfo.h"
#include "game/combat/UNIYTYPE.h"
#include "game/roster/LegionManager.h"
#include "game/roster/UnitGradeType.h"

using engine::GameObject;

namespace {

// One picture per value of E, at the value's index: "<folder>/<name>".
template <class E>
std::vector<const engine::Sprite*> PicturePerValue(const std::string& folder) {
    std::vector<const engine::Sprite*> pictures;
    for (const engine::EnumEntry& entry : engine::EnumTableFor<E>().entries()) {
        const auto i = static_cast<size_t>(entry.value);
        // Grows the list on demand, so the table's entries may come in any order. A value the enum
        // does not use keeps nullptr: with values 0 and 2 the list has three places and place 1 is
        // null. Values must not be negative, since they serve as indexes.
        if (pictures.size() <= i) pictures.resize(i + 1, nullptr);
        pictures[i] = engine::Sprite::Get(folder + "/" + entry.name);
    }
    return pictures;
}

}  // namespace

void RosterBuilder::Build(LegionManager* legion, const CharactorHero& heroes) {
    GameObject* templates = GameObject::Create("UnitTemplates");
    for (const CharactorHeroData& row : heroes.dataArray) {
        GameObject* unit = GameObject::Create(row.key, &templates->transform());
        unit->SetActive(false);  // a template never takes part in the game itself
        auto* info = unit->AddComponent<HeroInfo>();
        info->unitStringKey = row.key;
        unit->AddComponent<HeroAbillity>();
        legion->heroInfos.emplace_back(info);
    }
    legion->playerHeros = &GameObject::Create("PlayerHeros")->transform();
    legion->enemyHeros = &GameObject::Create("EnemyHeros")->transform();

    legion->unitTypeImageList = PicturePerValue<UNIYTYPE>("UnitType");
    legion->charactorGradeFrameSprites = PicturePerValue<UnitGradeType>("GradeFrame");
    // Cleared first because the loop appends. The position is the index: 0 Other, 1 Elf, 2 Orc, 3
    // Undead.
    legion->unitTribeSpriteList.clear();
    for (const char* tribe : {"Other", "Elf", "Orc", "Undead"}) {
        legion->unitTribeSpriteList.push_back(engine::Sprite::Get(std::string("Tribe/") + tribe));
    }
    // Normal, Rare, Epic, Legendary, Myth.
    legion->unitTypeColorList = {engine::Color(0.85f, 0.85f, 0.85f, 1), engine::Color(0.3f, 0.6f, 1.0f, 1),
                                 engine::Color(0.7f, 0.35f, 0.95f, 1), engine::Color(1.0f, 0.65f, 0.15f, 1),
                                 engine::Color(1.0f, 0.25f, 0.25f, 1)};
    legion->lvUpSound = engine::AudioClip::Get("LevelUp");
}
