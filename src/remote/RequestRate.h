// A budget of requests: a burst at once, then so many a second.
#pragma once

#include <QElapsedTimer>

class RequestRate {
 public:
  RequestRate(int burst, double perSecond);
  // True, and one request taken from the budget, when one more may be served now.
  bool take();

 private:
  int burst_;
  double perSecond_;
  double tokens_;
  QElapsedTimer clock_;
};
