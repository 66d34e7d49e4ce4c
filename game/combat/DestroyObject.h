#pragma once

#include "engine/core/Copyable.h"

// Removes its object a set time after the object started. A pooled copy goes back to its
// pool instead of being destroyed.
class DestroyObject : public engine::Copyable<DestroyObject> {
public:
    float m_DestroytTime = 0.0f;  // set on the template
    float m_Time = 0.0f;          // when the object started

protected:
    void Start() override;
    void OnEnable() override;
    void Update() override;

private:
    bool removed_ = false;  // the removal has been asked for
};
