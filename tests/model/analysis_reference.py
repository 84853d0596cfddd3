#!/usr/bin/env python3
# SPDX-License-Identifier: GPL-3.0-or-later
"""Independent reference figures for the antenna analysis tests.

Written from the textbook definitions with mpmath (50 digits), sharing no code with the
program: the pattern of an n-turn helix in the Hansen-Woodyard phase, its half-power and
first-null beamwidths found by root finding on the continuous function (not on a grid), the
directivity by adaptive quadrature, and the closed forms. Run: python3 analysis_reference.py
"""
import mpmath as mp

mp.mp.dps = 50


def figures(f_mhz, O, alfa_deg, n, z0=50):
    lam = mp.mpf(300) / f_mhz
    C = O * lam
    RZ = mp.tan(mp.radians(alfa_deg)) * C
    D = C / mp.pi
    LZ = mp.sqrt(mp.pi**2 * D * D + RZ * RZ)
    P = (LZ / lam) / (RZ / lam + mp.mpf(2 * n + 1) / (2 * n))
    sinN = mp.sin(mp.pi / (2 * n))

    def F(t):
        psi = 2 * mp.pi * (mp.cos(t) * RZ / lam - LZ / lam / P)
        return abs(mp.sin(n * psi / 2) * sinN * mp.cos(t) / mp.sin(psi / 2))

    # The maximum: the main beam on the axis (checked against a coarse scan).
    Fmax = max(F(mp.mpf(10) ** -9), max(F(mp.pi * i / 20000) for i in range(1, 20001)))
    half = Fmax / mp.sqrt(2)
    # Walk out from the axis to bracket the -3 dB point and the first null.
    step = mp.pi / 36000
    t = step
    while F(t) > half:
        t += step
    t3 = mp.findroot(lambda x: F(x) - half, (t - step, t), solver='bisect')
    while F(t + step) < F(t):
        t += step
    # The first null is a zero of the pattern's numerator.
    tnull = mp.findroot(
        lambda x: mp.sin(n * (2 * mp.pi * (mp.cos(x) * RZ / lam - LZ / lam / P)) / 2) * mp.cos(x),
        (t - step, t + step), solver='bisect')
    # Side lobe: the largest value beyond the first null.
    side = max(F(tnull + (mp.pi - tnull) * i / 20000) for i in range(1, 20001))
    integral = mp.quad(lambda x: (F(x) / Fmax) ** 2 * mp.sin(x),
                       mp.linspace(0, mp.pi, 200))
    Dir = 2 / integral
    Cl, Sl = O, mp.tan(mp.radians(alfa_deg)) * O
    kw = 8.3 * Cl ** (mp.sqrt(n + 2) - 1) * (n * Sl) ** 0.8 * \
        (mp.tan(mp.radians(12.5)) / mp.tan(mp.radians(alfa_deg))) ** (mp.sqrt(n) / 2)
    R = 140 * Cl
    return {
        'hpbw': 2 * mp.degrees(t3),
        'fnbw': 2 * mp.degrees(tnull),
        'side_lobe_db': 20 * mp.log10(side / Fmax),
        'front_to_back_db': 20 * mp.log10(F(mp.mpf('0.00001')) / F(mp.pi)),
        'directivity_dbi': 10 * mp.log10(Dir),
        'king_wong_dbi': 10 * mp.log10(kw),
        'classic_dbi': 10 * mp.log10(15 * n * Cl * Cl * Sl),
        'hpbw_formula': 52 / (Cl * mp.sqrt(n * Sl)),
        'fnbw_formula': 115 / (Cl * mp.sqrt(n * Sl)),
        'axial_ratio': mp.mpf(2 * n + 1) / (2 * n),
        'band_low': f_mhz * 0.75 / O,
        'band_high': f_mhz * mp.mpf(4) / 3 / O,
        'R': R,
        'vswr': max(R / z0, z0 / R),
        'transformer': mp.sqrt(R * z0),
        'quarter_wave_cm': lam / 4 * 100,
        'wire_min_mm': 0.006 * lam * 1000,
        'wire_max_mm': 0.05 * lam * 1000,
    }


if __name__ == '__main__':
    for design in [(2400, mp.mpf('1.1'), mp.mpf('13.5'), 10), (433.92, mp.mpf('0.95'),
                   mp.mpf('12.5'), 7)]:
        print(design)
        for k, v in figures(*design).items():
            print(f'  {k:18s} {mp.nstr(v, 12)}')
