#include "backoff.h"

#include <algorithm>

namespace quenlap {

Backoff::Backoff(int firstMs, int longestMs)
    : firstMs(std::max(1, firstMs)), longestMs(std::max(this->firstMs, longestMs))
{}

int Backoff::next()
{
    long long pause = firstMs;
    for (int i = 0; i < failures && pause < longestMs; ++i)
        pause *= 2;
    ++failures;
    return int(std::min<long long>(pause, longestMs));
}

} // namespace quenlap
