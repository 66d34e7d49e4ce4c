/*
 * Runs the title scene from the opening curtains to the lobby load. Start launches a delayed
 * choice between a stored login and the login buttons. Guest and signed-in players both pass
 * through EnterLobby, which starts the waiting animation and the scene load as separate
 * coroutines, so the circle keeps moving while the load is polled.
 */
#include "game/foundation/Intro.h"

#include <string>

#include "engine/anim/Animator.h"
#include "engine/anim/Tween.h"
#include "engine/co/NextFrame.h"
#include "engine/co/WaitForSeconds.h"
#include "engine/core/Debug.h"
#include "engine/core/SceneManager.h"
#include "engine/io/Application.h"
#include "engine/io/PlayerPrefs.h"
#include "game/foundation/PlayFabLogin.h"

namespace {

// Null for a missing curtain or animator, which makes Reset and Fire do nothing.
engine::Animator* AnimatorOf(const engine::Ref<engine::GameObject>& curtain) {
    return curtain ? curtain->GetComponent<engine::Animator>() : nullptr;
}

void Reset(const engine::Ref<engine::GameObject>& curtain, const char* trigger) {
    if (engine::Animator* a = AnimatorOf(curtain)) a->ResetTrigger(trigger);
}

void Fire(const engine::Ref<engine::GameObject>& curtain, const char* trigger) {
    if (engine::Animator* a = AnimatorOf(curtain)) a->SetTrigger(trigger);
}

}  // namespace

void Intro::Start() {
    Curtain(true);
    if (ver) ver->text = "Version." + engine::Application::version();
    if (buttonPanel) buttonPanel->SetActive(false);
    StartCoroutine(AutoLogin());
}

void Intro::PlayOnce(const engine::AudioClip* clip) {
    if (clip && sound) sound->PlayOneShot(clip);
}

void Intro::Curtain(bool isOpen) {
    // Clears both triggers on both sides first, because an animator keeps an unconsumed trigger
    // and could play the opposite move later.
    Reset(curtainRight, "Close");
    Reset(curtainLeft, "Close");
    Reset(curtainRight, "Open");
    Reset(curtainLeft, "Open");
    const char* trigger = isOpen ? "Open" : "Close";
    PlayOnce(isOpen ? doorOpenSound : doorCloseSound);
    Fire(curtainRight, trigger);
    Fire(curtainLeft, trigger);
}

// A stored "Google" or "Admin" type without a login component falls through to the buttons, as
// does an empty or unknown type, so the player can still choose.
engine::Co Intro::AutoLogin() {
    co_await engine::WaitForSeconds(1.0f);
    const std::string type = engine::PlayerPrefs::GetString("LoginType", "");
    if (type == "Google" && playFabLogin) {
        playFabLogin->OnSignInButtonClicked();
    } else if (type == "Admin" && playFabLogin) {
        playFabLogin->OnAdminLogin();
    } else if (type == "Guest") {
        OnGuestLogin();
    } else {
        if (buttonPanel) buttonPanel->SetActive(true);
    }
}

void Intro::OnGuestLogin() { EnterLobby(true); }

void Intro::OnGuest() { EnterLobby(false); }

// Only the guest path writes the login type; a signed-in player arrives with false, so the stored
// type is not replaced by "Guest".
void Intro::EnterLobby(bool storeGuest) {
    if (loginPanel) loginPanel->SetActive(false);
    if (circlePanel) circlePanel->SetActive(true);
    StartCoroutine(Punch());
    if (storeGuest) engine::PlayerPrefs::SetString("LoginType", "Guest");
    StartCoroutine(GameLoadingStart());
}

void Intro::ShowLogin() {
    if (loginPanel) loginPanel->SetActive(true);
    // Without its buttons a login panel that an auto-login reopened would leave no way in.
    if (buttonPanel) buttonPanel->SetActive(true);
}

engine::Co Intro::Punch() {
    co_await engine::WaitForSeconds(1.0f);
    for (;;) {
        if (circlePanel) {
            engine::Transform& t = circlePanel->transform();
            engine::Tween::Kill(&t);
            t.SetLocalScale(engine::Vector3(0.9f, 0.9f, 0.9f));
            engine::Tween::DOScale(&t, 1.0f, 0.2f);
        }
        co_await engine::WaitForSeconds(1.0f);
    }
}

engine::Co Intro::GameLoadingStart() {
    Curtain(false);
    co_await engine::WaitForSeconds(0.3f);
    PlayOnce(startSound);
    auto op = engine::SceneManager::LoadSceneAsync("Lobby");
    // Keeps the lobby from taking over as soon as it is loaded; the loop below releases it and
    // checks once per frame.
    op->allowSceneActivation = false;
    lobbyLoad_ = op;
    for (;;) {
        if (op->isDone) co_return;
        if (op->progress == 0.9f) op->allowSceneActivation = true;
        co_await engine::NextFrame();
    }
}
