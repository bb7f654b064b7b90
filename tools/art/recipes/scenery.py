"""The larger things that the maps are built of: stranded boats, the town's furniture and the masonry of the sluice and
the weir. Feet at the origin; a long thing lies along Z."""

import numpy as np

from kit import palette as p
from kit.mesh import join
from kit.clip import Clip
from kit.rig import Model, Rig
from kit.shapes import blob, box, cone, hoop, lathe, loft, tube
from kit.woodwork import barrel as cask, beam, block, crate as box_crate, planks, sack


def _hull_rings(length, beam_width, depth, count=9):
    """Cross-sections of an open boat from stern to bow: a U that narrows to a point at the bow."""
    rings = []
    for z in np.linspace(-0.5, 0.5, count):
        fullness = np.sqrt(max(0.0, 1 - ((z + 0.1) / 0.62) ** 2)) if z > -0.1 else 0.75 + 0.25 * (z + 0.5) / 0.4
        half, keel = max(0.04, beam_width / 2 * fullness), depth * (0.75 + 0.25 * fullness)
        sheer = depth + 0.35 * depth * (2 * z) ** 2
        angles = np.linspace(0, np.pi, 9)
        ring = [(half * np.cos(a), sheer - keel * np.sin(a) * (0.6 + 0.4 * fullness), z * length) for a in angles]
        rings.append(ring)
    return rings


def _hull(length=8.0, beam_width=2.8, depth=1.6, paint=p.TEAL):
    """Painted along the top strake and tarred at the keel, under a plank deck."""
    shell = loft(np.array(_hull_rings(length, beam_width, depth)), p.WOOD)
    shell = shell.painted(paint, lambda x, y, z: y > depth * 0.72).painted(p.TAR, lambda x, y, z: y < 0.18)
    hatch = block((beam_width * 0.4, 0.12, 1.2), p.LEATHER, 0, depth, -0.8)
    keel = block((0.16, 0.16, length * 0.5), p.TAR, 0, 0.02, -0.05 * length)
    return (shell + hatch + keel).moved(y=0.1).mottled(0.05)


def stranded_hull():
    """A boat that settled on its side when the tide went, half sunk into the sand."""
    mast = beam((0, 0.8, 0.6), (0, 6.2, 0.9), 0.12, p.WOOD) + beam((0, 4.6, 0.8), (0, 4.5, -2.4), 0.07, p.WOOD)
    sail = loft([[(0.02, 4.5, -2.3), (0.02, 4.5, 0.7)], [(-0.3, 1.6, -2.0), (-0.25, 1.4, 0.6)]], p.SAIL)
    boat = _hull(9.0, 3.0, 1.7, p.TEAL) + mast + sail
    return Model(boat.turned(roll=28).moved(y=-0.35).shaded(0.25))


def beached_hull():
    """A broader boat standing on its keel, propped with timbers, lived in: a lantern and laundry on a line."""
    props = join(beam((side * 1.7, 0, z), (side * 1.3, 1.3, z), 0.1, p.LEATHER) for side in (1, -1) for z in (-2, 2))
    mast = beam((0, 1.0, 1.2), (0, 6.8, 1.2), 0.13, p.WOOD)
    line = beam((0, 5.0, 1.2), (0, 1.9, -4.2), 0.02, p.ROPE)
    washing = join(block((0.04, 0.6, 0.45), color, 0, 3.7 - 0.9 * index, 0.3 - 1.3 * index)
                   for index, color in enumerate((p.OILCLOTH, p.SAIL, p.CORAL)))
    cabin = block((1.8, 1.1, 2.4), p.SAIL, 0, 1.2, -2.0) + block((2.1, 0.12, 2.7), p.CRIMSON, 0, 2.3, -2.0)
    lamp = lathe([(0.1, 0), (0.14, 0.2), (0.1, 0.32)], p.BRASS, 6).moved(0, 2.42, -1.0)
    return Model(_hull(10.0, 3.4, 1.8, p.CRIMSON) + props + mast + line + washing + cabin + lamp,
                 glow=blob(0.09, p.FLAME, 5, 3).moved(0, 2.58, -1.0))


