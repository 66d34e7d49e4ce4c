#pragma once

class NamePopup;
class PlayerInfoUpdater;
namespace engine {
class Transform;
}

// Makes the name popup on the lobby canvas, hidden, and the control on the HUD's name
// that opens it:
//
//   PopupName                  NamePopup: a shade over the lobby with its window
//     NameField                the input field (16 characters); its label Text is userName
//     BtnConfirm               ChangeDisplayName
//     BtnClose                 closes the popup
//     FailPopup                the backend's refusal; BtnClose hides it (CloseFailPopup)
//   <HUD>/PlayerInfo/BtnName   over the HUD's name: opens the popup
class NamePopupBuilder {
public:
    static NamePopup* Build(PlayerInfoUpdater* hud, engine::Transform* canvas);
};
