#include "game/scenes/LobbyScene.h"

#include <array>
#include <functional>
#include <string>

#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/core/Resources.h"
#include "engine/core/Template.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/InputField.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Text.h"
#include "game/cards/CardGroup.h"
#include "game/cards/CardManager.h"
#include "game/economy/RewardManager.h"
#include "game/foundation/GoogleDataManager.h"
#include "game/foundation/SaveManager.h"
#include "game/foundation/data/GameData.h"
#include "game/roster/ItemManager.h"
#include "game/roster/LegionManager.h"
#include "game/run/StageSelectPanel.h"
#include "game/run/ZrGameManager.h"
#include "game/scenes/ArtifactPanelBuilder.h"
#include "game/scenes/BattleExtrasBuilder.h"
#include "game/scenes/BattlefieldBuilder.h"
#include "game/scenes/CardListsBuilder.h"
#include "game/scenes/CardPopupBuilder.h"
#include "game/scenes/MasteryPanelBuilder.h"
#include "game/scenes/CardSelectBuilder.h"
#include "game/scenes/DragManagerBuilder.h"
#include "game/scenes/ItemManagerBuilder.h"
#include "game/scenes/NamePopupBuilder.h"
#include "game/scenes/NewRunBuilder.h"
#include "game/scenes/PotionButtonsBuilder.h"
#include "game/scenes/SkillButtonsBuilder.h"
#include "game/scenes/PointMenuBuilder.h"
#include "game/scenes/ResultPanelBuilder.h"
#include "game/scenes/UnitPanelBuilder.h"
#include "game/shell/AudioManager.h"
#include "game/shell/BackBtnManager.h"
#include "game/shell/ButtonBase.h"
#include "game/shell/LevelLock.h"
#include "game/shell/LoadingPanel.h"
#include "game/shell/PanelBase.h"
#include "game/shell/PanelController.h"
#include "game/shell/PanelSettings.h"
#include "game/shell/PlayerInfoUpdater.h"
#include "game/shell/PopupCloser.h"
#include "game/shell/PopupManager.h"
#include "game/shell/StatusBar.h"
#include "game/shell/UIMessage.h"
#include "game/shell/UIMessageBuilder.h"
#include "game/scenes/LobbyStartup.h"
#include "game/scenes/RosterBuilder.h"
#include "game/scenes/SceneParts.h"
#include "game/shell/UiPalette.h"

using engine::GameObject;
using engine::Vector2;

using namespace scene_parts;

