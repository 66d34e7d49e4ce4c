// Every picture the title and lobby scenes ask for by name, and every icon their managers
// keep for the rewards, cards, units and items of the tables, is in the sprite folder: none is drawn
// as a stand-in box with its name.
#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Instantiate.h"
#include "engine/core/Runtime.h"
#include "engine/io/Application.h"
#include "engine/ui/Image.h"
#include "engine/ui/Sprite.h"
#include "game/cards/CardManager.h"
#include "game/economy/ButtonCost.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/data/GameData.h"
#include "game/roster/ItemManager.h"
#include "game/roster/LegionManager.h"
#include "game/scenes/GameScenes.h"
#include "game/shell/PanelSettings.h"
#include "tests/support/World.h"

namespace {

// Pictures the game makes while it runs rather than loading them from the folder.
const std::set<std::string> kDrawnAtRunTime = {};

// Gathers picture names without repeats, in the order they were first asked for, each with the
// place that asked. The test fills it from scenes and managers first and compares it with the
// folder only at the end.
class SpriteNames {
public:
    // Where each name was asked for, by the first place that asked.
    std::vector<std::pair<std::string, std::string>> asked;

    // A null sprite asks for nothing, so an unset field of a manager is passed over and not
    // counted as a missing picture.
    void Add(const engine::Sprite* sprite, const std::string& where) {
        if (sprite) Add(sprite->name(), where);
    }
    // insert().second is true only for a new name. A picture used by both Intro and Lobby is
    // therefore listed once, under the Intro object that was met first.
    void Add(const std::string& name, const std::string& where) {
        if (seen_.insert(name).second) asked.emplace_back(name, where);
    }
    // Null entries are dropped by the pointer overload of Add, and all entries of the list share
    // one place name.
    void AddAll(const std::vector<const engine::Sprite*>& list, const std::string& where) {
        for (const engine::Sprite* s : list) Add(s, where);
    }

    // The pictures of every live object of the scenes, shown or not.
    void AddSceneObjects(const std::string& scene) {
        // Walks the runtime's flat list of objects instead of a scene's hierarchy, so hidden
        // panels are covered too. Empty entries and objects already marked for destruction are
        // left out.
        for (const auto& go : engine::detail::Runtime::Get().objects()) {
            if (!go || go->IsDestroyPending()) continue;
            for (auto* image : go->GetComponents<engine::Image>()) Add(image->sprite, scene + ": " + go->name);
            // The icon name of a price is derived from its currency: costType "Ruby" asks for
            // "Sprite/Ruby". A button with no currency set asks for none.
            for (auto* cost : go->GetComponents<ButtonCost>()) {
                if (!cost->info.costType.empty()) Add("Sprite/" + cost->info.costType, scene + ": " + go->name);
            }
        }
    }

private:
    // Holds the same names as the first halves of `asked`, kept as a set for the repeat test while
    // `asked` keeps the order.
    std::set<std::string> seen_;
};

// A name may hold a subfolder: "Sprite/Ruby" is looked for as sprites/Sprite/Ruby.png, then as
// .bmp. The extension is appended to the text, so a dot inside a name is kept, and a directory of
// that name does not count.
bool InSpriteFolder(const std::string& name) {
    const std::filesystem::path folder = engine::Application::dataPath() / "sprites";
    return std::filesystem::is_regular_file(folder / (name + ".png")) ||
           std::filesystem::is_regular_file(folder / (name + ".bmp"));
}

}  // namespace

