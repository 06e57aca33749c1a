#include "LabelLayout.h"

#include <algorithm>
#include <cmath>

namespace labelLayout {

double fittedSize(double largest, int maxWidth, int maxHeight, const std::function<InkSize(double)>& inkAt,
                  double known)
{
    const double step = 0.25, smallest = 4;
    auto fits = [&](const InkSize& ink) {
        return ink.width > 0 && ink.height > 0 && ink.width <= maxWidth && ink.height <= maxHeight;
    };
    auto fitsAt = [&](int steps) { return fits(inkAt(largest - steps * step)); };
    auto usable = [&](int steps) { return largest - steps * step > smallest; };

    // Only a size the search itself could give is tried.
    const double knownSteps = (largest - known) / step;
    const int stepsToKnown = int(std::lround(knownSteps));
    if (known > 0 && stepsToKnown >= 0 && std::abs(knownSteps - stepsToKnown) < 1e-6 && usable(stepsToKnown) &&
        fitsAt(stepsToKnown) && (stepsToKnown == 0 || !fitsAt(stepsToKnown - 1)))
        return largest - stepsToKnown * step;

    // Each try renders the whole text, so rather than walk down from the
    // largest size the search starts where the ink at that size suggests,
    // and walks from there: the ink grows with the size.
    const InkSize first = inkAt(largest);
    if (first.width <= 0 || first.height <= 0)
        return 0;
    if (fits(first))
        return largest;
    const double ratio = std::min(double(maxWidth) / first.width, double(maxHeight) / first.height);
    int steps = std::max(1, int(std::ceil((largest - largest * ratio) / step)));
    while (steps > 1 && !usable(steps))
        --steps;
    if (!usable(steps))
        return 0;
    if (fitsAt(steps)) {
        while (steps > 1 && fitsAt(steps - 1))
            --steps;
        return largest - steps * step;
    }
    for (++steps; usable(steps); ++steps)
        if (fitsAt(steps))
            return largest - steps * step;
    return 0;
}

std::optional<Placement> spanBox(std::vector<int> pens, const std::vector<LetterInk>& inks, int width, int height)
{
    if (pens.empty() || pens.size() != inks.size())
        return std::nullopt;
    int left = 0, right = 0;
    auto span = [&] {
        for (std::size_t i = 0; i < pens.size(); ++i) {
            left = i == 0 ? pens[i] + inks[i].left : std::min(left, pens[i] + inks[i].left);
            right = i == 0 ? pens[i] + inks[i].right : std::max(right, pens[i] + inks[i].right);
        }
    };
    span();
    const int spare = width - (right - left + 1);
    if (spare < 0)
        return std::nullopt;
    // Spread evenly, the odd columns falling to the middle gaps rather than
    // the last ones, so that the label stays balanced.
    const int gaps = int(pens.size()) - 1;
    for (int k = 1; k <= gaps; ++k)
        pens[std::size_t(k)] += (2 * spare * k + gaps) / (2 * gaps);
    span();
    if (right - left + 1 != width)
        return std::nullopt;

    Placement placed;
    for (const int pen : pens)
        placed.pens.push_back(pen - left);
    int depth = 0; // rows from the baseline down to the lowest ink
    for (const LetterInk& ink : inks)
        depth = std::max(depth, ink.bottom);
    placed.baseline = height - 1 - depth;
    return placed;
}

} // namespace labelLayout
