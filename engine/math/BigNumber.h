// BigNumber: an unsigned integer of any size, with the few operations that reading a
// decimal number exactly needs (DecimalReader): multiply by a small factor and add,
// shift, compare, subtract, and read single bits. Not a general arithmetic type: no
// signs, no big-by-big multiply or divide, and nothing is fast, since only the rare
// numbers that double arithmetic cannot read exactly come here.
#pragma once

#include <cstdint>
#include <vector>

namespace engine {

class BigNumber {
public:
    // this = this * factor + addend.
    void MultiplyAdd(uint32_t factor, uint32_t addend);
    // this = this * 5^exponent.
    void MultiplyPowerOfFive(int64_t exponent);
    void ShiftLeft(int64_t bits);
    void ShiftRightOne();
    // this = this - other; other must not be greater.
    void Subtract(const BigNumber& other);

    bool IsZero() const { return limbs.empty(); }
    // The number of bits up to the highest one (0 for zero).
    int64_t BitLength() const;
    bool Bit(int64_t index) const;
    bool AnyBitBelow(int64_t index) const;
    // The count (at most 64) bits from bit low upward, as an integer.
    uint64_t Bits(int64_t low, int count) const;

    // -1, 0 or 1 as a is less than, equal to or greater than b.
    static int Compare(const BigNumber& a, const BigNumber& b);

private:
    void Trim();

    std::vector<uint32_t> limbs; // lowest first, no zero limb on top
};

} // namespace engine
