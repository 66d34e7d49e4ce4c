#pragma once

#include "engine/core/Transform.h"

class PanelController;
class ZrGameManager;

// What the boss battles, the castle's decoration and the damage meter add to the lobby:
// - on the home panel, beside the play button, the boss-mode control ("BtnBossMode") and
//   the raid control ("BtnRaid");
// - on the battlefield's castle ("Battlefield/PlayerCastle"), a `Castle` with its
//   decoration levels and the `CastleManager`;
// - on the battle layout's right, the damage meter ("PanelMeter": the enlarge, shrink, hide and
//   reset controls, the scroll list of rows) and the control that opens it ("BtnMeter").
class BattleExtrasBuilder {
public:
    static void Build(ZrGameManager* game, PanelController* panels);
};
