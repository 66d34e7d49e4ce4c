// The title and lobby screens as the window draws them: every shown button is hit exactly
// where it is drawn and nowhere else, no two shown buttons share a spot, a popup covers
// what lies behind it, and every label stands out from what it is drawn on and keeps its
// whole text inside its rectangle in the window's font. Checked at the reference
// 1920 x 1080 and at the default window's 1280 x 720.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/io/Application.h"
#include "engine/io/SettingsFile.h"
#include "engine/render/RichText.h"
#include "engine/render/Screen.h"
#include "engine/render/TextLayout.h"
#include "engine/render/UIDrawList.h"
#include "engine/render/window/FontBook.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/Selectable.h"
#include "game/cards/CardManager.h"
#include "game/foundation/SaveManager.h"
#include "game/shell/PlayerInfoUpdater.h"
#include "game/shell/PointMenu.h"
#include "game/shell/UIMessage.h"
#include "tests/game/scenes/LobbyFixture.h"
#include "tests/game/scenes/TitleSceneFixture.h"

namespace {

using engine::GameObject;
using engine::Rect;
using engine::UIDrawItem;
using engine::Vector2;

struct ScreenSize {
    int width;
    int height;
};
constexpr ScreenSize kScreens[] = {{1920, 1080}, {1280, 720}};

// Sets the screen for one block of checks and puts the reference size back after it.
class OnScreen {
public:
    explicit OnScreen(ScreenSize s) {
        engine::Screen::width = s.width;
        engine::Screen::height = s.height;
    }
    ~OnScreen() {
        engine::Screen::width = 1920;
        engine::Screen::height = 1080;
    }
    OnScreen(const OnScreen&) = delete;
    OnScreen& operator=(const OnScreen&) = delete;
};

std::string Describe(ScreenSize s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }

GameObject* TopHit(const Vector2& p) {
    auto hits = engine::EventSystem::current()->RaycastAll(p);
    return hits.empty() ? nullptr : hits.front().gameObject.get();
}

const UIDrawItem* ItemOf(const std::vector<UIDrawItem>& items, const GameObject* go) {
    for (const UIDrawItem& item : items) {
        if (item.gameObject.get() == go) return &item;
    }
    return nullptr;
}

std::string PathOf(const GameObject* go) {
    std::string path = go->name;
    for (const engine::Transform* t = go->transform().parent(); t; t = t->parent()) {
        path = t->gameObject()->name + "/" + path;
    }
    return path;
}

// The button at `path` is drawn on its layout rectangle, a tap at its centre reaches it
// and a tap a pixel outside any side of it does not.
void ExpectHitWhereDrawn(GameObject* go, const std::string& path) {
    ASSERT_NE(go, nullptr) << path << " is not shown";
    const auto items = engine::UIDrawList::Build();
    const UIDrawItem* item = ItemOf(items, go);
    ASSERT_NE(item, nullptr) << path << " is not drawn";
    ASSERT_TRUE(item->visible && item->hittable) << path;
    const Rect layout = engine::RectTransform::ScreenRectOf(go).value();
    EXPECT_NEAR(item->rect.x, layout.x, 1e-3f) << path;
    EXPECT_NEAR(item->rect.y, layout.y, 1e-3f) << path;
    EXPECT_NEAR(item->rect.width, layout.width, 1e-3f) << path;
    EXPECT_NEAR(item->rect.height, layout.height, 1e-3f) << path;
    EXPECT_GE(item->rect.width, 60.0f) << path << " is too small to tap";
    EXPECT_GE(item->rect.height, 40.0f) << path << " is too small to tap";

    const Rect r = item->rect;
    EXPECT_EQ(TopHit(r.center()), go) << path << ": its centre reaches something else";
    // Seen as well as hit: nothing but its own parts is drawn over its centre.
    for (const UIDrawItem* over = item + 1; over != items.data() + items.size(); ++over) {
        if (!over->visible || !over->Covers(r.center())) continue;
        EXPECT_TRUE(over->gameObject->transform().IsChildOf(&go->transform()))
            << path << " is drawn under " << PathOf(over->gameObject.get());
    }
    const Vector2 outside[] = {{r.xMin() - 1.0f, r.center().y},
                               {r.xMax() + 1.0f, r.center().y},
                               {r.center().x, r.yMin() - 1.0f},
                               {r.center().x, r.yMax() + 1.0f}};
    for (const Vector2& p : outside) EXPECT_NE(TopHit(p), go) << path << " reaches out to " << p.x << "," << p.y;
}

void ExpectHitWhereDrawn(const std::string& path) { ExpectHitWhereDrawn(GameObject::Find(path), path); }

// What a tap at the centre of `path` reaches (null when it is not drawn).
GameObject* TapTargetAtCentreOf(const std::string& path) {
    GameObject* go = GameObject::Find(path);
    auto centre = go ? engine::RectTransform::ScreenCenterOf(go) : std::nullopt;
    return centre ? TopHit(*centre) : nullptr;
}

// No two buttons that a player can see and tap share any spot (buttons that a panel on
// top covers are not there to tap).
void ExpectNoOverlappingButtons() {
    std::vector<const UIDrawItem*> buttons;
    const auto items = engine::UIDrawList::Build();
    for (const UIDrawItem& item : items) {
        if (item.visible && item.hittable && item.gameObject->GetComponent<engine::Selectable>() &&
            TopHit(item.rect.center()) == item.gameObject.get()) {
            buttons.push_back(&item);
        }
    }
    ASSERT_GE(buttons.size(), 2u);
    for (size_t i = 0; i < buttons.size(); ++i) {
        for (size_t j = i + 1; j < buttons.size(); ++j) {
            EXPECT_FALSE(buttons[i]->rect.Overlaps(buttons[j]->rect))
                << PathOf(buttons[i]->gameObject.get()) << " overlaps " << PathOf(buttons[j]->gameObject.get());
        }
    }
}

float Luminance(const engine::Color& c) { return 0.2126f * c.r + 0.7152f * c.g + 0.0722f * c.b; }

// Every shown label differs in brightness from the pictures under its centre, blended
// over the window's dark background as the window draws them.
void ExpectReadableLabels() {
    const engine::Color window(0.11f, 0.12f, 0.15f, 1.0f);
    const auto items = engine::UIDrawList::Build();
    int labels = 0;
    for (size_t i = 0; i < items.size(); ++i) {
        const UIDrawItem& text = items[i];
        if (text.kind != UIDrawItem::Kind::Text || !text.visible || text.text.empty()) continue;
        engine::Color under = window;
        for (size_t j = 0; j < i; ++j) {
            const UIDrawItem& below = items[j];
            if (below.kind == UIDrawItem::Kind::Text || !below.visible || !below.Covers(text.rect.center())) continue;
            const float a = below.color.a;
            under = engine::Color(under.r * (1 - a) + below.color.r * a, under.g * (1 - a) + below.color.g * a,
                                  under.b * (1 - a) + below.color.b * a, 1.0f);
        }
        ++labels;
        EXPECT_GT(std::fabs(Luminance(text.color) - Luminance(under)), 0.3f)
            << PathOf(text.gameObject.get()) << " (\"" << text.text << "\") hardly stands out from what is under it";
    }
    EXPECT_GT(labels, 0);
}

// The window's font, as the shipped settings name it.
engine::FontBook& WindowFont() {
    static const engine::SettingsFile settings =
        engine::SettingsFile::Load(engine::Application::dataPath() / "settings.default.json", {});
    static engine::FontBook book(settings.GetString("fontPath", "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf"));
    return book;
}

// Every shown label draws its whole text inside its rectangle in the window's font: no
// line runs past a side and none is left out.
void ExpectTextInsideLabels() {
    engine::FontBook& font = WindowFont();
    ASSERT_TRUE(font.ok()) << "the window's font cannot be read";
    const auto measure = [&font](const engine::TextRun& run, std::string_view piece, float pixels) {
        return font.Measure(run, piece, pixels);
    };
    int labels = 0;
    for (const UIDrawItem& item : engine::UIDrawList::Build()) {
        if (item.kind != UIDrawItem::Kind::Text || !item.visible || item.text.empty()) continue;
        ++labels;
        const engine::TextLayout::Label label = engine::TextLayout::LayoutLabel(item, measure);
        if (label.clipped) continue;  // a field scrolled to its caret is cut to its rectangle
        float right = 0.0f;
        float bottom = 0.0f;
        float left = item.rect.width;
        float top = item.rect.height;
        std::string drawn;
        for (const auto& p : label.placed) {
            left = std::min(left, p.offset.x);
            top = std::min(top, p.offset.y);
            right = std::max(right, p.offset.x + p.size.x);
            bottom = std::max(bottom, p.offset.y + p.size.y);
            drawn += p.run.text;
        }
        EXPECT_TRUE(label.fits && left >= -0.5f && top >= -0.5f && right <= item.rect.width + 0.5f &&
                    bottom <= item.rect.height + 0.5f)
            << PathOf(item.gameObject.get()) << " (\"" << item.text << "\") draws "
            << right - left << " x " << bottom - top << " px at " << label.fontPixels << " px in a "
            << item.rect.width << " x " << item.rect.height << " label";
    }
    EXPECT_GT(labels, 0);
}

}  // namespace

