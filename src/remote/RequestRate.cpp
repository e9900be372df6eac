/*
 * A token bucket that starts full at burst tokens; each served request spends one token.
 */
#include "RequestRate.h"

#include <algorithm>

RequestRate::RequestRate(int burst, double perSecond) : burst_(burst), perSecond_(perSecond), tokens_(burst) {
  clock_.start();
}

bool RequestRate::take() {
  // 500 ms at 2 per second adds one token, never past burst.
  tokens_ = std::min<double>(burst_, tokens_ + double(clock_.restart()) * perSecond_ / 1000.0);
  if (tokens_ < 1.0) return false;
  tokens_ -= 1.0;
  return true;
}