def upturned_hull():
    """A hull turned keel up on stakes: a roof with room below, the town's warehouse."""
    roof = _hull(8.0, 3.6, 1.4, p.NAVY).turned(roll=180).moved(y=3.2)
    stakes = join(beam((x, 0, z), (x * 0.9, 2.4, z), 0.12, p.LEATHER) for x in (1.4, -1.4) for z in (-3.0, 0, 3.0))
    back = planks((2.6, 2.2, 0.1), 5, p.WOOD, axis=0).moved(z=-3.2)
    goods = box_crate(0.8).moved(0.6, 0, 1.2) + cask().moved(-0.7, 0, 0.6) + sack().moved(0.1, 0, -1.2)
    return Model((roof + stakes + back + goods).shaded(0.2))


def jetty():
    """Twelve metres of planking on piles, now standing over sand; it runs along Z from the origin."""
    deck = planks((3.0, 0.14, 12.0), 12, p.WOOD, axis=2).moved(y=0.76, z=6.0)
    piles = join(beam((x, -0.3, z), (x, 1.05, z), 0.16, p.LEATHER) for x in (-1.5, 1.5) for z in (0.4, 4.2, 8.0, 11.6))
    rail = join(beam((x, 1.05, 0.4), (x, 1.05, 11.6), 0.05, p.ROPE) for x in (-1.5, 1.5))
    bollard = lathe([(0.2, 0), (0.2, 0.4), (0.28, 0.48), (0.2, 0.55)], p.TAR, 8).moved(1.1, 0.9, 11.2)
    return Model((deck + piles + rail + bollard + hoop(0.32, 0.05, p.ROPE, 10).moved(1.1, 1.05, 11.2)).mottled(0.04))


def market_stall(awning=p.OILCLOTH):
    """A counter under a striped awning, its open side towards +Z."""
    posts = join(beam((x, 0, z), (x, 2.5, z), 0.07, p.WOOD) for x in (-1.4, 1.4) for z in (-0.7, 0.9))
    counter = planks((2.8, 0.9, 0.6), 4, p.WOOD, axis=0).moved(z=0.7) + block((3.0, 0.08, 0.75), p.LEATHER, 0, 0.9, 0.7)
    stripes = join(block((0.58, 0.06, 2.0), awning if index % 2 else p.SAIL, -1.45 + 0.58 * (index + 0.5), 0, 0)
                   for index in range(5))
    roof = stripes.turned(pitch=-12).moved(y=2.45, z=0.1)
    wares = join(blob((0.12, 0.1, 0.12), color, 5, 3).moved(x, 1.02, 0.75)
                 for x, color in ((-0.9, p.CORAL), (-0.6, p.OILCLOTH), (0.5, p.MOSS), (0.85, p.BRASS)))
    return (posts + counter + roof + wares + cask().scaled(0.8).moved(1.0, 0, -0.3)).shaded(0.2)


def chandlers_stall():
    return Model(market_stall(p.OILCLOTH))


def smiths_stall():
    anvil = block((0.5, 0.45, 0.3), p.IRON, -1.9, 0, 0.6) + block((0.7, 0.16, 0.32), p.IRON, -1.9, 0.45, 0.6, bevel=0.04)
    anchor = tube([(0, 0.2, 0), (0, 1.6, 0)], 0.07, p.IRON) + tube([(-0.5, 0.45, 0), (0, 0.15, 0), (0.5, 0.45, 0)],
                                                                    0.07, p.IRON)
    return Model(market_stall(p.CRIMSON) + anvil + anchor.turned(roll=14).moved(1.9, 0, 0.3))


def tide_gauge():
    """The post by which the town measures the sea, banded every half metre, its float resting on the sand."""
    bands = join(block((0.22, 0.5, 0.22), p.CRIMSON if index % 2 else p.SAIL, 0, 0.5 * index, 0) for index in range(9))
    board = block((1.1, 0.5, 0.06), p.WOOD, 0.55, 3.6, 0.14) + block((0.9, 0.1, 0.07), p.SAIL, 0.55, 3.7, 0.15)
    float_ = lathe([(0.001, 0.0), (0.3, 0.12), (0.3, 0.26), (0.001, 0.4)], p.OILCLOTH, 8).moved(0.35, 0, 0)
    foot = blob((0.5, 0.2, 0.5), p.ROCK, 6, 3, roughness=0.2)
    return Model((bands + board + float_ + foot + cone((0, 4.5, 0), (0, 5.0, 0), 0.16, p.BRASS, 6)).shaded(0.2))


