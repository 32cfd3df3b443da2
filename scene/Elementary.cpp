// The arc tangent, sine and cosine of FreeBSD's msun as musl carries them.
//
// ====================================================
// Copyright (C) 1993 by Sun Microsystems, Inc. All rights reserved.
//
// Developed at SunPro, a Sun Microsystems, Inc. business.
// Permission to use, copy, modify, and distribute this
// software is freely granted, provided that this notice
// is preserved.
// ====================================================
//
// Argument reduction optimized by Bruce D. Evans. musl: Copyright (c) 2005-2020 Rich Felker,
// et al., MIT licence.
//
// Only double arithmetic in its order as written: no fused multiply-add (the builds do not
// contract expressions), no extended precision (SSE2 on x86-64, WebAssembly's f64).
#include "scene/Elementary.h"

#include <cmath>
#include <cstdint>
#include <cstring>

namespace {

// The bits of a double and back (std::bit_cast is missing from some standard libraries).
std::uint64_t Bits(double x)
{
    std::uint64_t bits = 0;
    std::memcpy(&bits, &x, sizeof bits);
    return bits;
}

double FromBits(std::uint64_t bits)
{
    double x = 0;
    std::memcpy(&x, &bits, sizeof x);
    return x;
}

std::uint32_t HighWord(double x) { return static_cast<std::uint32_t>(Bits(x) >> 32); }

// atan(x): reduced to [0, 7/16] and a table of atan(1/2), atan(1), atan(3/2), atan(inf).
constexpr double kAtanHi[] = {
    4.63647609000806093515e-01,  // atan(0.5)hi 0x3FDDAC67, 0x0561BB4F
    7.85398163397448278999e-01,  // atan(1.0)hi 0x3FE921FB, 0x54442D18
    9.82793723247329054082e-01,  // atan(1.5)hi 0x3FEF730B, 0xD281F69B
    1.57079632679489655800e+00,  // atan(inf)hi 0x3FF921FB, 0x54442D18
};
constexpr double kAtanLo[] = {
    2.26987774529616870924e-17,  // atan(0.5)lo 0x3C7A2B7F, 0x222F65E2
    3.06161699786838301793e-17,  // atan(1.0)lo 0x3C81A626, 0x33145C07
    1.39033110312309984516e-17,  // atan(1.5)lo 0x3C700788, 0x7AF0CBBD
    6.12323399573676603587e-17,  // atan(inf)lo 0x3C91A626, 0x33145C07
};
constexpr double kAtanT[] = {
    3.33333333333329318027e-01,   // 0x3FD55555, 0x5555550D
    -1.99999999998764832476e-01,  // 0xBFC99999, 0x9998EBC4
    1.42857142725034663711e-01,   // 0x3FC24924, 0x920083FF
    -1.11111104054623557880e-01,  // 0xBFBC71C6, 0xFE231671
    9.09088713343650656196e-02,   // 0x3FB745CD, 0xC54C206E
    -7.69187620504482999495e-02,  // 0xBFB3B0F2, 0xAF749A6D
    6.66107313738753120669e-02,   // 0x3FB10D66, 0xA0D03D51
    -5.83357013379057348645e-02,  // 0xBFADDE2D, 0x52DEFD9A
    4.97687799461593236017e-02,   // 0x3FA97B4B, 0x24760DEB
    -3.65315727442169155270e-02,  // 0xBFA2B444, 0x2C6A6C2F
    1.62858201153657823623e-02,   // 0x3F90AD3A, 0xE322DA11
};

// sin on [-pi/4, pi/4] of x + y (y the tail of x; iy 0 when y is 0): a polynomial of
// degree 13, |sin(x)/x - p(x)| <= 2^-58.
constexpr double kS1 = -1.66666666666666324348e-01;  // 0xBFC55555, 0x55555549
constexpr double kS2 = 8.33333333332248946124e-03;   // 0x3F811111, 0x1110F8A6
constexpr double kS3 = -1.98412698298579493134e-04;  // 0xBF2A01A0, 0x19C161D5
constexpr double kS4 = 2.75573137070700676789e-06;   // 0x3EC71DE3, 0x57B1FE7D
constexpr double kS5 = -2.50507602534068634195e-08;  // 0xBE5AE5E6, 0x8A2B9CEB
constexpr double kS6 = 1.58969099521155010221e-10;   // 0x3DE5D93A, 0x5ACFD57C

double KernelSin(double x, double y, int iy)
{
    const double z = x * x;
    const double w = z * z;
    const double r = kS2 + z * (kS3 + z * kS4) + z * w * (kS5 + z * kS6);
    const double v = z * x;
    if (iy == 0) return x + v * (kS1 + z * r);
    // sin(x + y) = x + (S1 x^3 + (x^2 (r - y/2) + y))
    return x - ((z * (0.5 * y - v * r) - y) - v * kS1);
}

// cos on [-pi/4, pi/4] of x + y: 1 - x^2/2 + a polynomial of degree 14, error <= 2^-58.
constexpr double kC1 = 4.16666666666666019037e-02;   // 0x3FA55555, 0x5555554C
constexpr double kC2 = -1.38888888888741095749e-03;  // 0xBF56C16C, 0x16C15177
constexpr double kC3 = 2.48015872894767294178e-05;   // 0x3EFA01A0, 0x19CB1590
constexpr double kC4 = -2.75573143513906633035e-07;  // 0xBE927E4F, 0x809C52AD
constexpr double kC5 = 2.08757232129817482790e-09;   // 0x3E21EE9E, 0xBDB4B1C4
constexpr double kC6 = -1.13596475577881948265e-11;  // 0xBDA8FAE9, 0xBE8838D4

double KernelCos(double x, double y)
{
    const double z = x * x;
    double w = z * z;
    const double r = z * (kC1 + z * (kC2 + z * kC3)) + w * w * (kC4 + z * (kC5 + z * kC6));
    const double hz = 0.5 * z;
    w = 1.0 - hz;
    // cos(x + y) = w + ((1 - w - x^2/2) + (r - x y)), with w = 1 - x^2/2 rounded
    return w + (((1.0 - w) - hz) + (z * r - x * y));
}

// 2/pi in 24-bit pieces, for the reduction of large arguments.
constexpr std::int32_t kTwoOverPi[] = {
    0xA2F983, 0x6E4E44, 0x1529FC, 0x2757D1, 0xF534DD, 0xC0DB62,
    0x95993C, 0x439041, 0xFE5163, 0xABDEBB, 0xC561B7, 0x246E3A,
    0x424DD2, 0xE00649, 0x2EEA09, 0xD1921C, 0xFE1DEB, 0x1CB129,
    0xA73EE8, 0x8235F5, 0x2EBB44, 0x84E99C, 0x7026B4, 0x5F7E41,
    0x3991D6, 0x398353, 0x39F49C, 0x845F8B, 0xBDF928, 0x3B1FF8,
    0x97FFDE, 0x05980F, 0xEF2F11, 0x8B5A0A, 0x6D1F6D, 0x367ECF,
    0x27CB09, 0xB74F46, 0x3F669E, 0x5FEA2D, 0x7527BA, 0xC7EBE5,
    0xF17B3D, 0x0739F7, 0x8A5292, 0xEA6BFB, 0x5FB11F, 0x8D5D08,
    0x560330, 0x46FC7B, 0x6BABF0, 0xCFBC20, 0x9AF436, 0x1DA9E3,
    0x91615E, 0xE61B08, 0x659985, 0x5F14A0, 0x68408D, 0xFFD880,
    0x4D7327, 0x310606, 0x1556CA, 0x73A8C9, 0x60E27B, 0xC08C6B
};

// pi/2 in pieces of 24 bits (the last one 24 bits beyond the others).
constexpr double kPiOverTwo[] = {
    1.57079625129699707031e+00,  // 0x3FF921FB, 0x40000000
    7.54978941586159635335e-08,  // 0x3E74442D, 0x00000000
    5.39030252995776476554e-15,  // 0x3CF84698, 0x80000000
    3.28200341580791294123e-22,  // 0x3B78CC51, 0x60000000
    1.27065575308067607349e-29,  // 0x39F01B83, 0x80000000
    1.22933308981111328932e-36,  // 0x387A2520, 0x40000000
    2.73370053816464559624e-44,  // 0x36E38222, 0x80000000
    2.16741683877804819444e-51,  // 0x3569F31D, 0x00000000
};

// x rem pi/2 for large x (Payne and Hanek): x is given in nx 24-bit pieces x[0..nx-1]
// with x = sum x[i] 2^(e0 - 24 i); y[0] + y[1] gets the remainder; returns the quotient's
// last three bits.
int ReduceLarge(const double* x, double* y, int e0, int nx)
{
    constexpr int jk = 4;  // terms of 2/pi needed at first, for double precision
    constexpr int jp = jk;
    std::int32_t iq[20] = {};
    double f[20] = {};
    double fq[20] = {};
    double q[20] = {};
    double z = 0;
    double fw = 0;
    int i = 0;
    int j = 0;
    int k = 0;

    // jx, jv, q0; q0 < 3
    const int jx = nx - 1;
    int jv = (e0 - 3) / 24;
    if (jv < 0) jv = 0;
    int q0 = e0 - 24 * (jv + 1);

    // f[0] to f[jx + jk], where f[jx + jk] = 2/pi's piece jv + jk
    j = jv - jx;
    const int m = jx + jk;
    for (i = 0; i <= m; i++, j++) f[i] = j < 0 ? 0.0 : static_cast<double>(kTwoOverPi[j]);

    // q[0] to q[jk]
    for (i = 0; i <= jk; i++) {
        for (j = 0, fw = 0.0; j <= jx; j++) fw += x[j] * f[jx + i - j];
        q[i] = fw;
    }

    int jz = jk;
    int n = 0;
    int ih = 0;
    for (;;) {
        // distil q[] into iq[], in reverse
        for (i = 0, j = jz, z = q[jz]; j > 0; i++, j--) {
            fw = static_cast<double>(static_cast<std::int32_t>(0x1p-24 * z));
            iq[i] = static_cast<std::int32_t>(z - 0x1p24 * fw);
            z = q[j - 1] + fw;
        }

        // n
        z = std::scalbn(z, q0);            // the actual value of z
        z -= 8.0 * std::floor(z * 0.125);  // no whole part of 8 or more
        n = static_cast<std::int32_t>(z);
        z -= static_cast<double>(n);
        ih = 0;
        if (q0 > 0) {  // iq[jz - 1] is needed for n
            i = iq[jz - 1] >> (24 - q0);
            n += i;
            iq[jz - 1] -= i << (24 - q0);
            ih = iq[jz - 1] >> (23 - q0);
        } else if (q0 == 0) {
            ih = iq[jz - 1] >> 23;
        } else if (z >= 0.5) {
            ih = 2;
        }

        if (ih > 0) {  // q > 0.5
            n += 1;
            int carry = 0;
            for (i = 0; i < jz; i++) {  // 1 - q
                j = iq[i];
                if (carry == 0) {
                    if (j != 0) {
                        carry = 1;
                        iq[i] = 0x1000000 - j;
                    }
                } else {
                    iq[i] = 0xffffff - j;
                }
            }
            if (q0 > 0) {  // rare: 1 in 12
                switch (q0) {
                case 1:
                    iq[jz - 1] &= 0x7fffff;
                    break;
                case 2:
                    iq[jz - 1] &= 0x3fffff;
                    break;
                default:
                    break;
                }
            }
            if (ih == 2) {
                z = 1.0 - z;
                if (carry != 0) z -= std::scalbn(1.0, q0);
            }
        }

        // more terms of 2/pi when the remainder cancelled out
        if (z != 0.0) break;
        j = 0;
        for (i = jz - 1; i >= jk; i--) j |= iq[i];
        if (j != 0) break;
        for (k = 1; iq[jk - k] == 0; k++) {
        }
        for (i = jz + 1; i <= jz + k; i++) {  // q[jz + 1] to q[jz + k]
            f[jx + i] = static_cast<double>(kTwoOverPi[jv + i]);
            for (j = 0, fw = 0.0; j <= jx; j++) fw += x[j] * f[jx + i - j];
            q[i] = fw;
        }
        jz += k;
    }

    // chop off zero terms
    if (z == 0.0) {
        jz -= 1;
        q0 -= 24;
        while (iq[jz] == 0) {
            jz--;
            q0 -= 24;
        }
    } else {  // z in 24-bit pieces where needed
        z = std::scalbn(z, -q0);
        if (z >= 0x1p24) {
            fw = static_cast<double>(static_cast<std::int32_t>(0x1p-24 * z));
            iq[jz] = static_cast<std::int32_t>(z - 0x1p24 * fw);
            jz += 1;
            q0 += 24;
            iq[jz] = static_cast<std::int32_t>(fw);
        } else {
            iq[jz] = static_cast<std::int32_t>(z);
        }
    }

    // the integer pieces as floating point
    fw = std::scalbn(1.0, q0);
    for (i = jz; i >= 0; i--) {
        q[i] = fw * static_cast<double>(iq[i]);
        fw *= 0x1p-24;
    }

    // pi/2 [0..jp] * q[jz..0]
    for (i = jz; i >= 0; i--) {
        for (fw = 0.0, k = 0; k <= jp && k <= jz - i; k++) fw += kPiOverTwo[k] * q[i + k];
        fq[jz - i] = fw;
    }

    // fq[] into y[]
    fw = 0.0;
    for (i = jz; i >= 0; i--) fw += fq[i];
    y[0] = ih == 0 ? fw : -fw;
    fw = fq[0] - fw;
    for (i = 1; i <= jz; i++) fw += fq[i];
    y[1] = ih == 0 ? fw : -fw;
    return n & 7;
}

// x rem pi/2 in y[0] + y[1]; returns the quotient n (what matters: n mod 4). Only for
// |x| above about pi/4.
int ReduceHalfPi(double x, double* y)
{
    constexpr double toint = 1.5 / 2.22044604925031308085e-16;  // 1.5 / DBL_EPSILON
    constexpr double pio4 = 0x1.921fb54442d18p-1;
    constexpr double invpio2 = 6.36619772367581382433e-01;  // 53 bits of 2/pi, 0x3FE45F30, 0x6DC9C883
    constexpr double pio2_1 = 1.57079632673412561417e+00;   // first 33 bits of pi/2, 0x3FF921FB, 0x54400000
    constexpr double pio2_1t = 6.07710050650619224932e-11;  // pi/2 - pio2_1, 0x3DD0B461, 0x1A626331
    constexpr double pio2_2 = 6.07710050630396597660e-11;   // second 33 bits, 0x3DD0B461, 0x1A600000
    constexpr double pio2_2t = 2.02226624879595063154e-21;  // pi/2 - (pio2_1 + pio2_2), 0x3BA3198A, 0x2E037073
    constexpr double pio2_3 = 2.02226624871116645580e-21;   // third 33 bits, 0x3BA3198A, 0x2E000000
    constexpr double pio2_3t = 8.47842766036889956997e-32;  // the rest, 0x397B839A, 0x252049C1

    const std::uint64_t bits = Bits(x);
    const bool sign = (bits >> 63) != 0;
    const std::uint32_t ix = static_cast<std::uint32_t>(bits >> 32) & 0x7fffffff;

    // one multiple of pi/2 subtracted in one or two rounds
    auto near = [&](int k) {
        const double kk = k;
        if (!sign) {
            const double z = x - kk * pio2_1;
            y[0] = z - kk * pio2_1t;
            y[1] = (z - y[0]) - kk * pio2_1t;
            return k;
        }
        const double z = x + kk * pio2_1;
        y[0] = z + kk * pio2_1t;
        y[1] = (z - y[0]) + kk * pio2_1t;
        return -k;
    };

    bool medium = false;
    if (ix <= 0x400f6a7a) {  // |x| ~<= 5pi/4
        if ((ix & 0xfffff) == 0x921fb)
            medium = true;  // |x| ~= pi/2 or 2pi/2: cancellation
        else if (ix <= 0x4002d97c)
            return near(1);  // |x| ~<= 3pi/4
        else
            return near(2);
    } else if (ix <= 0x401c463b) {  // |x| ~<= 9pi/4
        if (ix <= 0x4015fdbc) {     // |x| ~<= 7pi/4
            if (ix == 0x4012d97c)
                medium = true;  // |x| ~= 3pi/2
            else
                return near(3);
        } else {
            if (ix == 0x401921fb)
                medium = true;  // |x| ~= 4pi/2
            else
                return near(4);
        }
    }
    if (medium || ix < 0x413921fb) {  // |x| ~< 2^20 (pi/2)
        // rint(x / (pi/2))
        double fn = x * invpio2 + toint - toint;
        int n = static_cast<std::int32_t>(fn);
        double r = x - fn * pio2_1;
        double w = fn * pio2_1t;  // first round, good to 85 bits
        if (r - w < -pio4) {
            n--;
            fn--;
            r = x - fn * pio2_1;
            w = fn * pio2_1t;
        } else if (r - w > pio4) {
            n++;
            fn++;
            r = x - fn * pio2_1;
            w = fn * pio2_1t;
        }
        y[0] = r - w;
        const int ex = static_cast<int>(ix >> 20);
        int ey = static_cast<int>(Bits(y[0]) >> 52 & 0x7ff);
        if (ex - ey > 16) {  // second round, good to 118 bits
            double t = r;
            w = fn * pio2_2;
            r = t - w;
            w = fn * pio2_2t - ((t - r) - w);
            y[0] = r - w;
            ey = static_cast<int>(Bits(y[0]) >> 52 & 0x7ff);
            if (ex - ey > 49) {  // third round, good to 151 bits, covers every case
                t = r;
                w = fn * pio2_3;
                r = t - w;
                w = fn * pio2_3t - ((t - r) - w);
                y[0] = r - w;
            }
        }
        y[1] = (r - y[0]) - w;
        return n;
    }

    if (ix >= 0x7ff00000) {  // inf or NaN
        y[0] = y[1] = x - x;
        return 0;
    }
    // z = scalbn(|x|, -ilogb(x) + 23), in three 24-bit pieces
    double z = FromBits((bits & (~std::uint64_t{0} >> 12)) | (std::uint64_t{0x3ff + 23} << 52));
    double tx[3] = {};
    double ty[2] = {};
    int i = 0;
    for (; i < 2; i++) {
        tx[i] = static_cast<double>(static_cast<std::int32_t>(z));
        z = (z - tx[i]) * 0x1p24;
    }
    tx[i] = z;
    while (tx[i] == 0.0) i--;  // the first piece is not zero
    const int n = ReduceLarge(tx, ty, static_cast<int>(ix >> 20) - (0x3ff + 23), i + 1);
    if (sign) {
        y[0] = -ty[0];
        y[1] = -ty[1];
        return -n;
    }
    y[0] = ty[0];
    y[1] = ty[1];
    return n;
}

}  // namespace

