"""The creature rig builder: say where the body, legs and limbs are, and get a rig with a full set of clips."""

from dataclasses import dataclass

import numpy as np

from .clip import Clip, footfall, frame_times, tween
from .maths import lerp, normalized, rotate, rotation, vec, wave
from .mesh import other_side
from .rig import Model, Rig


@dataclass(frozen=True)
class Leg:
    name: str
    shift: float  # Its place in the step cycle.


@dataclass(frozen=True)
class Limb:
    """A head, claw, tail, fin or feeler. Turns are (pitch, yaw, roll) in degrees."""

    name: str
    sway: np.ndarray
    wind_up: np.ndarray
    strike: np.ndarray
    limp: np.ndarray


@dataclass(frozen=True)
class Posture:
    offset: tuple = (0, 0, 0)  # Of the body, in body heights.
    tilt: tuple = (0, 0, 0)
    squash: float = 1.0  # Below 1 flattens, above 1 stretches.
    wind_up: float = 0.0  # How far each limb has gone towards its turn of this name.
    strike: float = 0.0
    limp: float = 0.0
    curl: float = 0.0  # At 1 the feet have left the ground and are drawn up to the body.


class Creature:
    """Bind meshes to "Body", to the limbs' names, and to "<leg>Upper", "<leg>Lower" and "<leg>Foot".

    A creature without legs hops. `speed` is what "Run" is made for, in metres a second; "Walk" is a third of it.
    `height` is where its back is, and so where it lies when dead.
    """

    def __init__(self, centre, height, speed=3.0, step_seconds=0.4):
        self.rig = Rig()
        self.rig.bone("Body", "Root", centre)
        self.rig.socket("BackSocket", "Body", (0, height, centre[2]))
        self._height = height
        self._speed = speed
        self._step_seconds = step_seconds
        self._legs = []
        self._limbs = []

    def leg_pair(self, name, hip, knee, foot):
        """Adds "Right<name>" and its mirror image. The knee must stand out from the line between hip and foot."""
        self.rig.bone_pair(f"Right{name}Upper", "Body", hip)
        self.rig.bone_pair(f"Right{name}Lower", f"Right{name}Upper", knee)
        self.rig.bone_pair(f"Right{name}Foot", f"Right{name}Lower", foot)
        shift = len(self._legs) / 4
        self._legs += [Leg(f"Right{name}", shift), Leg(f"Left{name}", shift + 0.5)]

    def limb(self, name, parent, position, sway=(0, 0, 0), wind_up=(0, 0, 0), strike=(0, 0, 0), limp=(0, 0, 0)):
        """Adds a swinging bone; one whose name starts with "Right" gets its mirror image too."""
        turns = np.array([sway, wind_up, strike, limp], float)
        self._limbs.append(Limb(name, *turns))
        if name.startswith("Right"):
            self.rig.bone_pair(name, parent, position)
            self._limbs.append(Limb(other_side(name), *turns * (1, -1, -1)))
        else:
            self.rig.bone(name, parent, position)

    def model(self, mesh, glow=None):
        clips = [self._idle(), self._move("Walk", 1 / 3, 0.6), self._move("Run", 1, 0.35), self._attack(), self._slam(),
                 self._hurt(), self._dead()]
        return Model(mesh, self.rig, clips, glow)

    def _idle(self):
        clip = Clip("Idle", self.rig, 2.0, loops=True)
        breath = wave(clip.phase)
        return self._pose(clip, Posture(offset=vec(0, 0.02 * breath, 0), squash=1 + 0.02 * breath), sway=1.0)

    def _move(self, name, pace, contact):
        seconds = self._step_seconds / pace ** 0.5
        clip = Clip(name, self.rig, seconds, loops=True)
        if not self._legs:
            hop = np.abs(np.sin(np.pi * clip.phase))
            posture = Posture(offset=vec(0, 0.5 * pace ** 0.5 * hop, 0), tilt=vec(-12 * wave(clip.phase), 0, 0),
                              squash=lerp(0.8, 1.1, hop))
            return self._pose(clip, posture, sway=1.5)

        steps = {}
        for leg in self._legs:
            ahead, lift = footfall(clip.phase + leg.shift, contact)
            steps[leg.name] = vec(0, 0.2 * self._height * lift, ahead * self._speed * pace * seconds * contact / 2)
        waddle = wave(clip.phase)
        posture = Posture(offset=vec(0, 0.03 * wave(2 * clip.phase), 0), tilt=vec(4 * pace, 4 * waddle, 4 * waddle))
        return self._pose(clip, posture, sway=1.5, steps=steps)

    def _attack(self):
        reared = Posture(offset=(0, 0.1, -0.2), tilt=(-18, 0, 0), wind_up=1)
        lunged = Posture(offset=(0, -0.04, 0.36), tilt=(10, 0, 0), strike=1)
        return self._keyed("Attack", {0: Posture(), 0.26: reared, 0.32: reared, 0.4: lunged, 0.52: lunged,
                                      0.8: Posture()})

    def _slam(self):
        ducked = Posture(offset=(0, -0.15, 0), squash=0.85)
        aloft = Posture(offset=(0, 0.9, 0), tilt=(-14, 0, 0), squash=1.12, wind_up=1, curl=0.9)
        landed = Posture(offset=(0, -0.2, 0), squash=0.75, strike=1)
        return self._keyed("Slam", {0: Posture(), 0.2: ducked, 0.46: aloft, 0.6: landed, 0.8: landed, 1.2: Posture()})

    def _hurt(self):
        struck = Posture(offset=(0, -0.06, -0.18), tilt=(-12, 8, 7), squash=0.85, wind_up=0.5)
        return self._keyed("Hurt", {0: Posture(), 0.07: struck, 0.2: Posture(squash=1.06), 0.33: Posture()})

    def _dead(self):
        on_back = 1 - 2 * self.rig.position("Body")[1] / self._height
        thrown = Posture(offset=(0, 0.7, -0.2), tilt=(-10, 0, 80), wind_up=0.8, curl=1)
        fallen = Posture(offset=(0, on_back, -0.3), tilt=(0, 0, 176), squash=0.9, limp=1, curl=1)
        rocked = Posture(offset=(0, on_back + 0.12, -0.3), tilt=(0, 0, 192), limp=0.7, curl=1)
        return self._keyed("Dead", {0: Posture(), 0.22: thrown, 0.45: fallen, 0.6: rocked, 0.8: fallen, 1.0: fallen})

    def _keyed(self, name, keys):
        return self._pose(Clip(name, self.rig, max(keys)), tween(keys, frame_times(max(keys))))

    def _pose(self, clip, posture, sway=0.0, steps=None):
        clip.shift("Body", np.multiply(posture.offset, self._height))
        clip.turn("Body", posture.tilt)
        # Squashing the root keeps the feet on the ground.
        clip.stretch("Root", vec(posture.squash ** -0.5, posture.squash, posture.squash ** -0.5))
        for index, limb in enumerate(self._limbs):
            shares = [sway * wave(clip.phase, 0.17 * index), posture.wind_up, posture.strike, posture.limp]
            turns = [limb.sway, limb.wind_up, limb.strike, limb.limp]
            clip.turn(limb.name, sum(np.multiply.outer(share, turn) for share, turn in zip(shares, turns)))
        for leg in self._legs:
            self._place_leg(clip, leg.name, steps[leg.name] if steps else 0, np.asarray(posture.curl)[..., None])
        return clip

    def _place_leg(self, clip, name, step, curl):
        hip, knee, foot = (self.rig.position(name + part) for part in ("Upper", "Lower", "Foot"))
        along = normalized(foot - hip)
        pole = knee - hip - along * np.dot(knee - hip, along)
        body_rotation, body_position = clip.placement("Body")
        tucked = lerp(foot, hip * (1, 0, 1), 0.45) - self.rig.position("Body")
        target = lerp(foot + step, body_position + rotate(body_rotation, tucked), curl)
        clip.reach(name + "Foot", target, rotate(body_rotation, pole), pole)
        if not curl.any():
            clip.orient(name + "Foot", rotation((0, 0, 0)))


