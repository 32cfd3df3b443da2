#include "desktop/surface/PictureStrokes.h"

namespace {

// Rectangles that meet or lie this close are taken together: the pixels between cost less
// to send again than a rectangle more.
constexpr int kNear = 8;
// Beyond this many rectangles the picture has changed nearly everywhere: one rectangle
// around them all.
constexpr std::size_t kMostBlocks = 16;

QRegion Blocks(std::vector<QRect> rects)
{
    std::erase_if(rects, [](const QRect& rect) { return rect.isEmpty(); });
    if (rects.size() > kMostBlocks) {
        QRect around;
        for (const QRect& rect : rects) around |= rect;
        return around;
    }
    // Joins two rectangles that meet into the one around them until no two meet.
    for (bool joined = true; joined;) {
        joined = false;
        for (std::size_t i = 0; i < rects.size() && !joined; ++i)
            for (std::size_t j = i + 1; j < rects.size() && !joined; ++j)
                if (rects[i].adjusted(-kNear, -kNear, kNear, kNear).intersects(rects[j])) {
                    rects[i] |= rects[j];
                    rects.erase(rects.begin() + static_cast<std::ptrdiff_t>(j));
                    joined = true;
                }
    }
    QRegion region;
    for (const QRect& rect : rects) region += rect;
    return region;
}

}  // namespace

QRegion ChangedRegion(const PictureStrokes& before, const PictureStrokes& after)
{
    // Each stroke of the new picture is paired with the first equal unpaired one of the old
    // picture after the last pair, so that the pairs keep their order in both.
    std::vector<bool> paired(before.size(), false);
    std::vector<QRect> changed;
    std::size_t from = 0;
    for (const Stroke& stroke : after) {
        std::size_t match = from;
        while (match < before.size() && !(before[match] == stroke)) ++match;
        if (match < before.size()) {
            paired[match] = true;
            from = match + 1;
        } else {
            changed.push_back(stroke.touched);
        }
    }
    for (std::size_t i = 0; i < before.size(); ++i)
        if (!paired[i]) changed.push_back(before[i].touched);
    return Blocks(std::move(changed));
}
