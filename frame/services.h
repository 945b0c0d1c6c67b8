#pragma once
// The clock and the random source of a window. Tests pass their own; a program passes nothing and
// gets the system clock and a clock-seeded generator.

#include "clock.h"
#include "random.h"

#include <memory>

namespace frame {

struct Services {
    Clock* clock = nullptr;
    RandomSource* random = nullptr;
};

// Holds the services a window was given, filling in the real ones where none were.
class OwnedServices {
public:
    explicit OwnedServices(Services given) {
        if (!given.clock) ownClock_ = std::make_unique<SystemClock>();
        if (!given.random) ownRandom_ = std::make_unique<ClockSeededRandom>();
        clock_ = given.clock ? given.clock : ownClock_.get();
        random_ = given.random ? given.random : ownRandom_.get();
    }
    Clock& clock() const { return *clock_; }
    RandomSource& random() const { return *random_; }

private:
    std::unique_ptr<Clock> ownClock_;
    std::unique_ptr<RandomSource> ownRandom_;
    Clock* clock_;
    RandomSource* random_;
};

} // namespace frame
