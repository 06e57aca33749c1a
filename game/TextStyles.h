#ifndef GRIDMOOR_TEXTSTYLES_H
#define GRIDMOOR_TEXTSTYLES_H

// The text styles of the game screen: each one's font and colour.

#include <vector>

#include "TextStamp.h"

enum class TextStyle { hintDigit, givenDigit, enteredDigit, pencilMark, pickerDigit, markedPickerDigit, clock };
constexpr int textStyleCount = 7;

// Every style, in TextStyle's order, for text drawn at `scale` on a desktop
// that scales fonts by `fontScaling`. Without stamps every text is drawn
// anew each time.
std::vector<TextStamps> makeTextStyles(double scale, double fontScaling, bool useStamps);

#endif
