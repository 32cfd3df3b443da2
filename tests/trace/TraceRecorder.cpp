/*
 * Writes a line-based text trace of one session. The recorder keeps snapshots of the scene's
 * fields, the area's labels and the toolkit's controls as of the last report. Begin prints
 * everything and must come first; each Changes then prints only what differs and updates the
 * snapshots. Drawing calls are shown as a count plus a hash of the calls made since the last
 * report, and in full too when fullCalls is set. TraceDigest hashes a whole trace with the same
 * 64-bit function, starting from the same seed value as each call batch.
 */
#include "tests/trace/TraceRecorder.h"

#include <cstdio>
#include <string>
#include <vector>

#include "tests/doubles/SceneFields.h"

namespace {

// Pairs a printed name with a member pointer so FieldChanges can loop over the flags.
struct BoolField {
    const char* name;
    bool Scene::*field;
};
constexpr BoolField kBoolFields[] = {{"drag1", &Scene::drag1},       {"drag2", &Scene::drag2},
                                     {"collided", &Scene::collided}, {"running", &Scene::running},
                                     {"problemMode", &Scene::problemMode}, {"reported", &Scene::reported}};

// Backslash-escapes quote and backslash and writes carriage return as \r; e.g. a"b becomes "a\"b".
// Other control characters, such as tab or backspace, are written as they are.
std::string Quoted(const std::string& text)
{
    std::string out = "\"";
    for (const char c : text) {
        if (c == '"' || c == '\\') out += '\\';
        if (c == '\r') {
            out += "\\r";
            continue;
        }
        out += c;
    }
    return out + "\"";
}

std::string RgbText(const Rgb& c)
{
    return std::to_string(c.r) + "," + std::to_string(c.g) + "," + std::to_string(c.b);
}

std::string CallText(const RecordingArea::Call& call)
{
    static const char* const kinds[] = {"clear", "line", "circle", "arc"};
    // The kind's enum value indexes this name table.
    std::string text = kinds[static_cast<int>(call.kind)];
    // Every call prints all seven numbers, whatever its kind, so lines always have the same number
    // of fields.
    for (const float v : {call.x1, call.y1, call.x2, call.y2, call.radius, call.startAngle, call.endAngle}) {
        text += ' ';
        text += FloatText(v);
    }
    text += call.colour ? " c=" + RgbText(*call.colour) : " c=-";
    const RecordingArea::Settings& s = call.settings;
    text += " w=" + std::to_string(s.lineWidth) + (s.lineStyle == LineStyle::Solid ? " solid" : " dotted") +
            (s.fillStyle == FillStyle::Solid ? " filled " : " open ") + RgbText(s.fillColour);
    return text;
}

// FNV-1a, 64 bits.
std::uint64_t Hash(std::uint64_t hash, const std::string& text)
{
    for (const char c : text) {
        // Cast to unsigned char so that bytes above 0x7F hash as 128–255 rather than as
        // sign-extended values.
        hash ^= static_cast<unsigned char>(c);
        hash *= 0x100000001B3ULL;
    }
    return hash;
}

std::string LabelName(LabelId id)
{
    static const char* const groups[] = {"Label1", "Label3", "Label4"};
    // The group's enum value picks one of the three names; e.g. group 1 with index 4 prints
    // Label3(4).
    return std::string(groups[static_cast<int>(id.group)]) + "(" + std::to_string(id.index) + ")";
}

const char* ButtonName(Button button)
{
    switch (button) {
    case Button::Quit: return "QUIT";
    case Button::Run: return "RUN";
    case Button::Reset: return "RESET";
    }
    return "?";
}

std::string ActText(const Act& act)
{
    switch (act.kind) {
    case ActKind::Reset: return "RESET";
    case ActKind::Run: return "RUN";
    case ActKind::Quit: return "QUIT";
    case ActKind::Study: return "study mode";
    case ActKind::Problem: return "problem mode " + FloatText(act.x) + " " + FloatText(act.y);
    case ActKind::Scroll: return "scroll " + std::to_string(act.number);
    case ActKind::Key:
        return "key " + std::to_string(act.code) + " in box " + std::to_string(act.number) + " " + Quoted(act.text);
    case ActKind::Box: return "box " + std::to_string(act.number) + " " + Quoted(act.text);
    case ActKind::Press:
        return "press " + std::to_string(act.number) + " at " + FloatText(act.x) + " " + FloatText(act.y);
    case ActKind::Release: return "release at " + FloatText(act.x) + " " + FloatText(act.y);
    }
    return "?";
}

}  // namespace

std::string FloatText(float value)
{
    char text[32];
    // %.9g is enough digits to tell any two floats apart, so equal text means equal bits; e.g.
    // 0.1f prints 0.100000001, and -0 prints as -0.
    std::snprintf(text, sizeof text, "%.9g", static_cast<double>(value));
    return text;
}

std::string TraceDigest(const std::string& text)
{
    char hex[17];
    // Zero-padded to 16 hex digits, so every digest has the same width.
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(Hash(0xCBF29CE484222325ULL, text)));
    return hex;
}

TraceRecorder::TraceRecorder(std::ostream& out, const Scene& scene, const ScriptedToolkit& kit,
                             const RecordingArea& area, bool fullCalls)
    : out_(out), scene_(scene), kit_(kit), area_(area), fullCalls_(fullCalls)
{
}