TEST_F(TitleScene, TheLoginButtonsAreTappedWhereTheyAreDrawnAndTheLabelsStandOut) {
    OpenTitle();
    world.RunFor(1.2f);  // the curtains are open and the buttons shown
    for (ScreenSize s : kScreens) {
        SCOPED_TRACE(Describe(s));
        OnScreen screen(s);
        world.Step();
        ExpectHitWhereDrawn(kGuestButton);
        ExpectHitWhereDrawn(kGoogleButton);
        ExpectNoOverlappingButtons();
        ExpectReadableLabels();
        ExpectTextInsideLabels();
    }
}

TEST_F(LobbyTest, LobbyButtonsAreTappedWhereTheyAreDrawnAndNeverOverlap) {
    // The longest name the name popup and the settings field let through, in wide letters.
    ASSERT_NE(PlayerInfoUpdater::instance.get(), nullptr);
    PlayerInfoUpdater::instance->UpdateName(std::string(16, 'W'));
    // Every chest offer pending: the home's row of chest buttons shows whole.
    for (auto& chest : SaveManager::instance->equippedInfo.chestReward) chest.rewardCount = 1;
    PointMenu::instance->InitMenu();
    // A new save's pending level card opens its offer by itself once the lobby is loaded;
    // the back key puts it off.
    WaitForLoadedLobby();
    ASSERT_TRUE(CardManager::instance->IsSelectPanelShown());
    PressBack();
    for (ScreenSize s : kScreens) {
        SCOPED_TRACE(Describe(s));
        OnScreen screen(s);
        Click("Canvas/Tabs/TabHome");
        world.RunFor(0.5f);
        for (const char* path : {"Canvas/Tabs/TabHome", "Canvas/Tabs/TabShop", "Canvas/Tabs/TabSetting",
                                 "Canvas/Panels/PanelBasic/BtnHero", "Canvas/Panels/PanelBasic/BtnStage",
                                 "Canvas/Panels/PanelBasic/BtnUnit", "Canvas/Panels/PanelBasic/BtnQuickUpgrade",
                                 "Canvas/Panels/PanelBasic/LvCard3", "Canvas/Panels/PanelBasic/Chest1",
                                 "Canvas/Panels/PanelBasic/Chest5"}) {
            ExpectHitWhereDrawn(path);
        }
        ExpectNoOverlappingButtons();
        ExpectReadableLabels();
        ExpectTextInsideLabels();

        // The offer over home: its faces stand side by side, each tapped where it is drawn,
        // their texts inside their labels; the home shortcuts under it are not reached, the
        // play button and the tabs stay free.
        Click("Canvas/Panels/PanelBasic/LvCard3");
        world.Step();  // the layout places the new faces
        ASSERT_TRUE(CardManager::instance->IsSelectPanelShown());
        engine::Transform* holder = CardManager::instance->cardHolder.get();
        ASSERT_GE(holder->childCount(), 2);
        for (int i = 0; i < holder->childCount(); ++i) {
            ExpectHitWhereDrawn(holder->GetChild(i)->gameObject(), "card face " + std::to_string(i));
        }
        for (const char* behind : {"Canvas/Panels/PanelBasic/BtnHero", "Canvas/Panels/PanelBasic/BtnStage"}) {
            GameObject* reached = TapTargetAtCentreOf(behind);
            ASSERT_NE(reached, nullptr) << behind;
            EXPECT_EQ(PathOf(reached).rfind("Canvas/Panels/PanelBasic/CardSelect", 0), 0u) << PathOf(reached);
        }
        for (const char* path : {"Canvas/Panels/PanelBasic/BtnPlay", "Canvas/Panels/PanelBasic/BtnUnit",
                                 "Canvas/Panels/PanelBasic/Chest1", "Canvas/Tabs/TabSetting"}) {
            ExpectHitWhereDrawn(path);
        }
        ExpectNoOverlappingButtons();
        ExpectReadableLabels();
        ExpectTextInsideLabels();
        PressBack();
        ASSERT_FALSE(CardManager::instance->IsSelectPanelShown());

        // The quick upgrades cover home's buttons and pending cards while they are open.
        Click("Canvas/Panels/PanelBasic/BtnQuickUpgrade");
        for (const char* path : {"Canvas/Panels/PanelBasic/SimplePanel/BtnClose",
                                 "Canvas/Panels/PanelBasic/SimplePanel/SWORD",
                                 "Canvas/Panels/PanelBasic/SimplePanel/MAGE"}) {
            ExpectHitWhereDrawn(path);
        }
        for (const char* behind : {"Canvas/Panels/PanelBasic/BtnHero", "Canvas/Panels/PanelBasic/LvCard3"}) {
            GameObject* reached = TapTargetAtCentreOf(behind);
            ASSERT_NE(reached, nullptr) << behind;
            EXPECT_EQ(PathOf(reached).rfind("Canvas/Panels/PanelBasic/SimplePanel", 0), 0u) << PathOf(reached);
        }
        ExpectNoOverlappingButtons();
        ExpectReadableLabels();
        ExpectTextInsideLabels();
        Click("Canvas/Panels/PanelBasic/SimplePanel/BtnClose");

        // The settings panel, once it has slid in.
        Click("Canvas/Tabs/TabSetting");
        world.RunFor(0.5f);
        for (const char* path : {"Canvas/Panels/PanelSetting/BtnLanguage", "Canvas/Panels/PanelSetting/BtnExit",
                                 "Canvas/Panels/PanelSetting/BtnLogout", "Canvas/Panels/PanelSetting/NameField"}) {
            ExpectHitWhereDrawn(path);
        }
        ExpectNoOverlappingButtons();
        ExpectReadableLabels();
        ExpectTextInsideLabels();

        // The language popup covers the whole lobby, tab row and all.
        Click("Canvas/Panels/PanelSetting/BtnLanguage");
        ExpectHitWhereDrawn("Canvas/Panels/PanelSetting/LanguagePopup/BtnClose");
        for (const char* behind : {"Canvas/Tabs/TabHome", "Canvas/Panels/PanelSetting/BtnExit"}) {
            GameObject* reached = TapTargetAtCentreOf(behind);
            ASSERT_NE(reached, nullptr) << behind;
            EXPECT_EQ(PathOf(reached).rfind("Canvas/Panels/PanelSetting/LanguagePopup/", 0), 0u)
                << "a tap on " << behind << " under the popup reaches " << PathOf(reached);
        }
        ExpectReadableLabels();
        ExpectTextInsideLabels();
        Click("Canvas/Panels/PanelSetting/LanguagePopup/BtnClose");
        PressBack();

        // The unit panel, opened over home, hides home's buttons.
        Click("Canvas/Tabs/TabHome");
        Click("Canvas/Panels/PanelBasic/BtnUnit");
        ExpectHitWhereDrawn("Canvas/Panels/PanelUnit/BtnClose");
        ExpectHitWhereDrawn("Canvas/Panels/PanelUnit/Slots/SWORD");
        ExpectHitWhereDrawn("Canvas/Panels/PanelUnit/Slots/MINER");
        for (const char* path : {"Canvas/Panels/PanelUnit/Slots/SWORD/BtnMax", "Canvas/Panels/PanelUnit/Slots/MINER/BtnMax",
                                 "Canvas/Panels/PanelUnit/BtnResetStats", "Canvas/Panels/PanelUnit/BtnHeroStatsCard",
                                 "Canvas/Panels/PanelUnit/BtnWeaponCard", "Canvas/Panels/PanelUnit/BtnUnitUpgradeCard"}) {
            ExpectHitWhereDrawn(path);
        }
        GameObject* reached = TapTargetAtCentreOf("Canvas/Panels/PanelBasic/BtnHero");
        ASSERT_NE(reached, nullptr);
        EXPECT_EQ(PathOf(reached).rfind("Canvas/Panels/PanelUnit", 0), 0u) << PathOf(reached);
        ExpectNoOverlappingButtons();
        ExpectReadableLabels();
        ExpectTextInsideLabels();
        Click("Canvas/Panels/PanelUnit/BtnClose");
    }
}