def lantern_post():
    post = beam((0, 0, 0), (0, 2.7, 0), 0.08, p.TAR) + beam((0, 2.6, 0), (0, 2.6, 0.45), 0.05, p.TAR)
    lantern = lathe([(0.001, 2.6), (0.12, 2.5), (0.14, 2.3), (0.12, 2.05), (0.001, 2.0)], p.BRASS, 6).moved(z=0.45)
    foot = lathe([(0.22, 0), (0.18, 0.25), (0.1, 0.3)], p.SLATE, 6)
    return Model(post + lantern.scaled(1, 1, 1) + foot, glow=blob((0.09, 0.13, 0.09), p.FLAME, 5, 3).moved(0, 2.28, 0.45))


def net_rack():
    """Two poles with a drying net hung between them, three metres along X."""
    poles = join(beam((x, 0, 0), (x, 2.3, 0), 0.07, p.WOOD) for x in (-1.5, 1.5))
    sag = [(-1.5 + 3 * t, 2.2 - 0.35 * np.sin(np.pi * t), 0) for t in np.linspace(0, 1, 7)]
    strands = join(tube([(x, 2.2 - 0.35 * np.sin(np.pi * (x + 1.5) / 3), 0), (x, 0.7, 0.05)], 0.015, p.ROPE, 3)
                   for x in np.linspace(-1.3, 1.3, 8))
    cords = join(tube([(x, y - drop, 0.03) for x, y, _ in sag], 0.015, p.ROPE, 3) for drop in (0, 0.4, 0.8, 1.2))
    floats = join(blob(0.07, p.OILCLOTH, 5, 3).moved(x, 2.2 - 0.35 * np.sin(np.pi * (x + 1.5) / 3), 0.05)
                  for x in np.linspace(-1.2, 1.2, 5))
    return Model(poles + strands + cords + floats + blob((0.5, 0.22, 0.4), p.ROPE, 6, 3).moved(0.6, 0.05, 0.5))


def crate_stack():
    return Model(box_crate(0.9) + box_crate(0.9).turned(yaw=20).moved(0.95, 0, 0.1) + box_crate(0.8).moved(0.4, 0.9, 0))


def barrels():
    return Model(cask() + cask().moved(0.85, 0, 0.2) + cask().turned(roll=90).moved(0.4, 0.42, -0.9))


def crate():
    return Model(box_crate(0.9))


def barrel():
    return Model(cask())


def sacks():
    return Model(sack() + sack(p.ROPE).moved(0.45, 0, 0.2) + sack().scaled(0.9).moved(0.2, 0.45, 0.05))


def lookout():
    """A crow's nest on stilts: a four-metre square deck reached by a ladder on its +Z face."""
    legs = join(beam((x, 0, z), (x, 4.0, z), 0.16, p.LEATHER) for x in (-1.8, 1.8) for z in (-1.8, 1.8))
    braces = join(beam((x, 0.3, -1.8), (x, 3.6, 1.8), 0.06, p.LEATHER) for x in (-1.8, 1.8))
    braces += join(beam((-1.8, 0.3, z), (1.8, 3.6, z), 0.06, p.LEATHER) for z in (-1.8,))
    deck = planks((4.0, 0.2, 4.0), 8, p.WOOD, axis=0).moved(y=3.8)
    rail = join(beam((x, 4.0, z), (x, 5.0, z), 0.05, p.WOOD) for x in (-1.9, 1.9) for z in (-1.9, 1.9))
    rail += join(beam((-1.9, 4.9, z), (1.9, 4.9, z), 0.04, p.ROPE) for z in (-1.9,))
    rail += join(beam((x, 4.9, -1.9), (x, 4.9, 1.9), 0.04, p.ROPE) for x in (-1.9, 1.9))
    flag = beam((1.9, 5.0, -1.9), (1.9, 7.0, -1.9), 0.04, p.WOOD) + block((0.04, 0.5, 0.8), p.OILCLOTH, 1.9, 6.4, -1.5)
    rungs = join(beam((-0.35, y, 2.05), (0.35, y, 2.05), 0.03, p.WOOD) for y in np.arange(0.3, 4.0, 0.35))
    stiles = join(beam((x, 0, 2.05), (x, 4.4, 2.05), 0.04, p.WOOD) for x in (-0.38, 0.38))
    return Model((legs + braces + deck + rail + flag + rungs + stiles).mottled(0.04))