class Biped(Creature):
    """Too tall to be flipped over: it dies flat on its back, which is `depth` behind its middle."""

    def __init__(self, centre, height, depth, speed=3.0, step_seconds=0.5):
        super().__init__(centre, height, speed, step_seconds)
        self._depth = depth

    def _dead(self):
        drop = (self._depth - self.rig.position("Body")[1]) / self._height
        reeling = Posture(offset=(0, 0, -0.1), tilt=(-25, 0, 6), wind_up=0.6)
        fallen = Posture(offset=(0, drop, -0.35), tilt=(-90, 0, 0), limp=1, curl=1)
        bounced = Posture(offset=(0, drop + 0.05, -0.35), tilt=(-84, 0, 0), limp=0.7, curl=1)
        return self._keyed("Dead", {0: Posture(), 0.3: reeling, 0.6: fallen, 0.72: bounced, 0.9: fallen, 1.1: fallen})


class Fixture(Creature):
    """Rooted to the spot: it shudders where others would lunge, and dies by sinking into the ground."""

    def _idle(self, name="Idle"):
        return self._pose(Clip(name, self.rig, 3.0, loops=True), Posture(), sway=1.0)

    def _move(self, name, pace, contact):
        return self._idle(name)

    def _attack(self):
        return self._pulse("Attack", 0.8)

    def _slam(self):
        return self._pulse("Slam", 1.2)

    def _pulse(self, name, seconds):
        return self._keyed(name, {0: Posture(), 0.35 * seconds: Posture(squash=1.08, wind_up=1),
                                  0.5 * seconds: Posture(squash=0.92, strike=1), seconds: Posture()})

    def _hurt(self):
        return self._keyed("Hurt", {0: Posture(), 0.07: Posture(tilt=(-3, 0, 3)), 0.17: Posture(tilt=(2, 0, -2)),
                                    0.3: Posture()})

    def _dead(self):
        cracked = Posture(offset=(0, -0.08, 0), tilt=(6, 0, -8), limp=0.4)
        sunk = Posture(offset=(0, -0.7, 0), tilt=(-14, 20, 18), limp=1)
        return self._keyed("Dead", {0: Posture(), 0.2: cracked, 0.35: cracked, 1.2: sunk})
