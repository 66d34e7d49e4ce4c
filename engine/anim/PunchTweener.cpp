/*
 * Plays a punch by moving a value through a table of fading offsets around its start. Startup
 * reads the start value, then BuildSwings turns punch, vibrato, elasticity and duration into that
 * table. ApplyLoop looks up the swing that holds the current time and writes the start value plus
 * an eased offset, so it relies on Startup having filled the table for the current settings.
 */
#include "engine/anim/PunchTweener.h"

#include <algorithm>

#include "engine/anim/Easing.h"

namespace engine::detail {

namespace {

// `v` shortened to at most `maxLength`.
Vector3 Limit(const Vector3& v, float maxLength) {
    float length = v.magnitude();
    if (length <= maxLength || length <= 0.0f) return v;
    return v * (maxLength / length);
}

}  // namespace

void PunchTweener::BuildSwings() {
    const float e = std::clamp(elasticity, 0.0f, 1.0f);
    // Vibrato 10 over 0.5 seconds gives 5 swings. With a punch of length 1 and elasticity 1 they
    // end at 1, -0.8, 0.6, -0.4 and 0.
    const int swings = std::max(2, static_cast<int>(static_cast<float>(vibrato) * duration));
    const float reach = punch.magnitude();
    const float shrink = reach / static_cast<float>(swings);

    // Each swing is a little longer than the one before: lengths grow as 1, 2, 3, ...
    // and are scaled so that together they fill the duration.
    lengths.assign(swings, 0.0f);
    float sum = 0.0f;
    for (int i = 0; i < swings; ++i) {
        lengths[i] = static_cast<float>(i + 1);
        sum += lengths[i];
    }
    for (float& l : lengths) l = duration * l / sum;

    offsets.assign(swings, Vector3::zero());
    float strength = reach;
    for (int i = 0; i < swings - 1; ++i) {
        if (i == 0) offsets[i] = punch;
        else if (i % 2 == 1) offsets[i] = -Limit(punch, strength * e);
        else offsets[i] = Limit(punch, strength);
        strength -= shrink;
    }
    offsets[swings - 1] = Vector3::zero();
}

void PunchTweener::Write(const Vector3& value) {
    if (!write) return;
    if (Object* o = object.get()) write(*o, value);
}

void PunchTweener::Startup() {
    if (Object* o = object.get(); o && read) startValue = read(*o);
    BuildSwings();
}

void PunchTweener::ApplyLoop(int /*loop*/, double t) {
    if (!write || !TargetAlive()) return;
    if (offsets.empty() || t >= duration) {
        Write(startValue);
        return;
    }
    double at = 0.0;
    Vector3 from = Vector3::zero();
    for (size_t i = 0; i < offsets.size(); ++i) {
        double end = at + lengths[i];
        // The last swing also takes a time that rounding leaves just past the summed lengths, so a
        // value is still written.
        if (t < end || i + 1 == offsets.size()) {
            float frac = lengths[i] > 0.0f ? static_cast<float>((t - at) / lengths[i]) : 1.0f;
            float eased = Easing::Evaluate(ease, frac);
            Write(startValue + from + (offsets[i] - from) * eased);
            return;
        }
        from = offsets[i];
        at = end;
    }
}

// Needs no table: the start value itself is the resting point.
void PunchTweener::RewindValues() { Write(startValue); }

void PunchTweener::ReleaseValues() {
    object.Reset();
    read = nullptr;
    write = nullptr;
}

}  // namespace engine::detail