double ElementaryAtan(double x)
{
    const std::uint32_t high = HighWord(x);
    const bool sign = (high >> 31) != 0;
    const std::uint32_t ix = high & 0x7fffffff;
    int id = 0;
    if (ix >= 0x44100000) {  // |x| >= 2^66
        if (std::isnan(x)) return x;
        const double z = kAtanHi[3] + 0x1p-120F;
        return sign ? -z : z;
    }
    if (ix < 0x3fdc0000) {                // |x| < 0.4375
        if (ix < 0x3e400000) return x;  // |x| < 2^-27
        id = -1;
    } else {
        x = std::fabs(x);
        if (ix < 0x3ff30000) {      // |x| < 1.1875
            if (ix < 0x3fe60000) {  // 7/16 <= |x| < 11/16
                id = 0;
                x = (2.0 * x - 1.0) / (2.0 + x);
            } else {  // 11/16 <= |x| < 19/16
                id = 1;
                x = (x - 1.0) / (x + 1.0);
            }
        } else if (ix < 0x40038000) {  // |x| < 2.4375
            id = 2;
            x = (x - 1.5) / (1.0 + 1.5 * x);
        } else {  // 2.4375 <= |x| < 2^66
            id = 3;
            x = -1.0 / x;
        }
    }
    double z = x * x;
    const double w = z * z;
    // the sum of aT[i] z^(i+1), in odd and even parts
    const double s1 =
        z * (kAtanT[0] + w * (kAtanT[2] + w * (kAtanT[4] + w * (kAtanT[6] + w * (kAtanT[8] + w * kAtanT[10])))));
    const double s2 = w * (kAtanT[1] + w * (kAtanT[3] + w * (kAtanT[5] + w * (kAtanT[7] + w * kAtanT[9]))));
    if (id < 0) return x - x * (s1 + s2);
    z = kAtanHi[id] - (x * (s1 + s2) - kAtanLo[id] - x);
    return sign ? -z : z;
}

