#!/usr/bin/python3
"""make-sounds.py: synthesises the game's seven sound effects as 16-bit mono masters at
44.1 kHz into OUT_DIR (tools/make-sounds.sh encodes them for the game).

Everything is made here from sines and seeded noise, so the sound is our own and a run
rewrites the same samples: one seed, and every clip draws from its own generator, so a
change to one clip leaves the others as they were. Each clip is finished the same way
(finish()): low rumble a phone cannot play taken out, DC removed, levelled to its planned
momentary loudness (tools/sound_meter.py), true peak held under -1 dBTP by a look-ahead
limiter, and faded in and out over a few milliseconds so that nothing clicks.

Usage: make-sounds.py OUT_DIR
"""
import math
import os
import sys
import wave

import numpy as np
from scipy import signal

sys.path.insert(0, os.path.dirname(os.path.abspath(__file__)))
import sound_meter  # noqa: E402

RATE = 44100
SEED = 20270102
# The MP3 encoding takes about half an LU off (its band ends near 11 kHz): the masters are
# levelled that much over the plan, which holds for the shipped clips.
CODEC_LOUDNESS_LOSS = 0.5
PEAK_CEILING = -2.0  # dBTP the limiter aims for, under the plan's -1: MP3 adds a little


def rng_for(name):
    return np.random.default_rng([SEED, sum(ord(c) * 131 ** i for i, c in enumerate(name)) % (2 ** 32)])


def t_of(seconds):
    return np.arange(int(round(seconds * RATE))) / RATE


def band(x, low, high, order=2):
    return signal.sosfilt(signal.butter(order, [low, high], "bandpass", fs=RATE, output="sos"), x)


def highpass(x, cutoff, order=2):
    return signal.sosfilt(signal.butter(order, cutoff, "highpass", fs=RATE, output="sos"), x)


def lowpass(x, cutoff, order=2):
    return signal.sosfilt(signal.butter(order, cutoff, "lowpass", fs=RATE, output="sos"), x)


def decay(t, tau):
    return np.exp(-t / tau)


def place(out, sound, at):
    """Adds `sound` into `out` from `at` seconds on, cut at the end of `out`."""
    start = int(round(at * RATE))
    if start >= len(out):
        return
    n = min(len(sound), len(out) - start)
    out[start:start + n] += sound[:n]


def mode(t, freq, tau, phase=0.0):
    """One decaying resonance of a struck body."""
    return np.sin(2 * math.pi * freq * t + phase) * decay(t, tau)


def tail(t, share=0.35):
    """1, then a cosine down to 0 over the last `share` of the clip: a natural end."""
    start = t[-1] * (1.0 - share)
    return np.where(t < start, 1.0, 0.5 + 0.5 * np.cos(math.pi * np.clip((t - start) / (t[-1] - start), 0, 1)))


def sweep(t, f_start, f_end, curve):
    """A sine whose pitch glides from f_start to f_end with an exponential curve (s)."""
    freq = f_end + (f_start - f_end) * np.exp(-t / curve)
    return np.sin(2 * math.pi * np.cumsum(freq) / RATE)


def limiter(x, ceiling_db, lookahead=0.003, release=0.06):
    """A look-ahead peak limiter on the four-times oversampled signal: the gain falls
    ahead of every peak and recovers over `release`, so no sample is clipped or squared."""
    ceiling = 10 ** (ceiling_db / 20.0)
    up = signal.resample_poly(np.concatenate([x, np.zeros(64)]), 4, 1)[: 4 * len(x)]
    peaks = np.abs(up).reshape(len(x), 4).max(axis=1)
    need = np.minimum(1.0, ceiling / np.maximum(peaks, 1e-9))
    ahead = max(1, int(lookahead * RATE))
    # The least gain needed anywhere in the next `ahead` samples, reached by a linear ramp.
    held = np.array([need[i:i + ahead].min() for i in range(len(need))])
    coef = math.exp(-1.0 / (release * RATE))
    gain = np.empty_like(held)
    g = 1.0
    for i, target in enumerate(held):
        g = target if target < g else target + (g - target) * coef
        gain[i] = g
    smooth = np.convolve(gain, np.ones(ahead) / ahead)[ahead - 1: ahead - 1 + len(gain)]
    return x * np.minimum(smooth, held)