namespace {

const engine::Sprite* SpriteNamed(const char* name) { return name ? engine::Sprite::Get(name) : nullptr; }

// The card pictures: entry i of a group's list is "Card/" + the key of the group's card
// number base + i (gaps stay empty); the face colours by level shown and a picture per
// card group.
void FillCardPictures(CardManager& cards, const Card& table) {
    constexpr int kMostPerGroup = 1000;  // a key far beyond its block is a data slip
    for (const CardData& row : table.dataArray) {
        int index = 0;
        CardManager::SpriteList* list = cards.ImageList(row, index);
        if (!list || index < 0 || index >= kMostPerGroup) continue;
        if (list->size() <= static_cast<std::size_t>(index)) list->resize(static_cast<std::size_t>(index) + 1, nullptr);
        (*list)[static_cast<std::size_t>(index)] = SpriteNamed(("Card/" + row.key).c_str());
    }
    cards.gradeColor = {engine::Color(0.85f, 0.85f, 0.88f), engine::Color(0.62f, 0.66f, 0.72f),
                        engine::Color(0.42f, 0.75f, 0.45f), engine::Color(0.35f, 0.6f, 0.95f),
                        engine::Color(0.68f, 0.45f, 0.95f), engine::Color(0.98f, 0.68f, 0.25f),
                        engine::Color(0.95f, 0.35f, 0.35f)};
    cards.groupImage.clear();
    for (const engine::EnumEntry& group : engine::EnumTableFor<CardGroup>().entries())
        cards.groupImage.push_back(SpriteNamed(("Card/Group" + group.name).c_str()));
}

engine::RectTransform* RectOf(engine::Component* c) { return dynamic_cast<engine::RectTransform*>(&c->transform()); }

// A full-screen panel with a background that takes the pointer.
template <class T>
T* Panel(const std::string& name, engine::Transform* parent, engine::Color color = UiPalette::kPanel) {
    engine::RectTransform* rt = Fill(name, parent);
    auto* back = rt->gameObject()->AddComponent<engine::Image>();
    back->sprite = SpriteNamed("UI/PanelBack");
    back->color = color;
    return rt->gameObject()->template AddComponent<T>();
}

// One entry of the currency bar: icon and amount.
engine::Text* StatusEntry(StatusBar* bar, engine::Ref<GameObject> StatusBar::*entry, const std::string& name,
                          float x, const char* icon) {
    engine::RectTransform* rt = Rect(name, &bar->transform(), {x, 0}, {260, 70});
    bar->*entry = rt->gameObject();
    Picture("Icon", rt, {-95, 0}, {60, 60}, icon);
    engine::Text* amount = Label("Text", rt, {40, 0}, {180, 60}, "0");
    amount->alignment = engine::TextAnchor::MiddleLeft;
    return amount;
}

engine::Template RewardSlotTemplate() {
    return engine::Template("RewardSlot", [](engine::Transform* parent) {
        engine::Image* frame = Picture("RewardSlot", parent, {0, 0}, {120, 120}, "UI/SlotFrame", false, UiPalette::kGold);
        engine::Transform* slot = &frame->transform();
        Picture("Back", slot, {0, 0}, {110, 110}, "UI/SlotBack", false, UiPalette::kSlot);
        Picture("Icon", slot, {0, 8}, {80, 80}, nullptr);
        Label("Count", slot, {0, -40}, {110, 36}, "", 26);
        Rect("Space", slot, {0, 0}, {0, 0});
        engine::RectTransform* skillGrade = Rect("SkillGrade", slot, {-40, 40}, {40, 30});
        Label("Text", skillGrade, {0, 0}, {40, 30}, "", 22, UiPalette::kHeading);
        skillGrade->gameObject()->SetActive(false);
        engine::RectTransform* grade = Rect("Grade", slot, {40, 40}, {60, 30});
        Label("Text", grade, {0, 0}, {60, 30}, "", 22, UiPalette::kHeading);
        grade->gameObject()->SetActive(false);
        Picture("Glow", slot, {0, 0}, {120, 120}, "UI/SlotGlow", false, engine::Color(1.0f, 0.92f, 0.55f, 0.7f));
        return frame->gameObject();
    });
}

void BuildHud(PlayerInfoUpdater* hud, engine::Transform* lobbyLayer, engine::Transform* battleLayer) {
    // Lobby: level, experience, name and the run's lives, on a card in the top-left corner.
    engine::RectTransform* info = Rect("PlayerInfo", lobbyLayer, {0, 0}, {480, 160});
    UiPalette::PinTo(info, {0, 1}, {20, -30});
    engine::Image* card = info->gameObject()->AddComponent<engine::Image>();
    card->sprite = SpriteNamed("UI/Window");
    card->color = UiPalette::kWindow;
    card->raycastTarget = false;
    hud->userLevelMain = Label("Level", info, {-170, 40}, {120, 50}, "Lv.1", 32, UiPalette::kHeading);
    hud->userName = OneLineFit(Label("Name", info, {60, 40}, {320, 50}));
    hud->userName->alignment = engine::TextAnchor::MiddleLeft;
    Picture("ExpBack", info, {0, -10}, {440, 24}, nullptr, false, UiPalette::kBarBack);
    hud->playerEXPMain = Bar("Exp", info, {0, -10}, {440, 24}, "UI/ExpBar", UiPalette::kExp);
    hud->playerExpTextMain = Label("ExpText", info, {0, -10}, {440, 30}, "Exp. 0%", 22);
    for (int i = 0; i < LobbyScene::kLifeIcons; ++i) {
        engine::Image* life = Picture("Life" + std::to_string(i), info, {-200.0f + 44.0f * i, -55}, {40, 40}, "UI/Life");
        hud->playerHPList.emplace_back(life->gameObject());
    }
    // Battle: castle HP, level, experience and the mana bar, across the top below the currencies.
    engine::RectTransform* battle = Rect("BattleHud", battleLayer, {0, 0}, {900, 180});
    UiPalette::PinTo(battle, {0.5f, 1}, {0, -100});
    hud->playerHPSlider = Bar("CastleHP", battle, {0, 40}, {700, 40}, "UI/HPBar", UiPalette::kHp);
    hud->playerText = Label("CastleHPText", battle, {0, 40}, {700, 40}, "30 / 30", 28);
    hud->userLevelPlay = Label("Level", battle, {-420, 40}, {120, 40}, "Lv.1", 32, UiPalette::kHeading);
    hud->playerEXP = Bar("Exp", battle, {0, -5}, {700, 20}, "UI/ExpBar", UiPalette::kExp);
    hud->playerExpText = Label("ExpText", battle, {0, -5}, {700, 26}, "Exp. 0%", 22);
    engine::Image* mana = Picture("Mana", battle, {0, -55}, {700, 30}, "UI/ManaBack", false, UiPalette::kBarBack);
    Bar("Fill", &mana->transform(), {0, 0}, {700, 30}, "UI/ManaFill", UiPalette::kMana);
    Picture("SkillIcon", &mana->transform(), {-380, 0}, {60, 60}, nullptr, false, UiPalette::kSlot);
    hud->playerMPSlider = mana;
    hud->manaColorSword = engine::Color(0.85f, 0.25f, 0.2f, 1);
    hud->manaColorDagger = engine::Color(0.3f, 0.8f, 0.3f, 1);
    hud->manaColorStaff = engine::Color(0.3f, 0.45f, 0.95f, 1);
}

PanelSettings* BuildSettings(engine::Transform* panels) {
    auto* settings = Panel<PanelSettings>("PanelSetting", panels);
    engine::Transform* root = &settings->transform();
    settings->movePos = {-800, 0};
    settings->isDiaStatus = false;
    settings->isSteelStatus = false;
    engine::Ref<PanelSettings> self(settings);

    Label("Title", root, {0, 330}, {600, 80}, "Settings", 48, UiPalette::kHeading);
    Label("NameLabel", root, {-300, 170}, {200, 60}, "Name");
    engine::Image* fieldBack = Picture("NameField", root, {100, 170}, {500, 70}, "UI/Field", true, UiPalette::kField);
    auto* field = fieldBack->gameObject()->AddComponent<engine::InputField>();
    field->textComponent =
        OneLineFit(Label("Text", &fieldBack->transform(), {0, 0}, {480, 60}, "", 32, UiPalette::kDarkText));
    field->onEndEdit.AddPersistentListener([self](const std::string& name) {
        if (self) self->EndNameEdit(name);
    });
    settings->userNameField = field;

    Label("SoundLabel", root, {-300, 70}, {200, 60}, "Sound");
    engine::Image* sliderBack =
        Picture("SoundSlider", root, {100, 70}, {500, 40}, "UI/SliderBack", true, UiPalette::kSliderBack);
    auto* slider = sliderBack->gameObject()->AddComponent<engine::Slider>();
    slider->SetMaxValue(100.0f);
    // The slider stretches both over its height: the handle stands out above and below.
    slider->fillRect = Fill("Fill", &sliderBack->transform());
    slider->handleRect = Rect("Handle", &sliderBack->transform(), {0, 0}, {30, 20});
    for (engine::RectTransform* part : {slider->fillRect.get(), slider->handleRect.get()}) {
        auto* look = part->gameObject()->AddComponent<engine::Image>();
        look->color = part == slider->fillRect.get() ? UiPalette::kSliderFill : UiPalette::kText;
        look->raycastTarget = false;  // the slider's back takes the pointer
    }
    slider->onValueChanged.AddPersistentListener([self](float value) {
        if (self) self->OnAudioValueChange(value);
    });
    settings->sliderBarSoundFx = slider;
    settings->imageSoundFx = Picture("SoundIcon", root, {-450, 70}, {50, 50}, "UI/Sound");

    settings->eng = SpriteNamed("Flag/eng");
    settings->imgLanguge = Picture("LanguageFlag", root, {-300, -30}, {80, 60}, "Flag/eng");
    Button("BtnLanguage", root, {100, -30}, {300, 80}, "Language", [self] {
        if (self) self->PopupLanguage();
    });
    Button(
        "BtnExit", root, {-60, -150}, {300, 80}, "Exit",
        [self] {
            if (self) self->Exit();
        },
        UiPalette::kCloseButton);

    // The language popup draws over the whole lobby, tabs and bars too, and its shade
    // takes every click that misses its window.
    engine::RectTransform* popup = Fill("LanguagePopup", root);
    auto* popupCanvas = popup->gameObject()->AddComponent<engine::Canvas>();
    popupCanvas->overrideSorting = true;
    popupCanvas->sortingOrder = UiPalette::kPopupSortingOrder;
    engine::Image* shade = Picture("Background", popup, {0, 0}, {0, 0}, "UI/Shade", true, UiPalette::kShade);
    UiPalette::Stretch(RectOf(shade));
    Picture("Window", popup, {0, 0}, {600, 400}, "UI/Window", true, UiPalette::kWindow);
    settings->checkEng = Picture("CheckEng", popup, {-150, 60}, {50, 50}, "UI/Check")->gameObject();
    Label("English", popup, {0, 60}, {240, 60}, "English");
    Button(
        "BtnClose", popup, {0, -120}, {240, 80}, "Close",
        [self] {
            if (self) self->PopupClose();
        },
        UiPalette::kCloseButton);
    auto* closer = popup->gameObject()->AddComponent<PopupCloser>();
    closer->popup = popup->gameObject();
    closer->background = shade->gameObject();
    popup->gameObject()->SetActive(false);
    settings->languagePopup = popup->gameObject();
    return settings;
}

}  // namespace

