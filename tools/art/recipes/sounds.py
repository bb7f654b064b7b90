"""Sound effects and ambience."""

from kit.maths import wave
from kit.synth import Sound, bell, clock, echoed, hiss, melody, mix, pluck, shaped, tone


def _surf():
    seconds = 8
    phase = clock(seconds) / seconds
    swell = hiss(220, seconds, 2.5) * (1 + 0.4 * wave(phase))
    foam = hiss(2400, seconds, 2, seed=1) * (1 + wave(phase, 0.12)) ** 2
    return swell + 0.12 * foam


def build():
    thump = shaped(tone([190, 70, 50], 0.2))
    crunch = shaped(hiss([1400, 500], 0.12, 2), attack=0.01)
    yield "sounds/swing.wav", Sound(shaped(hiss([500, 2200, 700], 0.28), attack=0.1, decay=3), 0.5)
    yield "sounds/hit.wav", Sound(mix(thump, shaped(hiss([2600, 600], 0.11, 2))))
    yield "sounds/step.wav", Sound(mix(0.5 * shaped(tone([110, 60], 0.08)), crunch), 0.25)
    yield "sounds/click.wav", Sound(shaped(tone([900, 620], 0.05, (1, 0.25))), 0.35)
    yield "sounds/coins.wav", Sound(melody("B6 E7 G#6 E7", 0.055, bell, 0.3), 0.4)
    yield "sounds/level_up.wav", Sound(echoed(melody("D4 F#4 A4 D5 - A4 D5 F#5", 0.09, pluck, 0.9)), 0.6)
    yield "sounds/surf.wav", Sound(_surf(), 0.3)