def fade(x, fade_in=0.003, fade_out=0.008):
    n_in, n_out = int(fade_in * RATE), int(fade_out * RATE)
    x = x.copy()
    x[:n_in] *= 0.5 - 0.5 * np.cos(np.linspace(0, math.pi, n_in))
    x[-n_out:] *= 0.5 + 0.5 * np.cos(np.linspace(0, math.pi, n_out))
    return x


def finish(name, x):
    """Levels a raw mix to the plan: loudness by gain, peaks by the limiter, then the fades."""
    x = highpass(x, 90.0, order=4)
    target = sound_meter.LOUDNESS_TARGET[name] + CODEC_LOUDNESS_LOSS
    for _ in range(8):
        x = x - np.mean(x)
        limited = limiter(x, PEAK_CEILING)
        shaped = fade(limited)
        loud = sound_meter.momentary_max(shaped, RATE)
        if abs(loud - target) < 0.05:
            break
        x = x * 10 ** ((target - loud) / 20.0)
    reduction = 20 * math.log10(max(1e-9, float(np.max(np.abs(x)))) / max(1e-9, float(np.max(np.abs(limited)))))
    print("%-17s limiter takes up to %4.1f dB off the peaks" % (name, reduction))
    return shaped


# The clips ----------------------------------------------------------------------------

def shoot(rng):
    """A cannon: a sharp crack on top of a boom. The boom's body is a falling low tone
    driven into saturation, so that its harmonics (200 Hz to 1 kHz) carry it on a phone."""
    t = t_of(0.5)
    out = np.zeros_like(t)
    crack = highpass(rng.standard_normal(len(t)), 1800) * decay(t, 0.007)
    crack += 0.6 * band(rng.standard_normal(len(t)), 3000, 9000) * decay(t, 0.003)
    out += 0.9 * crack
    body = sweep(t, 190.0, 55.0, 0.05) * decay(t, 0.09)
    out += 0.5 * highpass(np.tanh(4.0 * body), 220)
    punch = band(rng.standard_normal(len(t)), 250, 1400, 3) * decay(t, 0.045)
    out += 1.6 * punch
    rumble = band(rng.standard_normal(len(t)), 300, 1800) * decay(t, 0.11)
    out += 0.8 * np.tanh(2.0 * rumble)
    smoke = band(rng.standard_normal(len(t)), 1500, 6000) * decay(t, 0.09)
    out += 0.15 * smoke
    # Driven into soft saturation, as a cannon's blast overdrives the air: loud without
    # a single tall spike for the limiter to dig into.
    return np.tanh(2.5 * out) * tail(t)


def explode(rng):
    """A floor falling: a blast, a crumbling rumble, and debris (stones and splinters
    striking at random times, thinning out)."""
    t = t_of(1.0)
    out = np.zeros_like(t)
    blast = band(rng.standard_normal(len(t)), 200, 2500, 2) * decay(t, 0.08)
    out += 1.3 * np.tanh(2.5 * blast)
    body = sweep(t, 120.0, 40.0, 0.1) * decay(t, 0.25)
    out += 0.4 * np.tanh(5.0 * body)
    crumble = band(rng.standard_normal(len(t)), 350, 2200, 2)
    crumble *= (0.6 + 0.4 * lowpass(rng.standard_normal(len(t)), 25, 1) * 8) * decay(t, 0.3)
    out += 0.9 * np.tanh(crumble)
    # Debris: each piece a short knock of two or three resonances.
    count = 70
    times = np.sort(0.03 + rng.exponential(0.22, count))
    for at in times:
        if at > 0.92:
            continue
        k = t_of(0.05)
        f = rng.uniform(700, 4200)
        piece = mode(k, f, rng.uniform(0.005, 0.02)) + 0.5 * mode(k, f * rng.uniform(1.4, 2.3), 0.006)
        piece += 0.5 * highpass(rng.standard_normal(len(k)), 2000) * decay(k, 0.002)
        place(out, piece * rng.uniform(0.08, 0.3) * math.exp(-at / 0.5), at)
    return out * tail(t, 0.2)


