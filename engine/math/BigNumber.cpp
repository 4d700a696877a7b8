/*
 * Does arithmetic on an integer stored as 32-bit limbs, lowest first, working in 64 bits wherever
 * a carry or borrow can arise. The operations that change the number end in Trim, which keeps the
 * top limb nonzero; IsZero, BitLength and Compare rely on that.
 */
#include "engine/math/BigNumber.h"

#include <cstddef>

namespace engine {

// The product cannot overflow: (2^32-1)^2 + (2^32-1) is below 2^64, and the carry left fits one
// new limb. On zero the loop is skipped and the addend becomes the value.
void BigNumber::MultiplyAdd(uint32_t factor, uint32_t addend) {
    uint64_t carry = addend;
    for (uint32_t& limb : limbs) {
        const uint64_t value = uint64_t{limb} * factor + carry;
        limb = static_cast<uint32_t>(value);
        carry = value >> 32;
    }
    if (carry != 0) limbs.push_back(static_cast<uint32_t>(carry));
    Trim();
}

void BigNumber::MultiplyPowerOfFive(int64_t exponent) {
    constexpr uint32_t FiveToThe13 = 1220703125u; // the largest power of five in 32 bits
    // An exponent of 30 takes two steps of 13, then one multiply by 5^4 = 625.
    for (; exponent >= 13; exponent -= 13) MultiplyAdd(FiveToThe13, 0);
    uint32_t rest = 1;
    for (; exponent > 0; --exponent) rest *= 5;
    if (rest != 1) MultiplyAdd(rest, 0);
}

void BigNumber::ShiftLeft(int64_t bits) {
    if (IsZero() || bits <= 0) return;
    const size_t whole = static_cast<size_t>(bits / 32);
    const int shift = static_cast<int>(bits % 32);
    const size_t size = limbs.size();
    limbs.resize(size + whole + 1, 0u);
    // From the top down, so that every limb is read before it is written over.
    for (size_t i = size + whole + 1; i-- > whole;) {
        const size_t from = i - whole; // the source limb, and the one below for the carry
        const uint32_t high = from < size ? limbs[from] << shift : 0u;
        // The test of shift matters: with shift 0 this would shift a 32-bit value by 32, which is
        // undefined.
        const uint32_t low = shift != 0 && from >= 1 && from - 1 < size ? limbs[from - 1] >> (32 - shift) : 0u;
        limbs[i] = high | low;
    }
    for (size_t i = 0; i < whole; ++i) limbs[i] = 0;
    Trim();
}

void BigNumber::ShiftRightOne() {
    // Runs from the bottom up, so the limb above is still unshifted when its low bit is taken.
    for (size_t i = 0; i < limbs.size(); ++i) {
        const uint32_t high = i + 1 < limbs.size() ? limbs[i + 1] << 31 : 0u;
        limbs[i] = (limbs[i] >> 1) | high;
    }
    Trim();
}

void BigNumber::Subtract(const BigNumber& other) {
    int64_t borrow = 0;
    for (size_t i = 0; i < limbs.size(); ++i) {
        int64_t value = int64_t{limbs[i]} - borrow - (i < other.limbs.size() ? int64_t{other.limbs[i]} : 0);
        borrow = value < 0 ? 1 : 0;
        // Borrows 2^32 from the next limb. A borrow left after the top limb is dropped, hence the
        // precondition that other is not greater.
        if (value < 0) value += int64_t{1} << 32;
        limbs[i] = static_cast<uint32_t>(value);
    }
    Trim();
}

int64_t BigNumber::BitLength() const {
    if (IsZero()) return 0;
    // Limbs {0, 5} give 32 + 3 = 35 bits.
    int64_t bits = static_cast<int64_t>(limbs.size() - 1) * 32;
    for (uint32_t top = limbs.back(); top != 0; top >>= 1) ++bits;
    return bits;
}

bool BigNumber::Bit(int64_t index) const {
    if (index < 0 || index / 32 >= static_cast<int64_t>(limbs.size())) return false;
    return (limbs[static_cast<size_t>(index / 32)] >> (index % 32)) & 1u;
}

bool BigNumber::AnyBitBelow(int64_t index) const {
    for (size_t i = 0; i < limbs.size() && static_cast<int64_t>(i) * 32 < index; ++i) {
        const int64_t below = index - static_cast<int64_t>(i) * 32;
        // For index 40 limb 0 is tested whole and limb 1 through the mask 0xFF.
        const uint32_t mask = below >= 32 ? ~0u : (1u << below) - 1u;
        if ((limbs[i] & mask) != 0) return true;
    }
    return false;
}

uint64_t BigNumber::Bits(int64_t low, int count) const {
    uint64_t value = 0;
    // Positions past the top read as 0 through Bit.
    for (int i = count - 1; i >= 0; --i) value = (value << 1) | (Bit(low + i) ? 1u : 0u);
    return value;
}

int BigNumber::Compare(const BigNumber& a, const BigNumber& b) {
    // With no zero limbs on top, more limbs means a greater number.
    if (a.limbs.size() != b.limbs.size()) return a.limbs.size() < b.limbs.size() ? -1 : 1;
    for (size_t i = a.limbs.size(); i-- > 0;)
        if (a.limbs[i] != b.limbs[i]) return a.limbs[i] < b.limbs[i] ? -1 : 1;
    return 0;
}

void BigNumber::Trim() {
    while (!limbs.empty() && limbs.back() == 0) limbs.pop_back();
}

} // namespace engine
