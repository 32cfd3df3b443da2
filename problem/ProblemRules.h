#pragma once

#include "scene/Failure.h"

struct Scene;

// The rules that act on a run in problem mode. Each follows the failure rule.

// Once per run, at its set-up: the normal from impact and radii, and whether ball 2 is
// predicted to leave through the hole (sets passThrough).
void PredictPass(Scene& scene, bool& passThrough);

// Every pass: ball 1 rebounds from the target with the entered speed. lastT is the
// tangential speed of the run's last bounce (without a value before the first).
void TargetBounce(Scene& scene, Num& lastT);

// Every pass, after the target bounce: true when the run must end at once (ball 2 meets
// the circle and no pass through the hole was predicted).
bool WallStop(const Scene& scene, bool passThrough);
