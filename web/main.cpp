// The page's entry points: main makes the page, and the page's script calls the functions
// below (page.js).
#include <emscripten.h>

#include <cmath>
#include <cstdint>
#include <memory>
#include <string>
#include <utility>

#include "commands/Commands.h"
#include "scene/NumberText.h"
#include "scene/Units.h"
#include "web/Page.h"
#include "web/PageLanguage.h"

namespace {

// The page's one main window, made at the start and kept while the page is open: the
// script's calls reach it here.
std::unique_ptr<Page>& ThePage()
{
    static std::unique_ptr<Page> page;
    return page;
}

// The catalogue of the page's language, handed over before the page is made.
PageCatalogue& TheCatalogue()
{
    static PageCatalogue catalogue;
    return catalogue;
}

std::string Text(const char* text) { return text == nullptr ? std::string() : std::string(text); }

// A text handed back to the page's script, valid until the next one.
const char* Handed(std::string text)
{
    static std::string handed;
    handed = std::move(text);
    return handed.c_str();
}

}  // namespace

extern "C" {

// The code of the catalogue (codes one a line) for the first of the user's languages (tags
// one a line) that one serves; "" for English.
EMSCRIPTEN_KEEPALIVE const char* PageChooseLanguage(const char* languages, const char* codes)
{
    return Handed(ChoosePageLanguage(Text(languages), Text(codes)));
}

// The catalogue of the chosen language, message by message, before the page is made.
EMSCRIPTEN_KEEPALIVE void PageBeginCatalogue(const char* code) { TheCatalogue().Begin(Text(code)); }

EMSCRIPTEN_KEEPALIVE void PageAddMessage(const char* context, const char* source, const char* translation)
{
    TheCatalogue().Add(Text(context), Text(source), Text(translation));
}

// The page in the language of the catalogue handed over (English without one);
// localeDigits and decimalSeparator tell how the user's locale writes numbers.
EMSCRIPTEN_KEEPALIVE void PageCreate(const char* localeDigits, const char* decimalSeparator)
{
    const NumberStyle locale = CatalogueNumberStyle(Text(localeDigits), Text(decimalSeparator));
    ThePage() = std::make_unique<Page>(TheCatalogue().Get(), locale);
}

// A number with two decimals, written as the page's language writes numbers.
EMSCRIPTEN_KEEPALIVE const char* PageTwoDecimals(double value)
{
    if (!ThePage() || !std::isfinite(value)) return "";
    return Handed(TwoDecimalText(value, ThePage()->CurrentTexts().Numbers()));
}

EMSCRIPTEN_KEEPALIVE void PageTakeBoxText(int box, const char* text)
{
    if (ThePage() && box >= 0 && box < 4) ThePage()->TakeBoxText(kBoxes[static_cast<std::size_t>(box)], Text(text));
}

EMSCRIPTEN_KEEPALIVE void PageTakeScrollValue(int value)
{
    if (ThePage()) ThePage()->TakeScrollValue(value);
}

EMSCRIPTEN_KEEPALIVE void PageLoad(int problemMode, const char* r1, const char* r2, const char* x1, const char* x2)
{
    if (ThePage()) ThePage()->Load(problemMode != 0, Text(r1), Text(r2), Text(x1), Text(x2));
}

EMSCRIPTEN_KEEPALIVE void PageHandleEvents()
{
    if (ThePage()) ThePage()->HandleEvents();
}

// An animation frame at nowMs (a monotonic clock in milliseconds) with the screen's refresh
// rate: makes the passes that are due. Returns when the next is due (ms), or -1 while nothing
// is to happen until the user acts.
EMSCRIPTEN_KEEPALIVE double PageAdvance(double nowMs, double refreshHertz)
{
    if (!ThePage() || !(nowMs >= 0 && nowMs < 1e12)) return -1;
    const auto next = ThePage()->Advance(static_cast<std::int64_t>(nowMs * 1e6), refreshHertz);
    return next ? static_cast<double>(*next) / 1e6 : -1;
}

EMSCRIPTEN_KEEPALIVE void PageSetPassMilliseconds(int milliseconds)
{
    if (ThePage()) ThePage()->SetPassMilliseconds(milliseconds);
}

EMSCRIPTEN_KEEPALIVE void PageSetPaused(int paused)
{
    if (ThePage()) ThePage()->SetPaused(paused != 0);
}

EMSCRIPTEN_KEEPALIVE void PageStep()
{
    if (ThePage()) ThePage()->Step();
}

// Where the page finds the picture to paint.
EMSCRIPTEN_KEEPALIVE const CanvasArea::Picture* PagePicture()
{
    return ThePage() ? ThePage()->Area().PictureForPage() : nullptr;
}

// The scene's numbers that a link to the set-up holds: 0 r1, 1 r2, 2 x1, 3 x2 (scene
// units), 4 problem mode (1 or 0).
EMSCRIPTEN_KEEPALIVE double PageSceneNumber(int which)
{
    if (!ThePage()) return 0;
    const Scene& scene = ThePage()->SceneRecord();
    switch (which) {
    case 0: return scene.r1;
    case 1: return scene.r2;
    case 2: return scene.x1;
    case 3: return scene.x2;
    case 4: return scene.problemMode ? 1 : 0;
    default: return 0;
    }
}

// The pointer's shape over the drawing: 2 while a ball is picked up, 1 over a ball that a
// press would pick up, 0 elsewhere (x and y in scene units).
EMSCRIPTEN_KEEPALIVE int PagePointerShape(float x, float y)
{
    if (!ThePage()) return 0;
    const Scene& scene = ThePage()->SceneRecord();
    if (scene.drag1 || scene.drag2) return 2;
    return BallUnderPointer(scene, x, y) ? 1 : 0;
}

// The same, in cm, as plain number text with a point (for the address).
EMSCRIPTEN_KEEPALIVE const char* PageSceneCentimetres(int which)
{
    return Handed(PlainNumberText(static_cast<float>(PageSceneNumber(which) / kSceneUnitsPerCm), "."));
}

}  // extern "C"

int main() { return 0; }
