/*
 * Builds the windows that close a stage or a run: the win and lose panels, the run-over popup with
 * its item choice, and the two reward popups. Each starts hidden, and its parts are stored in the
 * fields of the manager that uses them. The buttons call back into those managers through
 * references tested on each click. Build looks up the stage and reward managers in the scene, so
 * they must exist before it runs; the parts meant for an absent one are skipped.
 */
#include "game/scenes/ResultPanelBuilder.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/core/FindObjects.h"
#include "engine/core/GameObject.h"
#include "engine/core/Ref.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/HorizontalLayoutGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/economy/PopupReset.h"
#include "game/economy/RewardManager.h"
#include "game/run/StageManager.h"
#include "game/run/ZrGameManager.h"
#include "game/scenes/LobbyScene.h"
#include "game/scenes/NewRunBuilder.h"
#include "game/scenes/SceneParts.h"
#include "game/shell/ButtonBase.h"
#include "game/shell/PanelBase.h"
#include "game/shell/PanelController.h"
#include "game/shell/UiPalette.h"

using namespace scene_parts;

namespace {

// Gives null when the component sits on a plain transform, so it is meant for UI parts.
engine::RectTransform* RectOf(engine::Component* c) { return dynamic_cast<engine::RectTransform*>(&c->transform()); }

engine::Transform* RewardRow(engine::Transform* root, float y = 200) {
    engine::RectTransform* row = Rect("Rewards", root, {0, y}, {1000, 130});
    row->gameObject()->AddComponent<engine::HorizontalLayoutGroup>()->spacing = 16.0f;
    return row;
}

// The experience bar parts in their places: back (0), fill (1), percentage (2).
void ExpBar(engine::Transform* parent, engine::Vector2 size) {
    // The order of these calls sets the child indexes, so any further part has to come after the
    // three.
    Picture("Back", parent, {0, 0}, size, nullptr, false, UiPalette::kBarBack);
    Bar("Fill", parent, {0, 0}, size, "UI/ExpBar", UiPalette::kExp);
    Label("Percent", parent, {0, 0}, size, "Exp. 0%", 20);
}

// The account bar: its first child's first child holds the bar and the level (child 3).
engine::GameObject* AccountBar(engine::Transform* root) {
    engine::RectTransform* slot = Rect("CastleExp", root, {0, 80}, {900, 60});
    engine::RectTransform* frame = Rect("Frame", slot, {0, 0}, {900, 60});
    engine::RectTransform* bar = Rect("Bar", frame, {60, 0}, {760, 30});
    ExpBar(bar, {760, 30});
    // Has to follow ExpBar, which takes children 0 to 2. Its right edge is at -470 + 80 = -390, 10
    // left of the bar's edge at -380.
    Label("Level", bar, {-470, 0}, {160, 40}, "", 30, UiPalette::kHeading);
    slot->gameObject()->SetActive(false);
    return slot->gameObject();
}

// Five hero slots: the bar holder (0), the portrait (1), the name (2) and the level (3).
engine::GameObject* HeroBars(engine::Transform* root, float y) {
    engine::RectTransform* row = Rect("HeroExp", root, {0, y}, {1050, 200});
    for (int k = 0; k < ResultPanelBuilder::kHeroSlots; ++k) {
        // Slots are 210 apart and 190 wide, from -420 for slot 0 to 420 for slot 4. The start
        // value centres five slots, so another count needs another start.
        engine::RectTransform* slot = Rect("Slot" + std::to_string(k), row, {-420.0f + 210.0f * k, 0}, {190, 200});
        // The holder is made before the portrait, name and level because they are found by child
        // index.
        engine::RectTransform* bar = Rect("Bar", slot, {0, -85}, {170, 22});
        ExpBar(bar, {170, 22});
        Picture("Portrait", slot, {0, 30}, {110, 110}, nullptr, false, UiPalette::kPortraitFrame);
        OneLineFit(Label("Name", slot, {0, -45}, {180, 30}, "", 22));
        Label("Level", slot, {0, 95}, {180, 30}, "", 22, UiPalette::kHeading);
        // Slots and row are hidden separately: a slot is seen only when both it and the row are
        // switched on.
        slot->gameObject()->SetActive(false);
    }
    row->gameObject()->SetActive(false);
    return row->gameObject();
}

// A popup over the whole lobby: a shade that takes the pointer and a window; hidden.
engine::Transform* Popup(const std::string& name, engine::Transform* canvas, engine::Vector2 window,
                         const std::string& title) {
    engine::Image* shade = Picture(name, canvas, {0, 0}, {0, 0}, "UI/Shade", true, UiPalette::kShade);
    // The shade is made with no size and takes the canvas's size here, so it covers the lobby
    // around the window too.
    UiPalette::Stretch(RectOf(shade));
    auto* overlay = shade->gameObject()->AddComponent<engine::Canvas>();
    overlay->overrideSorting = true;
    overlay->sortingOrder = UiPalette::kPopupSortingOrder;
    engine::Transform* root = &shade->transform();
    // Made before the title and whatever the callers add, so that it is drawn behind them.
    Picture("Window", root, {0, 0}, window, "UI/Window", true, UiPalette::kWindow);
    // The title hangs from the window's top edge: a height of 760 puts its centre at 310 and its
    // top at 350, 30 below the edge at 380.
    Label("Title", root, {0, window.y / 2 - 70}, {window.x - 100, 80}, title, 48, UiPalette::kHeading);
    // The callers receive the root already inactive and add their components and children to it in
    // that state.
    shade->gameObject()->SetActive(false);
    return root;
}

// A result panel: a popup with its countdown in the window's corner.
PanelBase* ResultPanel(const std::string& name, engine::Transform* canvas, const std::string& title,
                       engine::Ref<engine::Text>& countdown) {
    engine::Transform* root = Popup(name, canvas, {1100, 760}, title);
    // Written through the reference parameter, so the caller's own field, such as countTextWin,
    // receives the label.
    countdown = Label("Count", root, {480, 310}, {100, 80}, "", 44, UiPalette::kText);
    auto* panel = root->gameObject()->AddComponent<PanelBase>();
    panel->isOpenSound = false;
    return panel;
}

// The run-over popup: the lives going out, the lose description, the reset reward, the
// close control, and the keep-item selection of the new run.
void BuildRunOver(ZrGameManager* game, engine::Transform* canvas) {
    engine::Transform* root = Popup("PopupReset", canvas, {1100, 700}, "The run is over");
    auto* popup = root->gameObject()->AddComponent<PopupReset>();
    engine::Ref<PopupReset> self(popup);
    engine::RectTransform* lives = Rect("Lives", root, {0, 120}, {900, 70});
    for (int i = 0; i < LobbyScene::kLifeIcons; ++i) {
        // Icon i is centred at -405 + 90 * i, so icon 1 is at -315. The icons are 64 wide, which
        // leaves 26 between them.
        engine::Image* life = Picture("Life" + std::to_string(i), lives, {-405.0f + 90.0f * i, 0}, {64, 64}, "UI/Life");
        life->gameObject()->SetActive(false);
        // The list follows creation order, so an index in it is also the number in the icon's
        // name.
        popup->playerHpList.emplace_back(life->gameObject());
    }
    lives->gameObject()->SetActive(false);
    popup->playerHPSlotLose = lives->gameObject();
    // Takes the same place as the row of lives. Both start hidden, and showing them together would
    // draw one over the other.
    engine::Text* desc = Label("LoseDesc", root, {0, 120}, {900, 120}, "Your castle has fallen for the last time.", 34);
    desc->gameObject()->SetActive(false);
    popup->loseDescPanel = desc->gameObject();
    engine::RectTransform* rewardPanel = Rect("RewardPanel", root, {0, -60}, {1000, 170});
    Label("Caption", rewardPanel, {0, 65}, {600, 40}, "Reward", 28, UiPalette::kDimText);
    popup->loseRewardPanel = RewardRow(rewardPanel, -20)->gameObject();
    popup->rewardPanel = rewardPanel->gameObject();
    popup->closeBtn = Button("BtnClose", root, {0, -270}, {300, 90}, "OK", [self] {
                          if (self) self->Close();
                      })->gameObject();
    popup->adButton = Button("BtnAd", root, {300, -270}, {260, 90}, "x2", nullptr)->gameObject();
    popup->adButton->SetActive(false);
    // The keep-item choice of the new run, a popup of its own over this one: the after-load
    // and chapter-clear entries show it while this popup stays hidden.
    NewRunBuilder::BuildItemSelect(popup, Popup("PopupItemSelect", canvas, {1400, 800}, "Keep items"));
    game->resetPanel = popup;
    // The stage manager shares the popup that the game manager got. The search includes inactive
    // objects, and without a stage manager only the game manager has it.
    if (StageManager* stages = engine::FindObjectOfType<StageManager>(true)) stages->popupReset = popup;
}

// The reward popup of heroes and skills, and the offline reward popup.
void BuildRewardPopups(RewardManager* rewards, engine::Transform* canvas) {
    engine::Ref<RewardManager> manager(rewards);
    engine::Transform* popup = Popup("PopupReward", canvas, {1100, 520}, "Rewards");
    // Sits lower than the default 200 because this window is only 520 high: at 200 the row would
    // reach 265, past the window's top edge at 260 and across the title. At 20 it spans -45 to 85.
    rewards->popupRewardTrans = RewardRow(popup, 20);
    engine::Ref<engine::GameObject> shown(popup->gameObject());
    // The manager closes its side first, then the window is hidden. The two references are tested
    // apart, so the window still goes away when the manager is gone.
    Button("BtnClose", popup, {0, -170}, {300, 90}, "OK", [manager, shown] {
        if (manager) manager->CloseRewardPanel();
        if (shown) shown->SetActive(false);
    });
    rewards->popupReward = popup->gameObject();

    engine::Transform* offline = Popup("PopupOffLineReward", canvas, {1100, 520}, "While you were away");
    rewards->offLineReward = RewardRow(offline, 20);
    // Unlike the button above, this one does not hide its window itself; it only calls the
    // manager.
    Button("BtnClose", offline, {0, -170}, {300, 90}, "OK", [manager] {
        if (manager) manager->OnCloseOffReward();
    });
    rewards->popupOffLineReward = offline->gameObject();
}

}  // namespace