// A level-up grants its rewards as toasts while its panel shows them as icons: the toasts
// stand apart below the panel's title and its row of rewards.
TEST_F(LobbyTest, ALevelUpsToastsStandClearOfItsTitleAndRewards) {
    Click("Canvas/Tabs/TabHome");
    PlayerInfoUpdater::instance->TestLevelUp(0);
    UIMessage::DisplayMessage("one more", nullptr, true);
    world.RunFor(2.5f);  // every reward icon revealed
    for (ScreenSize s : kScreens) {
        SCOPED_TRACE(Describe(s));
        OnScreen screen(s);
        world.Step();
        std::vector<Rect> covered;
        covered.push_back(engine::RectTransform::ScreenRectOf(Object("Canvas/LevelUpPanel/Title")).value());
        engine::Transform* rewards = &Object("Canvas/LevelUpPanel/Rewards")->transform();
        ASSERT_GE(rewards->childCount(), 2);
        for (int i = 0; i < rewards->childCount(); ++i) {
            ASSERT_TRUE(rewards->GetChild(i)->gameObject()->activeInHierarchy()) << "reward icon " << i;
            covered.push_back(engine::RectTransform::ScreenRectOf(rewards->GetChild(i)->gameObject()).value());
        }
        std::vector<Rect> toasts;
        for (const auto& slot : UIMessage::instance->msgList) {
            if (slot.rootObj->activeInHierarchy()) toasts.push_back(engine::RectTransform::ScreenRectOf(slot.rootObj.get()).value());
        }
        ASSERT_EQ(3u, toasts.size()) << "the level-up's two gains and one more";
        for (size_t i = 0; i < toasts.size(); ++i) {
            for (const Rect& r : covered) EXPECT_FALSE(toasts[i].Overlaps(r)) << "toast " << i << " covers the level-up";
            for (size_t j = i + 1; j < toasts.size(); ++j) EXPECT_FALSE(toasts[i].Overlaps(toasts[j])) << i << " and " << j;
        }
    }
}
