#pragma once

struct Scene;
class Toolkit;
class DrawingArea;
class UniformSource;

// "The Collision Problem": switches to problem mode and poses a new problem.
void ProblemModeCommand(Scene& scene, Toolkit& kit, DrawingArea& area, UniformSource& random);
