// The look and timing of hints (tool tips): pale yellow, shown after 250 ms, for 4 seconds.
#pragma once

#include <QColor>

constexpr QRgb HintColour = 0xFFFFFFCC;
constexpr int HintDelayMs = 250;
constexpr int HintDisplayMs = 4000;

void SetHintColour();
void SetHintTiming();