// Runs the title and the lobby, collects the names they use, adds the pictures the managers hold
// in fields, and then checks all of them against the folder. One failure message thus lists every
// missing picture.
TEST(DataCheck, EveryPictureTheScenesAndTheirManagersAskForIsInTheSpriteFolder) {
    GameData::EnsureLoaded();
    GameScenes::Register();
    engine::testing::World world;
    SpriteNames names;

    world.Load("Intro");
    // Lets the scene run for a while before the walk, so that pictures its objects set while
    // running are seen as well.
    world.RunFor(1.2f);
    names.AddSceneObjects("Intro");

    world.Load("Lobby");
    world.RunFor(1.0f);
    RewardManager* rewards = RewardManager::instance.get();
    // The reward manager is dereferenced throughout the rest of the test, so its absence ends the
    // test here.
    ASSERT_NE(rewards, nullptr);
    // The reward icons the level-up panel and the reward popups build.
    if (engine::GameObject* slot = engine::Instantiate(rewards->rewardSlot)) slot->name = "RewardSlot (template)";
    // Walked after the reward slot is instantiated above, so that the pictures inside the slot are
    // found too.
    names.AddSceneObjects("Lobby");
    // These are read from the manager's fields because the scene walk sees only sprites that an
    // Image is showing at that moment.
    for (const auto* s : {rewards->steelSprite, rewards->goldSprite, rewards->gemSprite, rewards->rubySprite,
                          rewards->expSprite, rewards->scrollSprite, rewards->contactSprite, rewards->heroExpSprite,
                          rewards->masterySprite, rewards->mastery2Sprite, rewards->cardSprite, rewards->statsSprite,
                          rewards->dungeonChestSprite}) {
        names.Add(s, "RewardManager");
    }
    // Every currency a cost button can be priced in shows "Sprite/" and its key.
    for (const char* costType : {"Ruby", "Diamond", "Steel", "Contact", "Gold", "HeroExp"}) {
        // Asked for whether or not a button in the two scenes has such a price; a name already
        // found there keeps its first place.
        names.Add(std::string("Sprite/") + costType, "ButtonCost price currency");
    }
    names.AddAll(rewards->chestSprite, "RewardManager.chestSprite");
    names.AddAll(rewards->lvCardSprite, "RewardManager.lvCardSprite");
    names.AddAll(rewards->gradeSprite, "RewardManager.gradeSprite");
    if (CardManager* cards = CardManager::instance.get()) {
        // Loops over the addresses of the lists, which avoids copying them and requires all of
        // them to have the same type.
        for (const auto* list :
             {&cards->listCardStatsImg, &cards->listCardGeneralImg, &cards->listCardPlaySelectCardImg,
              &cards->listCardSelectHeroSkill, &cards->listCardSelectHeroCard, &cards->listCardSelectUnit,
              &cards->listCardSelectHeroStats, &cards->listCardPlayerCardImg, &cards->listCardPotionCardImg,
              &cards->listCardWeaponCardImg, &cards->listCardWeaponBasicSelectImg, &cards->listCardWeaponBasicImg,
              &cards->listCardClassCardImg, &cards->listCardPlayerCardSelectImg, &cards->listCardWeaponStartImg,
              &cards->listCardWeaponStartBaseImg, &cards->listCardMythImg, &cards->listCardJobImg,
              &cards->listCardWeaponMasteryImg, &cards->listCardRewardImg, &cards->listCardRandomBuffImg,
              &cards->listCollectImg}) {
            names.AddAll(*list, "CardManager card pictures");
        }
    }
    if (LegionManager* legion = LegionManager::instance.get()) {
        names.AddAll(legion->unitTypeImageList, "LegionManager.unitTypeImageList");
        names.AddAll(legion->charactorGradeFrameSprites, "LegionManager.charactorGradeFrameSprites");
        names.AddAll(legion->unitTribeSpriteList, "LegionManager.unitTribeSpriteList");
    } else {
        // Records the failure but goes on, so the pictures found elsewhere are still checked in
        // the same run.
        ADD_FAILURE() << "the lobby has no roster manager";
    }
    if (ItemManager* items = ItemManager::instance.get()) {
        for (const auto* list : {&items->itemTypeList, &items->itemImg, &items->gradeImgList,
                                 &items->gradeBackImageList}) {
            names.AddAll(*list, "ItemManager pictures");
        }
        names.Add(items->emptyImg, "ItemManager.emptyImg");
        names.Add(items->defaultBgImg, "ItemManager.defaultBgImg");
    } else {
        ADD_FAILURE() << "the lobby has no item manager";
    }
    for (const auto& go : engine::detail::Runtime::Get().objects()) {
        // The null test comes first because the object list can hold empty entries.
        if (auto* settings = go ? go->GetComponent<PanelSettings>() : nullptr) {
            // All five language pictures are taken from the fields, not just the one a panel may
            // be showing.
            for (const auto* s : {settings->eng, settings->kor, settings->jpn, settings->chi1, settings->chi2}) {
                names.Add(s, "PanelSettings");
            }
        }
    }

    // Guards against passing on nothing: with no names collected, none could be missing. At least
    // 21 different names are needed.
    EXPECT_GT(names.asked.size(), 20u) << "the walk found hardly any pictures";
    std::string missing;
    for (const auto& [name, where] : names.asked) {
        // A name is missing only if it has no file and is not in kDrawnAtRunTime. That set is
        // empty, so at present each name needs a file.
        if (!InSpriteFolder(name) && !kDrawnAtRunTime.count(name)) missing += "\n  " + name + " (" + where + ")";
    }
    EXPECT_TRUE(missing.empty()) << "pictures missing from data/sprites (draw them with tools/make-sprites.py):"
                                 << missing;
}