LIFT_SECONDS = 16.0
LIFT_HEIGHT = 3.5


def cargo_lift():
    """A winched platform, three metres square, between two posts. Its clip "Rise" waits at the bottom, climbs,
    waits at the top and comes down again, over and over; the platform is the bone "Platform"."""
    rig = Rig()
    rig.bone("Platform", "Root", (0, 0, 0))
    frame = join(beam((x, 0, 0), (x, LIFT_HEIGHT + 2.4, 0), 0.14, p.LEATHER) for x in (-1.8, 1.8))
    frame += beam((-1.9, LIFT_HEIGHT + 2.3, 0), (1.9, LIFT_HEIGHT + 2.3, 0), 0.12, p.LEATHER)
    frame += hoop(0.45, 0.08, p.BRASS, 10).turned(roll=90).moved(0, LIFT_HEIGHT + 2.3, 0.3)
    frame += join(blob((0.35, 0.15, 0.35), p.SLATE, 6, 3, roughness=0.2).moved(x, 0, 0) for x in (-1.8, 1.8))
    deck = planks((3.0, 0.2, 3.0), 6, p.WOOD, axis=0).moved(y=0.05) + join(
        beam((x * 1.45, 0.25, -1.45), (x * 1.45, 0.25, 1.45), 0.05, p.TAR) for x in (-1, 1))
    ropes = join(beam((x, 0.25, 0), (x, LIFT_HEIGHT + 2.3, 0), 0.025, p.ROPE) for x in (-1.45, 1.45))
    cargo = box_crate(0.8).moved(0.7, 0.25, -0.7) + cask().scaled(0.8).moved(-0.8, 0.25, -0.8)
    clip = Clip("Rise", rig, LIFT_SECONDS, loops=True)
    share = np.clip((np.abs(clip.phase - 0.5) * 2 - 0.15) / 0.55, 0, 1)
    clip.shift("Platform", np.stack([np.zeros_like(share), LIFT_HEIGHT * (1 - (3 - 2 * share) * share * share),
                                     np.zeros_like(share)], axis=-1))
    moving = (deck + cargo).bound("Platform")
    return Model(frame.bound("Root") + moving, rig=rig, clips=[clip], glow=None), ropes


def camp_tent():
    """A sail thrown over an oar, pegged at both sides; the opening faces +Z."""
    ridge = beam((0, 1.8, -1.3), (0, 1.8, 1.4), 0.05, p.WOOD) + beam((0, 0, 1.4), (0, 1.85, 1.4), 0.05, p.WOOD)
    cloth = loft([[(-1.4, 0.02, z), (0, 1.85, z), (1.4, 0.02, z)] for z in (-1.3, 1.3)], p.SAIL)
    return Model((ridge + cloth).shaded(0.3))


def campfire():
    stones = blob((0.18, 0.12, 0.16), p.SLATE, 5, 3, roughness=0.2).moved(z=0.55).ringed(8)
    logs = join(beam((0, 0.08, 0), (0.35, 0.4, 0.1), 0.06, p.LEATHER).turned(yaw=yaw) for yaw in (0, 120, 240))
    return Model(stones + logs, glow=cone((0, 0.1, 0), (0, 0.8, 0), 0.22, p.FLAME, 5))


