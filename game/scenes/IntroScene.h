#pragma once

// Builds the title scene "Intro": the curtains, the version label, the login panel with
// its buttons, the waiting circle, and the title and login components, wired together.
//
//   IntroCanvas
//     Background / Title
//     CurtainLeft, CurtainRight (animators "Curtain", slid aside as they play)
//     Version, Status
//     LoginPanel / ButtonPanel / BtnGoogle, BtnGuest
//     CirclePanel
//   Intro        (Intro, PlayFabLogin, AudioSource)
//   PlayFabSaveData (kept across scenes; made once)
class IntroScene {
public:
    static void Build();
};