def ball_entered(rng):
    """A heavy ball landing in a wooden tower: a low knock whose body rings in the wood's
    inharmonic modes, the higher ones dying first."""
    t = t_of(0.3)
    out = np.zeros_like(t)
    base = 210.0
    for ratio, tau, gain in ((1.0, 0.07, 0.35), (2.31, 0.05, 1.0), (3.72, 0.035, 0.8), (5.47, 0.022, 0.55),
                             (7.9, 0.014, 0.35), (10.6, 0.009, 0.25)):
        out += gain * mode(t, base * ratio * rng.uniform(0.99, 1.01), tau, rng.uniform(0, math.pi))
    impact = band(rng.standard_normal(len(t)), 600, 4000) * decay(t, 0.004)
    out += 1.2 * impact
    thud = band(rng.standard_normal(len(t)), 300, 1100) * decay(t, 0.02)
    out += 1.0 * thud
    return np.tanh(1.5 * out) * tail(t, 0.5)


def perfect(rng):
    """Praise: a bright chime rising over four notes of a major chord, each a bell-like
    tone (fundamental, octave, a little twelfth) that rings on under the next."""
    t = t_of(0.8)
    out = np.zeros_like(t)
    notes = (1046.5, 1318.5, 1568.0, 2093.0)  # C6 E6 G6 C7
    for i, freq in enumerate(notes):
        k = t_of(0.8 - 0.065 * i)
        ring = 0.34 if i == len(notes) - 1 else 0.2
        tone = mode(k, freq, ring) + 0.35 * mode(k, 2 * freq * 1.002, ring * 0.5) + 0.12 * mode(k, 3 * freq, ring * 0.3)
        tone += 0.25 * highpass(rng.standard_normal(len(k)), 4000) * decay(k, 0.003)  # the strike
        place(out, tone * (0.8 + 0.1 * i), 0.065 * i)
    shimmer = sweep(t, 2600.0, 4200.0, 0.25) * np.minimum(1.0, t / 0.2) * decay(t, 0.15) * 0.08
    return (out + shimmer) * tail(t, 0.4)


def add_coin(rng):
    """A short jingle of coins: a handful of small metal discs striking one another,
    each ringing in a few inharmonic partials."""
    t = t_of(0.5)
    out = np.zeros_like(t)
    times = [0.0, 0.045, 0.08, 0.13, 0.17, 0.22, 0.29]
    for i, at in enumerate(times):
        k = t_of(0.3)
        f = rng.uniform(2300, 3600)
        coin = np.zeros_like(k)
        for ratio, tau, gain in ((1.0, 0.12, 1.0), (1.52, 0.07, 0.6), (2.33, 0.04, 0.4), (2.97, 0.025, 0.25)):
            coin += gain * mode(k, f * ratio, tau * rng.uniform(0.8, 1.2), rng.uniform(0, math.pi))
        coin += 0.6 * band(rng.standard_normal(len(k)), 2500, 8000) * decay(k, 0.002)
        place(out, coin * rng.uniform(0.5, 1.0) * (1.0 if i < 2 else 0.75), at)
    # The low body of the first clink, so the jingle does not sound thin.
    out += 0.15 * mode(t, 1180.0, 0.05)
    return out * tail(t, 0.3)


