/*
 * Answers both login choices with a failure one frame after the request: each entry point starts
 * AnswerFailure, which waits and then hands its text to OnLoginFailure to bring back the login
 * panel and show the report.
 */
#include "game/foundation/PlayFabLogin.h"

#include "engine/co/NextFrame.h"
#include "engine/core/Debug.h"
#include "engine/io/PlayerPrefs.h"
#include "game/foundation/Intro.h"

void PlayFabLogin::OnSignInButtonClicked() {
    if (intro && intro->loginPanel) intro->loginPanel->SetActive(false);
    StartCoroutine(AnswerFailure("Google sign-in is not available in this build."));
}

void PlayFabLogin::OnAdminLogin() {
    // The login type is stored before the answer, so it stays when the login fails.
    engine::PlayerPrefs::SetString("LoginType", "Admin");
    StartCoroutine(AnswerFailure("The online service is not available in this build."));
}

// The report is taken by value because the coroutine outlives the call; a reference to the
// caller's temporary string would dangle after the wait.
engine::Co PlayFabLogin::AnswerFailure(std::string report) {
    co_await engine::NextFrame();
    OnLoginFailure(report);
}

void PlayFabLogin::OnLoginFailure(const std::string& report) {
    if (intro) intro->ShowLogin();
    if (text) text->text = report;
    engine::Debug::LogWarning("Something went wrong with your first API call.  :(");
    engine::Debug::LogError("Here's some debug information:");
    engine::Debug::LogError(report);
}
