#pragma once

namespace quenlap {

// Growing pauses between attempts to reach a server that is away: the first pause, then twice
// the previous one, never more than the longest.
class Backoff
{
public:
    Backoff(int firstMs, int longestMs);

    // The pause before the next attempt.
    int next();
    // After a success the next failure starts again from the first pause.
    void reset() { failures = 0; }

private:
    int firstMs;
    int longestMs;
    int failures = 0;
};

} // namespace quenlap
