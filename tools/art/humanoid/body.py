"""The two bodies, and the garments that outfits are put together from. All are bound to the rig."""

from dataclasses import dataclass

import numpy as np

from kit import palette
from kit.mesh import Mesh
from kit.shapes import blob, box, hoop, lathe, limb

from .skeleton import HEAD_CENTRE, HIP_WIDTH, SHOULDER_WIDTH

TRUNK_DEPTH = 0.74
_TRUNK_HEIGHTS = (0.64, 0.72, 0.86, 1.04, 1.16, 1.235)
_SPINE = {"Hips": 0.8, "Spine": 0.9, "Chest": 1.0, "UpperChest": 1.1}
_ARM = {"RightUpperArm": 0.96, "RightLowerArm": 0.88}
_LEG = {"RightUpperLeg": 0.45, "RightLowerLeg": 0.35}


@dataclass(frozen=True)
class Body:
    """Girths only: the joints are the same for everyone."""

    trunk: tuple  # Radii at the crotch, hips, waist, chest, shoulders and collar.
    limbs: float
    bust: float = 0.0

    def radius_at(self, height):
        return float(np.interp(height, _TRUNK_HEIGHTS, self.trunk))


BODIES = {
    "broad": Body(trunk=(0.13, 0.2, 0.195, 0.235, 0.235, 0.11), limbs=1.0),
    "slender": Body(trunk=(0.13, 0.205, 0.155, 0.19, 0.215, 0.09), limbs=0.86, bust=0.035),
}


def on_head(mesh):
    """Binds something that was modelled about the head socket."""
    return mesh.moved(*HEAD_CENTRE).bound("Head")


def on_trunk(mesh):
    return mesh.blended(_SPINE)


def neck(skin):
    return lathe([(0.075, 1.2), (0.07, 1.32)], skin, 6).blended({"UpperChest": 1.2, "Head": 1.32})


def trunk(body, bands, padding=0.0):
    """`bands` lists (top height, colour) from the crotch up to the collar at 1.235."""
    tops = [top for top, _ in bands]
    heights = sorted({*_TRUNK_HEIGHTS, *tops, 0.96})
    colors = [bands[np.searchsorted(tops, height)][1] for height in heights[1:]]
    mesh = lathe([(body.radius_at(height) + padding, height) for height in heights], colors, 10, TRUNK_DEPTH)
    return on_trunk(_shaped_to(body, mesh))


def _shaped_to(body, mesh):
    positions = mesh.positions.copy()
    positions[:, 2] += body.bust * np.interp(positions[:, 1], (0.94, 1.04, 1.16), (0, 1, 0)) * (positions[:, 2] > 0.05)
    return Mesh.of_triangles(positions.reshape(-1, 3, 3), mesh.colors[::3])


def front_of(body, height):
    """How far forward the trunk's surface lies, for buttons and badges."""
    bust = body.bust * np.interp(height, (0.94, 1.04, 1.16), (0, 1, 0))
    return body.radius_at(height) * TRUNK_DEPTH * 0.95 + bust


def arms(body, sleeve, forearm, hand, cuff=None, flare=1.0):
    """`flare` widens the cuff into a gauntlet or a hanging sleeve."""
    profile = [(0.055, 0.69), (0.07, 0.86), (0.07, 0.92), (0.074, 0.98), (0.088, 1.15), (0.06, 1.215), (0, 1.23)]
    arm = lathe(profile, [forearm] * 2 + [sleeve] * 4, 7)
    if cuff is not None:
        arm += lathe([(0.07 * flare, 0.71), (0.084, 0.82), (0.06, 0.83)], cuff, 7)
    arm = arm.scaled(body.limbs, 1, body.limbs).blended(_ARM)
    fist = box((0.115, 0.135, 0.135), hand, 0.03)
    fist += limb((-0.04, 0.03, 0.04), (-0.05, -0.02, 0.07), 0.03, 0.025, hand, 5)
    return (arm + fist.scaled(body.limbs).moved(y=0.64).bound("RightHand")).moved(x=SHOULDER_WIDTH).paired()


def legs(body, trousers, boot, cuff=None, boot_top=0.3, bagginess=1.0):
    profile = [(0.065, 0.14), (0.082 * bagginess, 0.34), (0.086 * bagginess, 0.4), (0.092 * bagginess, 0.46),
               (0.105, 0.7), (0.06, 0.78)]
    leg = lathe(profile, trousers, 7) + lathe([(0.074, 0.08), (0.074, 0.15), (0.09, boot_top)], boot, 7)
    if cuff is not None:
        leg += lathe([(0.096, boot_top - 0.045), (0.108, boot_top + 0.02)], cuff, 7)
    foot = box((0.155, 0.125, 0.27), boot, 0.035).moved(0, 0.072, 0.045)
    foot += box((0.165, 0.034, 0.28), palette.darker(boot, 0.5), 0.012).moved(0, 0.017, 0.045)
    girth = (1 + body.limbs) / 2
    return (leg.blended(_LEG) + foot.bound("RightFoot")).scaled(girth, 1, girth).moved(x=HIP_WIDTH).paired()


def belt(body, color, buckle=palette.BRASS, height=0.83, width=0.07):
    radius = body.radius_at(height - width / 2) + 0.022
    strap = lathe([(radius, height - width / 2), (radius, height + width / 2)], color, 10, TRUNK_DEPTH)
    return on_trunk(strap + box((0.085, width + 0.016, 0.03), buckle, 0.008).moved(0, height, radius * TRUNK_DEPTH))


def skirt(body, color, hem, bottom=0.52, flare=0.07):
    """Coat tails or a robe. Each half follows its thigh, the more so the lower it hangs."""
    hips = body.radius_at(0.72) + 0.025
    profile = [(hips * 0.6, 0.7), (hips + flare, bottom), (hips + flare * 0.85, bottom + 0.045), (hips, 0.74),
               (body.radius_at(0.83) + 0.012, 0.83)]
    mesh = lathe(profile, [palette.darker(color, 0.55), hem, color, color], 10, 0.82)
    x, y, _ = mesh.positions.T
    follows = np.interp(y, (0.5, 0.78), (0.8, 0))
    right = np.interp(x, (-0.09, 0.09), (0, 1))
    weights = {"Hips": 1 - follows, "RightUpperLeg": follows * right, "LeftUpperLeg": follows * (1 - right)}
    return Mesh(mesh.positions, mesh.normals, mesh.colors, weights)


def pauldron(body, color, trim):
    """For the right shoulder; mirror or pair it."""
    dome = lathe([(0.125, 0), (0.128, 0.03), (0.1, 0.085), (0.04, 0.115)], [trim, color, color], 8)
    return dome.scaled(body.limbs).turned(roll=-24).moved(SHOULDER_WIDTH + 0.01, 1.14, 0).bound("RightUpperArm")


def scarf(color, thickness=0.05):
    knot = blob(0.04, color, 5, 3).moved(0.03, 1.19, 0.15)
    tail = limb((0.035, 1.17, 0.17), (0.07, 1.09, 0.19), 0.034, 0.012, color, 4)
    return (hoop(0.115, thickness, color, 8).turned(pitch=8).moved(y=1.235) + knot + tail).bound("UpperChest")