void LobbyScene::RegisterTemplates() {
    engine::Resources::Register("Panel_Loading", [](engine::Transform* parent) {
        GameObject* go = GameObject::Create("Panel_Loading", parent);
        auto* rt = go->AddComponent<engine::RectTransform>();
        rt->anchorMin = {0, 0};
        rt->anchorMax = {1, 1};
        rt->sizeDelta = {0, 0};
        auto* canvas = go->AddComponent<engine::Canvas>();
        canvas->sortingOrder = 100;  // over every lobby canvas
        canvas->overrideSorting = true;
        go->AddComponent<engine::CanvasGroup>();
        engine::Image* back = Picture("Back", &go->transform(), {0, 0}, {0, 0}, "UI/LoadingBack", true,
                                      UiPalette::kLoadingBack);
        UiPalette::Stretch(RectOf(back));
        Label("Text", &go->transform(), {0, -400}, {600, 80}, "Loading...", 40, UiPalette::kHeading);
        go->AddComponent<LoadingPanel>();
        return go;
    });
}

void LobbyScene::Build() {
    const GameData& data = GameData::Get();

    engine::EventSystem::FindOrCreate();

    // Managers. The card manager comes before the save manager, whose load reads it.
    GameObject* managers = GameObject::Create("Managers");
    auto* hub = GameObject::Create("GoogleDataManager", &managers->transform())->AddComponent<GoogleDataManager>();
    hub->UseTables(data);
    auto* cards = GameObject::Create("CardManager", &managers->transform())->AddComponent<CardManager>();
    cards->cardDB = &data.card;
    cards->playerCardType = &data.playerCardType;
    FillCardPictures(*cards, data.card);
    auto* legion = GameObject::Create("LegionManager", &managers->transform())->AddComponent<LegionManager>();
    legion->playerCardType = &data.playerCardType;
    hub->legionManager = legion;
    auto* rewards = GameObject::Create("RewardManager", &managers->transform())->AddComponent<RewardManager>();
    rewards->bossStageData = &data.bossMode;
    rewards->goldSprite = SpriteNamed("Sprite/Gold");
    rewards->gemSprite = SpriteNamed("Sprite/Gem");
    rewards->rubySprite = SpriteNamed("Sprite/Ruby");
    rewards->expSprite = SpriteNamed("Sprite/Exp");
    rewards->heroExpSprite = SpriteNamed("Sprite/HeroExp");
    rewards->steelSprite = SpriteNamed("Sprite/Steel");
    rewards->contactSprite = SpriteNamed("Sprite/Contact");
    rewards->scrollSprite = SpriteNamed("Sprite/Stats");
    rewards->statsSprite = SpriteNamed("Sprite/Stats");
    rewards->dungeonChestSprite = SpriteNamed("Sprite/DungeonChest");
    rewards->masterySprite = SpriteNamed("Sprite/Mastery");
    rewards->mastery2Sprite = SpriteNamed("Sprite/Mastery2");
    rewards->cardSprite = SpriteNamed("Sprite/CardPoint");
    for (int i = 1; i <= 5; ++i) rewards->chestSprite.push_back(SpriteNamed(("Sprite/Chest" + std::to_string(i)).c_str()));
    for (int i = 1; i <= 10; ++i) {
        rewards->lvCardSprite.push_back(SpriteNamed(("Sprite/LvCard" + std::to_string(i)).c_str()));
    }
    for (int i = 0; i < 6; ++i) rewards->gradeSprite.push_back(SpriteNamed(("UI/Grade" + std::to_string(i)).c_str()));
    rewards->rewardSlot = RewardSlotTemplate();
    // The item manager wakes before the save manager, whose load builds the catalogue.
    ItemManager* items = ItemManagerBuilder::Build(&managers->transform(), data);
    auto* save = GameObject::Create("SaveManager", &managers->transform())->AddComponent<SaveManager>();
    save->itemManager = items;
    GameObject::Create("BackBtnManager", &managers->transform())->AddComponent<BackBtnManager>();
    auto* audio = GameObject::Create("AudioManager", &managers->transform())->AddComponent<AudioManager>();
    audio->SetClipsFromClipList();
    GameObject::Create("PopupManager", &managers->transform())->AddComponent<PopupManager>();

    // The lobby canvas, back to front: panels, tabs, currency bar, HUD, level-up panel,
    // tutorial prompts, messages.
    GameObject* canvasObject = GameObject::Create("Canvas");
    canvasObject->AddComponent<engine::RectTransform>();
    canvasObject->AddComponent<engine::Canvas>();
    engine::Transform* canvas = &canvasObject->transform();

    auto* controller = canvasObject->AddComponent<PanelController>();
    engine::Transform* panels = &Fill("Panels", canvas)->transform();
    static constexpr std::array<const char*, 13> kPanelNames{
        "PanelBasic", "PanelTown",  "PanelCastle", "PanelPlay", "PanelShop",    "PanelHero",   "PanelCollection",
        "PanelSetting", "PanelStage", "PanelSkill", "PanelItem", "PanelDungeon", "PanelLvPass"};
    // What the player reads at the top of each panel.
    static constexpr std::array<const char*, 13> kPanelTitles{
        "Home",     "Town",   "Castle", "Battle", "Shop",    "Heroes",    "Collection",
        "Settings", "Stages", "Skills", "Items",  "Dungeon", "Level Pass"};
    for (int i = 0; i < static_cast<int>(kPanelNames.size()); ++i) {
        // The home and battle screens let the battlefield behind them show.
        const engine::Color back = i == PanelController::PanelBasic || i == PanelController::PanelPlay
                                       ? engine::Color(0, 0, 0, 0)
                                       : UiPalette::kPanel;
        const std::string name = kPanelNames[static_cast<size_t>(i)];
        PanelBase* panel = i == PanelController::PanelSetting ? BuildSettings(panels)
                           : i == PanelController::PanelStage ? Panel<StageSelectPanel>(name, panels, back)
                                                              : Panel<PanelBase>(name, panels, back);
        // The home and battle screens are where the back key leads, never what it closes.
        if (i == PanelController::PanelBasic || i == PanelController::PanelPlay) panel->isBackBtn = false;
        // The battle screen has no title: its HUD (castle HP, experience, mana) stands there.
        if (i != PanelController::PanelSetting && i != PanelController::PanelPlay) {
            Label("Title", &panel->transform(), {0, 300}, {600, 80}, kPanelTitles[static_cast<size_t>(i)], 48,
                  UiPalette::kHeading);
        }
        controller->panelBase.emplace_back(panel);
    }
    // TODO(PanelCharCollection): the collection panel (PanelCollection) reports
    // TutorialManager::instance->CheckTutorial("tutorial19") each time it is shown (InitItemSlots),
    // CheckTutorial("tutorial21") when it is hidden, and CheckTutorial("tutorial20") first
    // thing in its paid hero draw (OnClickGetChar).

    // The item panel shows its own bar: Gold and Gem only.
    PanelBase* itemPanel = controller->panelBase[PanelController::PanelItem].get();
    itemPanel->isGemStatus = false;
    itemPanel->isSteelStatus = false;

    engine::Ref<PanelController> ctr(controller);
    // The tab row along the bottom edge.
    engine::RectTransform* tabs = Rect("Tabs", canvas, {0, 0}, {1920, 120});
    UiPalette::PinTo(tabs, {0.5f, 0}, {0, 0});
    struct Tab {
        const char* name;
        const char* caption;
        int panel;
        int lockLv;
        bool hideWhileLocked;
    };
    static constexpr std::array<Tab, 10> kTabs{{{"TabHome", "Home", PanelController::PanelBasic, 0, false},
                                                {"TabShop", "Shop", PanelController::PanelShop, 0, false},
                                                {"TabHero", "Hero", PanelController::PanelHero, 0, false},
                                                {"TabCollection", "Collection", PanelController::PanelCollection, 3, false},
                                                {"TabStage", "Stage", PanelController::PanelStage, 0, false},
                                                {"TabSkill", "Skill", PanelController::PanelSkill, 2, false},
                                                {"TabItem", "Item", PanelController::PanelItem, 0, false},
                                                {"TabDungeon", "Dungeon", PanelController::PanelDungeon, 10, false},
                                                {"TabLvPass", "Pass", PanelController::PanelLvPass, 5, true},
                                                {"TabSetting", "Settings", PanelController::PanelSetting, 0, false}}};
    for (size_t i = 0; i < kTabs.size(); ++i) {
        const Tab& tab = kTabs[i];
        const int num = tab.panel;
        ButtonBase* button = Button(
            tab.name, tabs, {-855.0f + 190.0f * static_cast<float>(i), 0}, {180, 100}, tab.caption,
            [ctr, num] {
                if (ctr) ctr->Click_Panel(num);
            },
            UiPalette::kTab);
        if (tab.lockLv <= 0) continue;
        auto* lock = button->gameObject()->AddComponent<LevelLock>();
        lock->lockLv = tab.lockLv;
        lock->isLockHide = tab.hideWhileLocked;
        lock->btnPanel = button->gameObject();
        // A dark veil over the locked tab, with the level that opens it.
        engine::Image* overlay =
            Picture("Lock", &button->transform(), {0, 0}, {180, 100}, "UI/Lock", false, UiPalette::kLock);
        lock->lockPanel = overlay->gameObject();
        lock->lvText = Label("LockLevel", &overlay->transform(), {0, -30}, {160, 36}, "", 24, UiPalette::kHeading);
        save->lockList.emplace_back(lock);
    }
    // Shortcuts on the home panel that open a panel on its own.
    engine::Transform* home = &controller->panelBase[PanelController::PanelBasic]->transform();
    Button("BtnHero", home, {-300, 0}, {240, 100}, "Heroes", [ctr] {
        if (ctr) ctr->OpenCharactorPanel();
    });
    Button("BtnStage", home, {0, 0}, {240, 100}, "Stages", [ctr] {
        if (ctr) ctr->OpenStagePanel();
    });
    Button("BtnSetting", home, {300, 0}, {240, 100}, "Settings", [ctr] {
        if (ctr) ctr->OpenSettingPanel();
    });
    Button("BtnItem", home, {-300, -150}, {240, 100}, "Items", [ctr] {
        if (ctr) ctr->OpenItemPanel();
    });
    NewRunBuilder::BuildStageSelect(
        dynamic_cast<StageSelectPanel*>(controller->panelBase[PanelController::PanelStage].get()), legion);
    // The pending level cards, between the home's title and its buttons.
    PointMenuBuilder::Build(&managers->transform(), home);
    // The unit-type upgrades, opened from the home panel (their quick panel covers the cards).
    UnitPanelBuilder::Build(&managers->transform(), panels, home, cards);
    // The artifact collection with its paid draw, opened from the home panel.
    ArtifactPanelBuilder::Build(&managers->transform(), panels, home);
    // The owned cards by group, on the skill panel.
    CardListsBuilder::Build(cards, &controller->panelBase[PanelController::PanelSkill]->transform());

    // Currency bar, along the top from the right-hand corner.
    engine::RectTransform* barRect = Rect("StatusBar", canvas, {0, 0}, {1400, 80});
    UiPalette::PinTo(barRect, {1, 1}, {-10, -10});
    auto* bar = barRect->gameObject()->AddComponent<StatusBar>();
    bar->gemText = StatusEntry(bar, &StatusBar::statusGem, "Gem", -560, "Sprite/Ruby");
    bar->diamondText = StatusEntry(bar, &StatusBar::statusDiamond, "Diamond", -280, "Sprite/Gem");
    bar->goldText = StatusEntry(bar, &StatusBar::statusGold, "Gold", 0, "Sprite/Gold");
    bar->stoneText = StatusEntry(bar, &StatusBar::statusStone, "Stone", 280, "Sprite/Steel");
    bar->scrollText = StatusEntry(bar, &StatusBar::statusScroll, "Scroll", 560, "Sprite/Stats");
    bar->weaponText = StatusEntry(bar, &StatusBar::statusWeapon, "Weapon", 560, "Sprite/Contact");
    bar->heroExpText = StatusEntry(bar, &StatusBar::statusHeroExp, "HeroExp", 560, "Sprite/HeroExp");
    controller->statusBar = bar;
    save->statusBar = bar;

    // HUD: the lobby part over the panels, the battle part on the play panel.
    auto* hud = Fill("HUD", canvas)->gameObject()->AddComponent<PlayerInfoUpdater>();
    BuildHud(hud, &hud->transform(), &controller->panelBase[PanelController::PanelPlay]->transform());
    auto* settings = controller->panelBase[PanelController::PanelSetting].get();
    hud->userNameSetting =
        OneLineFit(Label("PlayerName", &settings->transform(), {0, 260}, {600, 60}, "", 32, UiPalette::kDimText));

    // Level-up panel with its reward row.
    engine::Image* levelUp =
        Picture("LevelUpPanel", canvas, {0, 100}, {900, 420}, "UI/LevelUp", false, UiPalette::kWindow);
    Label("Title", &levelUp->transform(), {0, 140}, {800, 90}, "Level Up!", 56, UiPalette::kHeading);
    hud->levelUpRewardPanel = Rect("Rewards", &levelUp->transform(), {0, -40}, {820, 140});
    hud->levelUpRewardPanel->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 16.0f;
    hud->levelUpPanel = levelUp->gameObject();
    levelUp->gameObject()->SetActive(false);
    hud->lvUpSound = engine::AudioClip::Get("LevelUp");

    // Shown while the game saves before quitting.
    engine::Image* ending = Picture("PopupEnding", canvas, {0, 0}, {0, 0}, "UI/Shade", true, UiPalette::kShade);
    UiPalette::Stretch(RectOf(ending));
    auto* endingCanvas = ending->gameObject()->AddComponent<engine::Canvas>();
    endingCanvas->overrideSorting = true;
    endingCanvas->sortingOrder = UiPalette::kPopupSortingOrder;
    Label("Text", &ending->transform(), {0, 0}, {800, 80}, "Saving...", 40);
    ending->gameObject()->SetActive(false);
    save->popupEnding = ending->gameObject();

    // The roster's unit templates, squad roots and pictures.
    RosterBuilder::Build(legion, data.charactorHero);
    // The board, the castle and the squads' parts, with the camera over them.
    const BattlefieldBuilder::Result board = BattlefieldBuilder::Build(legion, &managers->transform(), canvas);

    LobbyStartup::Build(save, hub, legion, canvas);
    // The battle on the board, once the game and stage managers exist.
    BattlefieldBuilder::BuildBattle(board, controller, hud, canvas);
    // The card offers on the home panel, where their buttons are (in a battle on its
    // layout); the card detail popup over everything; the name popup.
    CardSelectBuilder::Build(cards, home, &controller->panelBase[PanelController::PanelPlay]->transform());
    CardPopupBuilder::Build(cards, canvas);
    // The mastery tree, opened from the home panel.
    MasteryPanelBuilder::Build(cards, save, panels, home);
    NamePopupBuilder::Build(hud, canvas);
    // The result panels and the battle layout's exit, over the board and the panels.
    if (auto* game = engine::FindObjectOfType<ZrGameManager>(true)) ResultPanelBuilder::Build(game, controller, canvas);
    // The camera and the drag of squads over the board and the battle layout.
    DragManagerBuilder::Build(board.grid, controller, &managers->transform());
    // The boss and raid controls, the castle's decoration and the damage meter.
    BattleExtrasBuilder::Build(engine::FindObjectOfType<ZrGameManager>(true), controller);
    // The skill buttons along the bottom of the battle layout, with their manager.
    SkillButtonsBuilder::Build(&managers->transform(), controller);
    // The potion buttons at the bottom right of the battle layout, with their manager.
    PotionButtonsBuilder::Build(&managers->transform(), controller);

    // Toasts and banners over everything else on the lobby canvas, tutorial prompts too.
    UIMessageBuilder::Build(canvas);

    // The language popup covers the whole settings panel, controls added to the panel
    // after it included.
    if (auto* panel = dynamic_cast<PanelSettings*>(settings); panel && panel->languagePopup) {
        panel->languagePopup->transform().SetAsLastSibling();
    }
}