def rib_bones():
    """The ribs of something very large that did not make it back to the water."""
    rib = tube([(0.3, -0.3, 0), (1.8, 1.2, 0), (2.0, 3.0, 0), (1.2, 4.4, 0)], [0.3, 0.24, 0.18, 0.08], p.SAIL)
    ribs = join(rib.scaled(1 - 0.13 * abs(index - 2)).moved(z=1.4 * index) for index in range(5))
    spine = tube([(0, 0.1, -1.0), (0, 0.35, 3), (0, 0.1, 7)], [0.35, 0.4, 0.25], p.SAIL)
    return Model((ribs.paired() + spine).mottled(0.05).shaded(0.2))


def dravok_scar():
    """Cracked, dried ground around where a stone drinks: plates of crust that curl up at their edges."""
    plates = join(blob((0.5 + 0.1 * (index % 3), 0.08, 0.4), p.darker(p.SILT, 0.1 * (index % 2)), 6, 2, roughness=0.2,
                       seed=index).turned(pitch=6, yaw=index * 47).moved(z=2.3 + 0.3 * (index % 2)).turned(yaw=index * 36)
                  for index in range(10))
    return Model(plates)


def salt_cone():
    return Model(lathe([(0.9, 0), (0.6, 0.4), (0.1, 0.9), (0.001, 0.95)], p.FOAM, 9).mottled(0.06))


# The dungeon and the castle.

def _ashlar(length, height, thickness, color, seed=0):
    """A wall of dressed stone along X, coursed in blocks of slightly different shades."""
    random = np.random.RandomState(seed)
    rows = max(1, int(round(height / 0.8)))
    blocks = []
    for row in range(rows):
        offset = 0.5 * (row % 2)
        edges = np.arange(-length / 2 - offset * 1.2, length / 2 + 1.2, 1.2)
        for start in edges:
            low, high = max(start, -length / 2), min(start + 1.2, length / 2)
            if high - low < 0.05:
                continue
            shade = p.darker(color, random.uniform(0, 0.18))
            blocks.append(box((high - low - 0.05, height / rows - 0.05, thickness), shade)
                          .moved((low + high) / 2, (row + 0.5) * height / rows, 0))
    return join(blocks)


def sluice_wall():
    """Eight metres of dungeon wall, four high and one thick, with a wet, weedy foot."""
    wall = _ashlar(8.0, 4.0, 1.0, p.SLATE, seed=1).painted(p.mix(p.SLATE, p.KELP, 0.5), lambda x, y, z: y < 0.7)
    coping = block((8.0, 0.25, 1.2), p.darker(p.SLATE, 0.3), 0, 4.0, 0)
    return Model(wall + coping)


def sluice_gate():
    """A gateway eight metres wide over a six-metre opening, its iron gate wound up into the lintel."""
    piers = join(_ashlar(1.0, 5.0, 1.4, p.SLATE, seed=side + 3).moved(x=side * 3.5) for side in (1, -1))
    lintel = block((8.0, 1.2, 1.6), p.darker(p.SLATE, 0.15), 0, 5.0, 0)
    bars = join(beam((x, 4.1, 0), (x, 5.2, 0), 0.06, p.IRON) for x in np.linspace(-2.7, 2.7, 10))
    bar_tips = join(cone((x, 4.1, 0), (x, 3.8, 0), 0.07, p.IRON, 4) for x in np.linspace(-2.7, 2.7, 10))
    wheel = hoop(0.7, 0.08, p.BRASS, 12).turned(pitch=90).moved(0, 5.6, 0.9)
    chain = join(beam((x, 4.2, 0.2), (x, 6.2, 0.2), 0.04, p.IRON) for x in (-2.2, 2.2))
    return Model(piers + lintel + bars + bar_tips + wheel + chain)


def sluice_channel():
    """A grated runnel for the floor, two metres long along Z."""
    rim = join(block((0.2, 0.1, 2.0), p.darker(p.SLATE, 0.3), x, 0, 0) for x in (-0.5, 0.5))
    grate = join(block((0.8, 0.05, 0.06), p.IRON, 0, 0.03, z) for z in np.linspace(-0.9, 0.9, 8))
    return Model(rim + grate)


