#pragma once

#include <cstdint>
#include <map>
#include <ostream>
#include <string>

#include "scene/Scene.h"
#include "tests/doubles/RecordingArea.h"
#include "tests/doubles/ScriptedToolkit.h"
#include "tests/trace/TraceScenarios.h"

// Writes the trace of a session: at each step, what changed since the step before in the
// scene record (every field), the drawing area's labels, the window's controls, and the
// drawing calls made (their number and a hash of their text, or each call in full).
// Numbers are written so that they read back exactly (9 significant digits for a float).
class TraceRecorder {
public:
    TraceRecorder(std::ostream& out, const Scene& scene, const ScriptedToolkit& kit, const RecordingArea& area,
                  bool fullCalls);

    // The session begins: its name and the whole state.
    void Begin(const std::string& name);
    // A line of its own ("yield 3 depth 1", "return 2", ...).
    void Note(const std::string& line);
    // What the user does now.
    void NoteAct(const Act& act);
    // Everything that changed since the last look.
    void Changes();

private:
    void FieldChanges(bool all);
    void CallChanges();
    void LabelChanges(bool all);
    void ControlChanges(bool all);

    std::ostream& out_;
    const Scene& scene_;
    const ScriptedToolkit& kit_;
    const RecordingArea& area_;
    bool fullCalls_;
    Scene lastScene_;
    std::map<LabelId, RecordingArea::Label> lastLabels_;
    ScriptedToolkit lastKit_;
    std::size_t callsSeen_ = 0;
};

// A float as text that reads back to the same float.
std::string FloatText(float value);

// A hash of a trace's text, as 16 hexadecimal digits.
std::string TraceDigest(const std::string& text);