void ResultPanelBuilder::Build(ZrGameManager* game, PanelController* panels, engine::Transform* canvas) {
    engine::Ref<ZrGameManager> manager(game);

    // The win panel: the stage's reward, the account and hero bars filling, the close and
    // next-stage controls.
    PanelBase* win = ResultPanel("PanelPlayerWin", canvas, "Victory!", game->countTextWin);
    // The parts stack without overlap in the 760-high window: rewards from 135 to 265, the account
    // bar from 50 to 110, the hero bars from -200 to 0 and the buttons from -345 to -255. Making
    // one taller means moving its neighbours.
    engine::Transform* winRoot = &win->transform();
    game->winReward = RewardRow(winRoot);
    game->castleExpSlotWin = AccountBar(winRoot);
    game->heroExpSlotWin = HeroBars(winRoot, -100);
    Button("BtnClose", winRoot, {-180, -300}, {300, 90}, "OK", [manager] {
        // The argument tells the two results apart: true from the win panel, false from the lose
        // panel.
        if (manager) manager->CloseStagePopup(true);
    });
    Button("BtnNext", winRoot, {180, -300}, {300, 90}, "Next stage", [manager] {
        if (manager) manager->CloseStagePopupAndStartCurrentStage();
    });
    game->panelPlayerWin = win->gameObject();

    // The lose panel: the loss reward, the lives going out, the hero bars, the close control.
    PanelBase* lose = ResultPanel("PanelPlayerLose", canvas, "Defeat", game->countTextLose);
    engine::Transform* loseRoot = &lose->transform();
    game->loseReward = RewardRow(loseRoot);
    // Fills the place that the account bar has on the win panel; the lose panel has no account
    // bar.
    engine::RectTransform* lives = Rect("Lives", loseRoot, {0, 80}, {900, 70});
    for (int i = 0; i < LobbyScene::kLifeIcons; ++i) {
        engine::Image* life =
            Picture("Life" + std::to_string(i), lives, {-405.0f + 90.0f * i, 0}, {64, 64}, "UI/Life");
        life->gameObject()->SetActive(false);
        // Icons are appended, so a second Build with the same game manager would leave both sets
        // in the list.
        game->playerHpList.emplace_back(life->gameObject());
    }
    lives->gameObject()->SetActive(false);
    game->playerHPSlotLose = lives->gameObject();
    game->heroExpSlotLose = HeroBars(loseRoot, -100);
    Button(
        "BtnClose", loseRoot, {0, -300}, {300, 90}, "OK",
        [manager] {
            if (manager) manager->CloseStagePopup(false);
        },
        UiPalette::kCloseButton);
    game->panelPlayerLose = lose->gameObject();

    game->winSound = engine::AudioClip::Get("PlayerWon");
    game->loseSound = engine::AudioClip::Get("PlayerLost");

    BuildRunOver(game, canvas);
    // Inactive managers are found as well. Without a reward manager neither reward popup is made.
    if (auto* rewards = engine::FindObjectOfType<RewardManager>(true)) BuildRewardPopups(rewards, canvas);

    // The battle layout's exit: the battle is left as a loss.
    if (panels) {
        // The play panel must already be registered with the controller here, since its entry is
        // used directly.
        engine::Transform* field = &panels->panelBase[PanelController::PanelPlay]->transform();
        ButtonBase* exit = Button(
            "BtnExit", field, {0, 0}, {200, 80}, "Exit",
            [manager] {
                if (manager) manager->ExitMode();
            },
            UiPalette::kWarnButton);
        // Replaces the position given above: the button is tied to the panel's lower right corner,
        // 120 to the left and 200 up, whatever the panel's size.
        UiPalette::PinTo(RectOf(exit), {1, 0}, {-120, 200});
    }
}
