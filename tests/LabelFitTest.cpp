// Fitting a label's type to its box: a size known from before is confirmed
// in two measurements where it is right, and never changes the answer where
// it is wrong.

#include <gtest/gtest.h>

#include "LabelLayout.h"

TEST(LabelFit, AKnownSizeIsConfirmedOrSearchedPast)
{
    // Ink ten columns a pixel of size: 10 px is the largest size that fits
    // 100 columns.
    int measured = 0;
    const auto inkAt = [&](double px) {
        ++measured;
        return labelLayout::InkSize{int(px * 10), int(px)};
    };
    measured = 0;
    const double searched = labelLayout::fittedSize(16, 100, 100, inkAt);
    const int searchMeasures = measured;
    ASSERT_EQ(searched, 10);

    const struct {
        const char* what;
        double known;
        int measures; // 0: no fewer than the search's own
    } cases[] = {
        {"the right size", 10, 2},
        {"a size that fits, but not the largest", 9.75, 0},
        {"a size that does not fit", 10.25, 0},
        {"a size off the quarter-pixel steps", 10.1, 0},
        {"a size below the smallest tried", 3, 0},
        {"a size above the largest", 17, 0},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        measured = 0;
        EXPECT_EQ(labelLayout::fittedSize(16, 100, 100, inkAt, c.known), searched);
        if (c.measures)
            EXPECT_EQ(measured, c.measures);
        else
            EXPECT_GE(measured, searchMeasures);
    }

    // Where the largest size fits, knowing it takes one measurement.
    measured = 0;
    EXPECT_EQ(labelLayout::fittedSize(16, 1000, 100, inkAt, 16), 16);
    EXPECT_EQ(measured, 1);
}