def victory_applause(rng):
    """A crowd clapping and cheering: many separate claps at random times (each a short
    burst of noise through a hand's own resonance) over a bed of voices."""
    length = 1.9
    t = t_of(length)
    out = np.zeros_like(t)
    envelope = np.minimum(1.0, t / 0.12) * np.where(t > 1.1, np.exp(-(t - 1.1) / 0.3), 1.0)
    # Claps: about 90 a second from a crowd, each hand pair with its own pitch.
    at = 0.0
    while at < length - 0.05:
        at += rng.exponential(1.0 / 90.0)
        k = t_of(0.04)
        centre = rng.uniform(900, 2600)
        clap = band(rng.standard_normal(len(k)), centre / 1.6, centre * 1.6)
        clap *= np.minimum(1.0, k / 0.0008) * decay(k, rng.uniform(0.006, 0.014))
        near = rng.uniform(0.25, 1.0) ** 2
        place(out, clap * near * 0.9 * np.interp(at, t, envelope), at)
    # The cheer: voices as noise through vowel formants, swelling and slowly moving.
    bed = np.zeros_like(t)
    for f1, f2 in ((700, 1150), (550, 1700), (800, 1300)):
        drift = 1.0 + 0.08 * np.sin(2 * math.pi * rng.uniform(0.6, 1.5) * t + rng.uniform(0, 6))
        voice = band(rng.standard_normal(len(t)), f1 * 0.8, f1 * 1.25) + 0.6 * band(rng.standard_normal(len(t)), f2 * 0.85, f2 * 1.2)
        bed += voice * drift
    out += 0.22 * bed * envelope
    # A few shouts: gliding voiced tones ("hey!", "woo!") inside the crowd.
    for _ in range(4):
        start = rng.uniform(0.05, 0.7)
        k = t_of(rng.uniform(0.25, 0.45))
        pitch = rng.uniform(260, 420)
        glide = pitch * (1.0 + 0.25 * np.sin(math.pi * k / k[-1]))
        phase = 2 * math.pi * np.cumsum(glide) / RATE
        voiced = sum(np.sin(h * phase) / h for h in range(1, 9))
        voiced = band(voiced, 500, 3000) * np.sin(math.pi * k / k[-1]) ** 2
        place(out, 0.09 * voiced, start)
    return out


def speed_boost(rng):
    """A whoosh: air rushing past, noise through a band that sweeps up and back."""
    t = t_of(0.5)
    noise = rng.standard_normal(len(t))
    centre = 500 + 2600 * np.sin(math.pi * np.clip(t / 0.42, 0, 1)) ** 1.5
    # A state-variable band pass whose centre follows the sweep, sample by sample.
    low = bandpass = 0.0
    out = np.empty_like(t)
    q = 0.45
    for i, x in enumerate(noise):
        f = 2.0 * math.sin(math.pi * centre[i] / RATE)
        high = x - low - q * bandpass
        bandpass += f * high
        low += f * bandpass
        out[i] = bandpass
    envelope = np.sin(math.pi * np.clip(t / 0.48, 0, 1)) ** 2
    return out * envelope


CLIPS = {
    "shoot": shoot,
    "explode": explode,
    "ball-entered": ball_entered,
    "perfect": perfect,
    "add-coin": add_coin,
    "victory-applause": victory_applause,
    "speed-boost": speed_boost,
}


def write_wav(path, x):
    pcm = np.clip(np.round(x * 32767.0), -32768, 32767).astype("<i2")
    with wave.open(path, "wb") as out:
        out.setnchannels(1)
        out.setsampwidth(2)
        out.setframerate(RATE)
        out.writeframes(pcm.tobytes())


def main(argv):
    if len(argv) != 1:
        sys.exit(__doc__)
    os.makedirs(argv[0], exist_ok=True)
    for name, make in CLIPS.items():
        write_wav(os.path.join(argv[0], name + ".wav"), finish(name, make(rng_for(name))))


if __name__ == "__main__":
    main(sys.argv[1:])
