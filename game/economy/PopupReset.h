#pragma once

#include <string>
#include <vector>

#include "engine/co/Co.h"
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/OrderedMap.h"
#include "engine/core/Ref.h"
#include "engine/core/Template.h"

namespace engine {
class Text;
}

// The run-over popup. When a lost battle takes the run's last life it plays the lose
// sequence (the lives going out, the lose description, the reset reward shown and
// granted) and then starts the new run. The chapter-clear popup and the after-load step
// enter at the new-run step. A new run keeps up to maxSelectItem owned items; with more
// owned, the keep-item popup lets the player choose them.
class PopupReset : public engine::Behaviour {
public:
    // Set by the scene builder.
    engine::Ref<engine::GameObject> playerHPSlotLose;           // the lives row of the first steps
    std::vector<engine::Ref<engine::GameObject>> playerHpList;  // the life icons, each with an image
    engine::Ref<engine::GameObject> loseDescPanel;
    engine::Ref<engine::GameObject> loseRewardPanel;  // receives the reward icons
    engine::Ref<engine::GameObject> rewardPanel;
    engine::Ref<engine::GameObject> closeBtn;
    // TODO(PanelHeroInfo): panelHero, the in-run hero info panel, closed on open.
    // TODO(PanelMeter): panelMeter, the damage meter panel, closed on open.
    engine::Ref<engine::GameObject> adButton;               // kept hidden by this popup
    engine::Ref<engine::GameObject> popupItemSelect;        // the keep-item popup
    engine::Ref<engine::GameObject> popupItemRoot;          // slots of the owned items not chosen
    engine::Ref<engine::GameObject> popupItemRootSelected;  // slots of the chosen items
    // One item slot; its children in order: the frame (the picture inside it), the name,
    // the level, a marker; a button on the slot.
    engine::Template popupItemSlot;
    // The slots under popupItemRoot by item key, in catalogue order.
    engine::OrderedMap<std::string, engine::Ref<engine::GameObject>> itemDic;
    std::vector<std::string> selectedItemList;  // the chosen keys, in the order chosen
    engine::Ref<engine::Text> textMain;         // the keep-item popup's header
    int maxSelectItem = 3;                      // items a new run may keep
    engine::Ref<engine::Text> selectText;       // chosen / allowed
    std::string _stringKey;                     // the key last chosen or un-chosen
    engine::Ref<engine::GameObject> equipBtn;   // the keep-item popup's confirm button
    // TODO(PopupItem): popupItem, the read-only item popup, hidden on open.
    int curSteel = 0;  // the chapter-clear Steel an ad can double; set by the chapter-clear popup

    // Hides what belongs to later steps, shows the popup and starts the lose sequence.
    void Open();
    // The lose sequence: about nine seconds of game time, then the new run.
    engine::Co CorLosePanel();
    // The keep-item decision and the new-run reset.
    void ResetAndStartNew();
    // Prepares the keep-item popup: header, nothing chosen, both lists.
    void InitItemSlots();
    // Rebuilds the slots of the owned items not chosen.
    void UpdateItemSlot();
    // Fills one slot of the unchosen list; a tap chooses the item.
    void UpdateItemSlot(engine::GameObject* slot, const std::string& key);
    // Rebuilds the chosen list, the counter and the confirm button.
    void UpdateSelectItem();
    // Fills one slot of the chosen list; a tap un-chooses the item.
    void UpdateSelectedItemSlot(engine::GameObject* slot, const std::string& key);
    // Chooses an item; with the allowance reached it only shows the item.
    void SelectItem(const std::string& key);
    void UnselectItem(const std::string& key);
    // The confirm: the new run keeping `keys`, the background redrawn, the popup hidden.
    void ResetBtn(std::vector<std::string> keys);
    // The chapter-clear Steel a second time through an ad; closes at once.
    void GetTwoReward();
    // Hides the popup.
    void Close();

private:
    // Shows the first 3 + PlayerHPAdd life icons, the first `lit` of them lit, the rest dimmed.
    void ShowLives(int lit);
    // maxSelectItem = trunc(WeaponAdd2) + 3, never below 0.
    void ComputeAllowance();
    bool shortLivesLogged_ = false;
    bool missingSlotLogged_ = false;
};
