#include "scene/Report.h"

// Placeholder until the report is written.
Num Acos(Num) { return Num(); }
void ResultsReport(Scene&, Toolkit&, DrawingArea&) {}
