// The look and timing of hints (tool tips): pale yellow, shown after 250 ms, for 4 seconds.
#pragma once

void SetHintColour();
void SetHintTiming();
