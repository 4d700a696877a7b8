"""sound_meter: the measures that the game's sound clips are made to and checked against.

Used by tools/make-sounds.py (to set each clip's level), tools/sound-levels.py (prints the
figures), tools/sound-mix.py (a battle's mixed peak) and the unit test of the committed
clips. Samples are mono float arrays in [-1, 1].

- band shares: the fraction of the clip's energy in each band, from one FFT of the whole
  clip (a phone's speaker gives little below about 300 Hz);
- momentary loudness: EBU R128's 400 ms window of K-weighted power (ITU-R BS.1770), its
  maximum over the clip padded with silence to at least 0.4 s, in LUFS;
- true peak: the sample peak of the clip upsampled four times (BS.1770's method), dBTP;
- DC offset and the peak of the first and last half millisecond (a click shows there).
"""
import math
import subprocess
import struct

import numpy as np
from scipy import signal

BANDS = [(0, 300), (300, 2000), (2000, 6000), (6000, 8000), (8000, None)]
SPEAKER_BAND = (300, 8000)

# The loudness plan. The shot and a falling floor are what a battle is made of and come
# loudest; the others sit a few LU under them so that they read over a battle without
# masking it. Every clip: true peak at most -1 dBTP, most of its energy where a phone's
# speaker plays, no DC, a faded start and end.
LOUDEST = ("shoot", "explode")
LOUDNESS_TARGET = {"shoot": -13.0, "explode": -13.0, "ball-entered": -16.0, "perfect": -17.0,
                   "add-coin": -17.0, "victory-applause": -17.0, "speed-boost": -18.0}
LOUDNESS_TOLERANCE = 1.0         # LU around the target
LOUDEST_MARGIN = 2.0             # LU between the loudest and every other clip
TRUE_PEAK_MAX = -1.0             # dBTP
SPEAKER_SHARE_MIN = 0.60         # of the energy between 300 Hz and 8 kHz
DC_MAX = 1e-3                    # of full scale
EDGE_PEAK_MAX = -20.0            # dBFS over the first and last 0.5 ms


def db(value, floor=1e-12):
    return 10.0 * math.log10(max(value, floor))


