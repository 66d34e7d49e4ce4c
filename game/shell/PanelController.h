#pragma once

#include <vector>

#include "engine/core/Ref.h"
#include "game/shell/ButtonBase.h"
#include "game/shell/CtrBase.h"
#include "game/shell/PanelBase.h"
#include "game/shell/StatusBar.h"

// The lobby's controller: switches between the main panels in answer to the lobby's
// buttons and the game manager, and keeps the currency status bar in step.
class PanelController : public CtrBase {
public:
    // The main panels, indexed by PanelEnum.
    enum PanelEnum : int {
        PanelBasic = 0,
        PanelTown = 1,
        PanelCastle = 2,
        PanelPlay = 3,
        PanelShop = 4,
        PanelHero = 5,
        PanelCollection = 6,
        PanelSetting = 7,
        PanelStage = 8,
        PanelSkill = 9,
        PanelItem = 10,
        PanelDungeon = 11,
        PanelLvPass = 12,
    };

    engine::Ref<StatusBar> statusBar;
    std::vector<engine::Ref<PanelBase>> panelBase;
    int panelNum = 0;
    std::vector<engine::Ref<ButtonBase>> listBtnNetwork;  // kept for the online buttons; nothing uses it
    bool isLobby = false;  // the chapter select's bar: Diamond and Stone instead of Gem and Gold

    void SetHome();
    void SetGame();
    // A tab: closes the current panel and opens panel `num` (nothing when it is current).
    void Click_Panel(int num);

    void OpenCharactorPanel() { OpenOnly(PanelHero); }
    void OpenInventoryPanel() { OpenOnly(PanelCollection); }
    void OpenShopPanel() { OpenOnly(PanelShop); }
    void OpenStagePanel() { OpenOnly(PanelStage); }
    void OpenSettingPanel() { OpenOnly(PanelSetting); }
    void OpenSkillPanel() { OpenOnly(PanelSkill); }
    void OpenItemPanel() { OpenOnly(PanelItem); }
    void OpenDungeonPanel() { OpenOnly(PanelDungeon); }
    void OpenLvPassPanel() { OpenOnly(PanelLvPass); }

    void HidePanel();
    // Hides every main panel without closing it.
    void HideAllPanel();
    void UpdateBtnNetworl() {}

    // Restores the default bar; the flags do not change it.
    void SetStatus(bool isGem, bool isDiamond, bool isGold, bool isStone, bool isScroll, bool isWeapon,
                   bool isHeroExp);
    // Shows exactly the chosen Gem, Diamond, Gold and Stone entries and hides the rest.
    void SetStatusPanel(bool isGem, bool isDiamond, bool isGold, bool isStone, bool isScroll, bool isWeapon,
                        bool isHeroExp);

protected:
    void Start() override { SetHome(); }

private:
    PanelBase* Panel(int num) const;
    void OpenOnly(int num);
    void SetDefaultStatus() { SetStatus(true, true, true, true, false, false, false); }
};
