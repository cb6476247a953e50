/*
 * Places fields down the first column, then the second, then on a new page, and records where each
 * page ends as an index into a list with two controls per field.
 */
#include "editor/form/FieldLayout.h"

namespace {

constexpr int kFirstColumnX = 25;
constexpr int kSecondColumnX = 335;
constexpr int kTopY = 60;
constexpr int kFieldHeight = 50;
constexpr int kBottomLimit = 360;

}  // namespace

FieldLayout LayoutFields(int fieldCount)
{
    FieldLayout layout;
    int x = kFirstColumnX;
    int y = kTopY;
    int page = 0;
    for (int i = 0; i < fieldCount; ++i) {
        // Tops run from 60 to 310, six to a column; the thirteenth field starts page 1 and records
        // 24.
        if (y + kFieldHeight > kBottomLimit) {
            if (x == kFirstColumnX) {
                x = kSecondColumnX;
            } else {
                layout.pageEnds.push_back(static_cast<unsigned>(2 * i));
                x = kFirstColumnX;
                ++page;
            }
            y = kTopY;
        }
        layout.places.push_back({x, y, page});
        y += kFieldHeight;
    }
    const auto end = static_cast<unsigned>(2 * fieldCount);
    if (layout.pageEnds.empty() || layout.pageEnds.back() != end)
        layout.pageEnds.push_back(end);
    return layout;
}
