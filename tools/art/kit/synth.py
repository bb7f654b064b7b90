"""A small synthesiser. Signals are arrays of samples; a pitch or cut-off is a number, or a list to glide through."""

import io
import wave
from dataclasses import dataclass

import numpy as np

RATE = 22050
_SEMITONES = {"C": -9, "D": -7, "E": -5, "F": -4, "G": -2, "A": 0, "B": 2}


@dataclass
class Sound:
    """What becomes one mono 16-bit .wav file, with its loudest sample at `peak`."""

    signal: np.ndarray
    peak: float = 0.7

    def encode(self):
        samples = np.round(self.signal / np.abs(self.signal).max() * self.peak * 32767).astype("<i2")
        stream = io.BytesIO()
        with wave.open(stream, "wb") as file:
            file.setparams((1, 2, RATE, len(samples), "NONE", ""))
            file.writeframes(samples.tobytes())
        return stream.getvalue()


def clock(seconds):
    return np.arange(round(seconds * RATE)) / RATE


def note(name):
    """The pitch of a note such as "A4" or "F#5", in hertz."""
    return 440 * 2 ** ((_SEMITONES[name[0]] + name.count("#")) / 12 + int(name[-1]) - 4)


def _glide(values, count):
    values = np.log(np.atleast_1d(values))
    return np.exp(np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(values)), values))


def tone(pitch, seconds, harmonics=(1,)):
    """A steady tone, given the strength of each harmonic."""
    phase = 2 * np.pi * np.cumsum(_glide(pitch, len(clock(seconds)))) / RATE
    return sum(strength * np.sin(phase * number) for number, strength in enumerate(harmonics, 1))


def hiss(centre, seconds, width=1.0, seed=0):
    """Noise in a band `width` octaves wide. With one `centre` it loops without a seam."""
    count = len(clock(seconds))
    spectrum = np.fft.rfft(np.random.RandomState(seed).normal(size=count))
    octaves = np.log2(np.maximum(np.fft.rfftfreq(count, 1 / RATE), 1))
    stops = _glide(centre, 3 * np.size(centre) - 2)
    result = np.zeros(count)
    for share, stop in zip(np.eye(len(stops)), stops):
        band = np.fft.irfft(spectrum * np.exp(-2 * ((octaves - np.log2(stop)) / width) ** 2), count)
        result += band / (3 * band.std()) * np.interp(np.linspace(0, 1, count), np.linspace(0, 1, len(stops)), share)
    return result


def shaped(signal, attack=0.003, decay=5.0):
    """Rises for `attack` seconds, then dies away to silence; a greater `decay` dies sooner."""
    time = np.arange(len(signal)) / RATE
    fall = np.clip((time - attack) / (time[-1] - attack), 0, 1)
    return signal * np.minimum(time / attack, 1) ** 2 * np.exp(-decay * fall) * (1 - fall ** 4)


def pluck(pitch, seconds):
    """A string, whose high harmonics die first."""
    numbers = [number for number in range(1, 9) if number * pitch < RATE / 2]
    return sum(shaped(tone(pitch * number, seconds), decay=3 + 2 * number) / number for number in numbers)


def bell(pitch, seconds):
    """Struck metal, whose overtones are out of tune."""
    return sum(shaped(tone(pitch * ratio, seconds), 0.001, 3 + 2 * ratio) * strength
               for ratio, strength in ((1, 1), (2.76, 0.4), (5.4, 0.15)) if ratio * pitch < RATE / 2)


def mix(*parts):
    """Adds signals together. A part is a signal, or (start in seconds, signal)."""
    placed = [(round(part[0] * RATE), part[1]) if isinstance(part, tuple) else (0, part) for part in parts]
    result = np.zeros(max(start + len(signal) for start, signal in placed))
    for start, signal in placed:
        result[start:start + len(signal)] += signal
    return result


def melody(notes, beat, voice, ring=0.6):
    """Plays notes such as "C5 E5 - G5" (a dash is a rest), `beat` seconds apart, on `pluck`, `bell` or the like."""
    return mix(*((index * beat, voice(note(name), ring)) for index, name in enumerate(notes.split()) if name != "-"))


def echoed(signal, delay=0.11, feedback=0.3, repeats=3):
    return mix(*((delay * index, signal * feedback ** index) for index in range(repeats + 1)))


def looped(signal, seconds):
    """Folds whatever rings on after `seconds` back onto the start, so that music repeats without a seam."""
    count = round(seconds * RATE)
    return np.pad(signal, (0, -len(signal) % count)).reshape(-1, count).sum(axis=0)
