#pragma once
// The random source behind every exercise generator. Programs re-seed it from the high-resolution
// clock before generating; tests give a fixed sequence instead.

#include <cstdint>
#include <random>

namespace frame {

class RandomSource {
public:
    virtual ~RandomSource() = default;
    // A uniform whole number from 0 to n - 1; 0 when n is 0 or below.
    virtual int Random(int n) = 0;
    // Seed again from the high-resolution clock (a fixed source ignores this).
    virtual void Reseed() = 0;
};

// The real generator: a Mersenne twister seeded from the clock.
class ClockSeededRandom : public RandomSource {
public:
    ClockSeededRandom();
    int Random(int n) override;
    void Reseed() override;

private:
    std::mt19937 engine_;
};

// A repeatable generator for tests and benchmarks: Reseed() does nothing.
class FixedSeedRandom : public RandomSource {
public:
    explicit FixedSeedRandom(std::uint32_t seed) : engine_(seed) {}
    int Random(int n) override;
    void Reseed() override {}

private:
    std::mt19937 engine_;
};

// Shared by both: n draws scaled onto 0..n-1 (no modulo bias worth speaking of for n < 2^31).
inline int scaledDraw(std::uint32_t raw, int n) {
    if (n <= 0) return 0;
    return static_cast<int>((static_cast<std::uint64_t>(raw) * static_cast<std::uint64_t>(n)) >>
                            32);
}

} // namespace frame