void TraceRecorder::Begin(const std::string& name)
{
    out_ << "session " << name << '\n';
    // Also reports any drawing calls made before Begin, such as those from the reset.
    FieldChanges(true);
    CallChanges();
    LabelChanges(true);
    ControlChanges(true);
}

void TraceRecorder::Note(const std::string& line) { out_ << line << '\n'; }

void TraceRecorder::NoteAct(const Act& act) { out_ << "act " << ActText(act) << '\n'; }

void TraceRecorder::Changes()
{
    FieldChanges(false);
    CallChanges();
    LabelChanges(false);
    ControlChanges(false);
}

// Builds one line and prints it only if something changed; xMax and yMax are printed together when
// either of them differs.
void TraceRecorder::FieldChanges(bool all)
{
    std::string line;
    if (all || scene_.xMax != lastScene_.xMax || scene_.yMax != lastScene_.yMax)
        line += " xMax=" + std::to_string(scene_.xMax) + " yMax=" + std::to_string(scene_.yMax);
    for (const auto& [name, field] : kSceneFloatFields) {
        // Compared by their bits: -0 and 0 differ, and a NaN equals itself.
        if (all || FloatText(scene_.*field) != FloatText(lastScene_.*field))
            line += std::string(" ") + name + "=" + FloatText(scene_.*field);
    }
    // With all set, the || short-circuits, so the old snapshot isn't read.
    for (const BoolField& f : kBoolFields) {
        if (all || scene_.*f.field != lastScene_.*f.field)
            line += std::string(" ") + f.name + "=" + (scene_.*f.field ? "1" : "0");
    }
    if (!line.empty()) out_ << " scene" << line << '\n';
    lastScene_ = scene_;
}

void TraceRecorder::CallChanges()
{
    const std::vector<RecordingArea::Call>& calls = area_.calls;
    // Prints nothing when no new calls have been made.
    if (callsSeen_ == calls.size()) return;
    // Each batch starts a fresh hash over the new calls' text, one line each; e.g. three new calls
    // print " calls 3" followed by their hash.
    std::uint64_t hash = 0xCBF29CE484222325ULL;
    for (std::size_t i = callsSeen_; i < calls.size(); ++i) {
        const std::string text = CallText(calls[i]);
        hash = Hash(hash, text + "\n");
        if (fullCalls_) out_ << "  " << text << '\n';
    }
    char hex[17];
    std::snprintf(hex, sizeof hex, "%016llx", static_cast<unsigned long long>(hash));
    out_ << " calls " << calls.size() - callsSeen_ << ' ' << hex << '\n';
    callsSeen_ = calls.size();
}

void TraceRecorder::LabelChanges(bool all)
{
    for (const auto& [id, label] : area_.labels) {
        const auto last = lastLabels_.find(id);
        // A label missing from the snapshot counts as changed. Positions are compared as
        // FloatText, the same bitwise rule used for the scene's floats.
        const bool same = last != lastLabels_.end() && last->second.caption == label.caption &&
                          last->second.visible == label.visible && FloatText(last->second.left) == FloatText(label.left) &&
                          FloatText(last->second.top) == FloatText(label.top);
        if (!all && same) continue;
        out_ << " label " << LabelName(id) << ' ' << Quoted(label.caption) << (label.visible ? " shown" : " hidden")
             << " at " << FloatText(label.left) << ' ' << FloatText(label.top) << '\n';
    }
    // Labels that have disappeared from the area are never reported; they just drop out of the
    // snapshot here.
    lastLabels_ = area_.labels;
}

void TraceRecorder::ControlChanges(bool all)
{
    for (std::size_t i = 0; i < kit_.boxText.size(); ++i) {
        // Boxes are matched by index against the snapshot; with all set the comparison is skipped,
        // so an empty snapshot isn't indexed.
        if (all || kit_.boxText[i] != lastKit_.boxText[i] || kit_.boxEnabled[i] != lastKit_.boxEnabled[i])
            out_ << " box " << i << ' ' << Quoted(kit_.boxText[i]) << (kit_.boxEnabled[i] ? " enabled" : " disabled")
                 << '\n';
    }
    for (const auto& [button, enabled] : kit_.buttonEnabled) {
        const auto last = lastKit_.buttonEnabled.find(button);
        // A button missing from the snapshot is reported as changed.
        if (all || last == lastKit_.buttonEnabled.end() || last->second != enabled)
            out_ << " button " << ButtonName(button) << (enabled ? " enabled" : " disabled") << '\n';
    }
    if (all || kit_.focus != lastKit_.focus)
        out_ << " focus " << (kit_.focus ? ButtonName(*kit_.focus) : "none") << '\n';
    if (all || kit_.caption != lastKit_.caption) out_ << " caption " << Quoted(kit_.caption) << '\n';
    // Only the compared fields are copied into the snapshot.
    lastKit_.boxText = kit_.boxText;
    lastKit_.boxEnabled = kit_.boxEnabled;
    lastKit_.buttonEnabled = kit_.buttonEnabled;
    lastKit_.focus = kit_.focus;
    lastKit_.caption = kit_.caption;
}