def chain_pillar():
    column = lathe([(0.6, 0), (0.5, 0.3), (0.45, 3.6), (0.6, 4.0)], p.SLATE, 8).mottled(0.05)
    brazier = lathe([(0.2, 4.0), (0.45, 4.3), (0.5, 4.5)], p.IRON, 8)
    return Model(column + brazier, glow=cone((0, 4.3, 0), (0, 5.0, 0), 0.35, p.FLAME, 5))


def weir_wall():
    """Ten metres of castle curtain along X, six high, crenellated, with a walk behind the merlons."""
    curtain = _ashlar(10.0, 5.5, 2.0, p.ROCK, seed=7).painted(p.mix(p.ROCK, p.MOSS, 0.45), lambda x, y, z: y < 0.9)
    merlons = join(block((0.9, 0.8, 0.5), p.ROCK, x, 5.5, 0.75) for x in np.arange(-4.5, 4.6, 1.8))
    return Model((curtain + merlons).mottled(0.04))


def weir_tower():
    """A round tower five metres across and nine high, with a pointed oilcloth roof."""
    drum = lathe([(2.7, 0), (2.5, 1.0), (2.4, 7.5), (2.7, 8.0)], p.ROCK, 12).mottled(0.06)
    moss = lathe([(2.72, 0), (2.52, 1.0)], p.mix(p.ROCK, p.MOSS, 0.5), 12)
    roof = lathe([(2.9, 8.0), (0.001, 11.5)], p.CRIMSON, 12)
    slit = join(block((0.2, 1.0, 0.2), p.INK, 0, 4.0, 2.42).turned(yaw=yaw) for yaw in (0, 90, 180, 270))
    pennant = beam((0, 11.3, 0), (0, 12.8, 0), 0.05, p.WOOD) + block((0.04, 0.5, 1.0), p.OILCLOTH, 0, 12.3, 0.5)
    return Model(drum + moss + roof + slit + pennant)


def weir_gatehouse():
    """Two square towers over a gate eight metres wide; the opening is along Z at the origin."""
    towers = join((_ashlar(3.0, 8.0, 3.0, p.ROCK, seed=side + 11)
                   + join(block((0.8, 0.8, 0.8), p.ROCK, x, 8.0, z) for x in (-1.1, 1.1) for z in (-1.1, 1.1)))
                  .moved(x=side * 5.5) for side in (1, -1))
    arch = block((8.0, 1.6, 3.0), p.darker(p.ROCK, 0.1), 0, 6.4, 0)
    banner = join(block((1.4, 2.6, 0.05), p.NAVY, x, 4.0, 1.55) + block((0.6, 0.6, 0.06), p.OILCLOTH, x, 5.2, 1.56)
                  for x in (-5.5, 5.5))
    return Model(towers + arch + banner)


def windlass_dais():
    """The paved ring that the castle's heart stands on, flush with the ground."""
    paving = lathe([(5.0, 0), (5.0, 0.05), (0.001, 0.06)], p.darker(p.ROCK, 0.1), 16)
    ring = hoop(4.6, 0.12, p.BRASS, 20).scaled(1, 0.3, 1).moved(y=0.06)
    bollards = lathe([(0.25, 0), (0.25, 0.6), (0.35, 0.7), (0.2, 0.8)], p.TAR, 8).moved(z=5.6).ringed(8, start=22.5)
    chains = join(beam((0, 0.55, 5.6), (2.14, 0.4, 5.17), 0.03, p.IRON).turned(yaw=45 * index + 22.5)
                  for index in range(8))
    return Model(paving + ring + bollards + chains)


def build():
    for prop in (stranded_hull, beached_hull, upturned_hull, jetty, chandlers_stall, smiths_stall, lantern_post,
                 net_rack, tide_gauge, crate_stack, barrels, crate, barrel, sacks, lookout, camp_tent, campfire, rib_bones,
                 dravok_scar, salt_cone, sluice_wall, sluice_gate, sluice_channel, chain_pillar, weir_wall,
                 weir_tower, weir_gatehouse, windlass_dais):
        yield f"models/scenery/{prop.__name__}.glb", prop()
    lift, _ = cargo_lift()
    yield "models/scenery/cargo_lift.glb", lift
