#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/ui/Text.h"
#include "game/foundation/framework/CompositeDisposable.h"

namespace Kov::UI {

// A lobby label pair with a bag of subscriptions that ends them all when it is destroyed.
class LobbyUI : public engine::Behaviour {
public:
    engine::Ref<engine::Text> _subject;      // set by the scene builder
    engine::Ref<engine::Text> _description;  // set by the scene builder
    CompositeDisposable _disposables;

protected:
    void Awake() override {}
    void OnDestroy() override { _disposables.Dispose(); }
};

}  // namespace Kov::UI
