#pragma once

#include "engine/math/Vector3.h"
#include "engine/ui/Button.h"

// The lobby's button: a push button that dips while it is held.
class ButtonBase : public engine::Button {
public:
    float pressScale = 0.95f;

    void OnPointerDown(engine::PointerEventData& eventData) override;
    void OnPointerUp(engine::PointerEventData& eventData) override;

protected:
    void OnDisable() override;

private:
    void Restore();
    bool pressed_ = false;
    engine::Vector3 restScale_ = engine::Vector3::one();
};