double ElementarySin(double x)
{
    const std::uint32_t ix = HighWord(x) & 0x7fffffff;
    if (ix <= 0x3fe921fb) {               // |x| ~< pi/4
        if (ix < 0x3e500000) return x;  // |x| < 2^-26
        return KernelSin(x, 0.0, 0);
    }
    if (ix >= 0x7ff00000) return x - x;  // inf or NaN
    double y[2];
    const int n = ReduceHalfPi(x, y);
    switch (n & 3) {
    case 0:
        return KernelSin(y[0], y[1], 1);
    case 1:
        return KernelCos(y[0], y[1]);
    case 2:
        return -KernelSin(y[0], y[1], 1);
    default:
        return -KernelCos(y[0], y[1]);
    }
}

double ElementaryCos(double x)
{
    const std::uint32_t ix = HighWord(x) & 0x7fffffff;
    if (ix <= 0x3fe921fb) {                // |x| ~< pi/4
        if (ix < 0x3e46a09e) return 1.0;  // |x| < 2^-27 sqrt(2)
        return KernelCos(x, 0);
    }
    if (ix >= 0x7ff00000) return x - x;  // inf or NaN
    double y[2];
    const int n = ReduceHalfPi(x, y);
    switch (n & 3) {
    case 0:
        return KernelCos(y[0], y[1]);
    case 1:
        return -KernelSin(y[0], y[1], 1);
    case 2:
        return -KernelCos(y[0], y[1]);
    default:
        return KernelSin(y[0], y[1], 1);
    }
}
