"""Sound effects and ambience."""

from kit.maths import wave
from kit.synth import Sound, bell, clock, echoed, hiss, looped, melody, mix, pluck, shaped, tone


def _surf():
    seconds = 8
    phase = clock(seconds) / seconds
    swell = hiss(220, seconds, 2.5) * (1 + 0.4 * wave(phase))
    foam = hiss(2400, seconds, 2, seed=1) * (1 + wave(phase, 0.12)) ** 2
    return swell + 0.12 * foam


def _gull_cry():
    return shaped(tone([1300, 1900, 1500, 1100], 0.3, (1, 0.5, 0.3)), attack=0.04, decay=2)


def _wind(seconds):
    phase = clock(seconds) / seconds
    return hiss(380, seconds, 1.5, seed=2) * (1 + 0.5 * wave(phase)) + 0.3 * hiss(900, seconds, 0.4, seed=3) * (1 + wave(2 * phase))


def _harbour():
    gulls = [(start, 0.3 * _gull_cry()) for start in (1.5, 1.9, 2.25, 8.2, 8.7)]
    return looped(mix(_wind(12), (5.5, 0.25 * bell(392, 3)), *gulls), 12)


def _drizzle():
    return _wind(10) + 0.35 * hiss(5200, 10, 1.5, seed=4)


def _vaults():
    drips = [(start, 0.6 * echoed(shaped(tone([pitch, 1.8 * pitch], 0.07)), 0.23, 0.4))
             for start, pitch in ((0.6, 900), (2.9, 1200), (4.1, 760), (7.3, 1050))]
    return looped(mix(hiss(80, 10, 1, seed=5), (5.2, 0.4 * echoed(bell(98, 2), 0.3)), *drips), 10)


def _tune(notes, bass, beat):
    """A plucked air over a bass that moves once in six beats."""
    parts = mix(melody(notes, beat, pluck, 1.0), 0.8 * melody(bass, 6 * beat, pluck, 2.0))
    return looped(echoed(parts, 1.5 * beat, 0.22, 2), beat * len(notes.split()))


def _music():
    yield "shanty", _tune("D4 - F#4 A4 - A4 B4 - A4 F#4 - D4 G4 - B4 A4 - F#4 E4 - - - - A3 "
                          "D4 - F#4 A4 - D5 C#5 - B4 A4 - F#4 G4 F#4 E4 A4 - C#4 D4 - - - - - "
                          "B4 - B4 D5 - B4 A4 - F#4 A4 - - G4 - G4 B4 - G4 F#4 - D4 E4 - - "
                          "D4 - F#4 A4 - D5 E5 - D5 B4 - G4 A4 - F#4 E4 - C#4 D4 - - - - -",
                          "D3 D3 G2 A2 D3 F#2 A2 D3 G2 D3 E3 A2 D3 G2 A2 D3", 0.24)
    yield "low_water", _tune("E4 - - B4 - - A4 - G4 F#4 - - G4 - - D4 - - E4 - - - - - "
                             "E4 - - B4 - D5 E5 - - B4 - - C5 - B4 A4 - F#4 E4 - - - - -",
                             "E2 D3 C3 E2 E2 G2 A2 B2", 0.4)


def _effects():
    yield "bow", mix(pluck(150, 0.25), 0.6 * shaped(hiss([3000, 1200], 0.2), attack=0.02))
    yield "cast", echoed(shaped(tone([330, 990], 0.35, (1, 0.4, 0.2)) + hiss([800, 4000], 0.35), 0.15, 2), 0.07)
    yield "heal", echoed(melody("G5 B5 D6 G6", 0.08, bell, 0.7))
    yield "blast", mix(shaped(hiss([2400, 300, 120], 0.7, 2.5), decay=4), shaped(tone([130, 40], 0.5)))
    yield "slam", mix(1.5 * shaped(tone([110, 42, 34], 0.6, (1, 0.4))), shaped(hiss([700, 120], 0.5, 2)))
    yield "splash", mix(shaped(hiss([900, 3200, 1600], 0.5, 2), 0.03), (0.1, 0.4 * shaped(tone([400, 900], 0.09))))
    yield "pick", mix(bell(1250, 0.25), shaped(hiss([3000, 800], 0.1, 2)))
    yield "death", mix(shaped(tone([420, 300, 90], 0.45, (1, 0.5, 0.3)), 0.01, 2), (0.3, shaped(hiss([600, 200], 0.25, 2))))
    yield "warp", echoed(shaped(tone([200, 500, 1600], 0.5, (1, 0.3)) + hiss([400, 5000], 0.5), 0.3, 1))
    yield "door", mix(0.4 * shaped(tone([170, 240, 200], 0.35, (1, 0.8, 0.7, 0.6, 0.5)), 0.08, 1), (0.33, shaped(tone([140, 60], 0.15))))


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
    for name, signal in _effects():
        yield f"sounds/{name}.wav", Sound(signal, 0.55)
    for name, signal in (("harbour", _harbour()), ("drizzle", _drizzle()), ("vaults", _vaults())):
        yield f"sounds/{name}.wav", Sound(signal, 0.25)
    for name, signal in _music():
        yield f"sounds/music/{name}.wav", Sound(signal, 0.3)