def decode(path, rate=None):
    """A clip file as (samples, rate): MP3 decoded by mpg123 (the library the desktop build
    decodes with, gapless as there), WAV (PCM or IMA ADPCM) by sox; `rate` resamples."""
    path = str(path)
    if path.endswith(".mp3"):
        data = subprocess.run(["mpg123", "-q", "-m", "-e", "s16", "-w", "-", path], check=True, capture_output=True).stdout
        # A streaming WAV header (its sizes unknown): the rate, then every byte after "data".
        file_rate = struct.unpack_from("<I", data, 24)[0]
        raw = data[data.index(b"data", 12) + 8:]
        samples = np.frombuffer(raw[: len(raw) // 2 * 2], dtype="<i2").astype(np.float64) / 32768.0
    else:
        file_rate = int(subprocess.run(["soxi", "-r", path], check=True, capture_output=True, text=True).stdout)
        raw = subprocess.run(["sox", "-D", path, "-t", "f32", "-c", "1", "-"], check=True, capture_output=True).stdout
        samples = np.frombuffer(raw, dtype="<f4").astype(np.float64)
    if rate and rate != file_rate:
        g = math.gcd(rate, file_rate)
        samples = signal.resample_poly(samples, rate // g, file_rate // g)
        file_rate = rate
    return samples, file_rate


def band_shares(x, rate):
    spectrum = np.abs(np.fft.rfft(x)) ** 2
    freqs = np.fft.rfftfreq(len(x), 1.0 / rate)
    total = spectrum.sum() or 1.0
    shares = []
    for low, high in BANDS:
        mask = freqs >= low if high is None else (freqs >= low) & (freqs < high)
        shares.append(spectrum[mask].sum() / total)
    low, high = SPEAKER_BAND
    speaker = spectrum[(freqs >= low) & (freqs < high)].sum() / total
    centroid = float((spectrum * freqs).sum() / total)
    return shares, speaker, centroid


def level_above(x, rate, cutoff=300.0):
    """RMS level, dBFS, of what a phone's speaker plays: the clip above `cutoff`."""
    sos = signal.butter(4, cutoff, "highpass", fs=rate, output="sos")
    y = signal.sosfilt(sos, x)
    return db(float(np.mean(y * y)))


def k_weighting(rate):
    """BS.1770's two K-weighting stages for any rate, from their analogue prototypes
    (the 48 kHz coefficients of the recommendation come out of the same formulas)."""
    # Stage 1: high shelf, +4 dB above about 1.5 kHz.
    f0, gain, q = 1681.974450955533, 3.999843853973347, 0.7071752369554196
    k = math.tan(math.pi * f0 / rate)
    vh = 10 ** (gain / 20.0)
    vb = vh ** 0.4996667741545416
    a0 = 1.0 + k / q + k * k
    b1 = [(vh + vb * k / q + k * k) / a0, 2.0 * (k * k - vh) / a0, (vh - vb * k / q + k * k) / a0]
    a1 = [1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0]
    # Stage 2: the RLB high pass near 38 Hz.
    f0, q = 38.13547087602444, 0.5003270373238773
    k = math.tan(math.pi * f0 / rate)
    a0 = 1.0 + k / q + k * k
    b2 = [1.0, -2.0, 1.0]
    a2 = [1.0, 2.0 * (k * k - 1.0) / a0, (1.0 - k / q + k * k) / a0]
    return np.array([b1 + a1, b2 + a2])


def momentary_max(x, rate):
    """Maximum momentary loudness, LUFS: 400 ms windows every millisecond over the clip
    padded with silence to at least 0.4 s (a window that overhangs the end sees silence)."""
    window = int(round(0.4 * rate))
    padded = np.concatenate([x, np.zeros(window)])
    y = signal.sosfilt(k_weighting(rate), padded)
    power = np.concatenate([[0.0], np.cumsum(y * y)])
    step = max(1, rate // 1000)
    starts = np.arange(0, max(1, len(x)), step)
    sums = power[starts + window] - power[starts]
    return -0.691 + db(float(sums.max() / window))


def true_peak(x):
    """dBTP: the peak of the clip upsampled four times."""
    up = signal.resample_poly(np.concatenate([x, np.zeros(64)]), 4, 1, window=("kaiser", 8.0))
    return 20.0 * math.log10(max(float(np.max(np.abs(up))), 1e-9))


def edge_peaks(x, rate):
    n = max(1, int(round(0.0005 * rate)))
    peak = lambda part: 20.0 * math.log10(max(float(np.max(np.abs(part))), 1e-9))
    return peak(x[:n]), peak(x[-n:])


def measure(x, rate):
    shares, speaker, centroid = band_shares(x, rate)
    start, end = edge_peaks(x, rate)
    return {
        "length": len(x) / rate, "shares": shares, "speaker": speaker, "centroid": centroid,
        "above300": level_above(x, rate), "momentary": momentary_max(x, rate),
        "true_peak": true_peak(x), "dc": float(np.mean(x)), "edge_start": start, "edge_end": end,
    }


def problems(name, m):
    """What keeps a clip from the plan; empty when it meets it."""
    out = []
    target = LOUDNESS_TARGET.get(name)
    if target is None:
        return ["%s is not one of the game's clips" % name]
    if abs(m["momentary"] - target) > LOUDNESS_TOLERANCE:
        out.append("momentary loudness %.1f LUFS, planned %.1f +- %.1f" % (m["momentary"], target, LOUDNESS_TOLERANCE))
    if m["true_peak"] > TRUE_PEAK_MAX:
        out.append("true peak %.2f dBTP above %.1f" % (m["true_peak"], TRUE_PEAK_MAX))
    if m["speaker"] < SPEAKER_SHARE_MIN:
        out.append("%.0f%% of its energy between 300 Hz and 8 kHz, under %.0f%%" % (100 * m["speaker"], 100 * SPEAKER_SHARE_MIN))
    if abs(m["dc"]) > DC_MAX:
        out.append("DC offset %.4f" % m["dc"])
    if m["edge_start"] > EDGE_PEAK_MAX or m["edge_end"] > EDGE_PEAK_MAX:
        out.append("edges at %.1f / %.1f dBFS: not faded" % (m["edge_start"], m["edge_end"]))
    return out


def order_problems(measures):
    """The shot and the blast come loudest, by LOUDEST_MARGIN over every other clip."""
    out = []
    quietest_loud = min(measures[n]["momentary"] for n in LOUDEST if n in measures)
    for name, m in measures.items():
        if name not in LOUDEST and m["momentary"] > quietest_loud - LOUDEST_MARGIN:
            out.append("%s at %.1f LUFS is within %.0f LU of the loudest clips" % (name, m["momentary"], LOUDEST_MARGIN))
    return out
