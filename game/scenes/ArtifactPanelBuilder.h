#pragma once

namespace engine {
class Transform;
}  // namespace engine
class PanelArtifact;

// Makes the lobby's artifacts: the artifact manager under `managers`, the artifact panel
// under `panels` (hidden) and on `home` the button that opens it:
//
//   PanelArtifact               PanelArtifact; Title, List, BtnGetArtifact, BtnClose, PopupArtifact
//     List/Rows/<name>          one row per owned artifact, named after its title term: Head/Title,
//                               Card/Level, Card/Image, Effect, Progress/Back, Progress/Fill,
//                               Progress/Text
//     BtnGetArtifact            the draw (1 Gem): Desc, CostIcon, Cost
//     PopupArtifact             the draw's result over the panel: Window, Title, Artifact (laid
//                               out as a row's first three parts), BtnClose
//   <home>/BtnArtifact          opens the panel
class ArtifactPanelBuilder {
public:
    static PanelArtifact* Build(engine::Transform* managers, engine::Transform* panels, engine::Transform* home);
};
