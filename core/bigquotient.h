#pragma once

// For the core only: the exact quotient of an amount's decimal digits by the
// official rate, in GMP integers, shared by the official rule (which rounds
// the remainder to the cent) and the exact value before rounding (which
// writes the digits that follow).

#include <gmp.h>

namespace exact {

// A GMP integer that frees itself.
class BigInteger
{
public:
    BigInteger() { mpz_init(m_value); }
    ~BigInteger() { mpz_clear(m_value); }
    BigInteger(const BigInteger &) = delete;
    BigInteger &operator=(const BigInteger &) = delete;

    operator mpz_ptr() { return m_value; }
    operator mpz_srcptr() const { return m_value; }

private:
    mpz_t m_value;
};

// digits x factor / divisor x 10^power as whole + remainder / denominator
// (digits: a decimal digit string without sign).
inline void scaledQuotient(const char *digits, unsigned long factor, unsigned long divisor, long power,
                           mpz_ptr whole, mpz_ptr remainder, mpz_ptr denominator)
{
    BigInteger numerator;
    BigInteger scale;
    mpz_set_str(numerator, digits, 10);
    mpz_mul_ui(numerator, numerator, factor);
    mpz_set_ui(denominator, divisor);
    mpz_ui_pow_ui(scale, 10, static_cast<unsigned long>(power >= 0 ? power : -power));
    if (power >= 0)
        mpz_mul(numerator, numerator, scale);
    else
        mpz_mul(denominator, denominator, scale);
    mpz_tdiv_qr(whole, remainder, numerator, denominator);
}

} // namespace exact
