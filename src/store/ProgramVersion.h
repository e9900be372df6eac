// Orvane's version, as the About box and the feedback mail give it.
#pragma once

inline constexpr const char* ProgramVersion = "2.0";
