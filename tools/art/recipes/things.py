"""Props that play a part: harvestables, loot, the portal, vehicles and missiles."""

from kit import palette as p
from kit import woodwork
from kit.mesh import join
from kit.rig import Model
from kit.shapes import blob, box, cone, hoop, lathe, slab, tube
from kit.woodwork import beam, block, planks, sack, wheel


def ore_vein():
    rock = blob((0.85, 0.7, 0.75), p.SLATE, 7, 4, roughness=0.16, seed=8).moved(y=0.35).mottled(0.12)
    crystal = lathe([(0.14, 0.4), (0.18, 1.0), (0, 1.25)], [p.CORAL, p.FLAME], 4).mottled(0.15)
    leans = ((0, 0, 1.15), (42, 10, 1), (48, 130, 0.9), (40, 240, 1.05), (68, 70, 0.85), (66, 300, 0.85))
    return Model(rock + join(crystal.scaled(size).turned(pitch, yaw).moved(y=0.15) for pitch, yaw, size in leans))


def driftwood():
    bleached = p.mix(p.SAIL, p.WOOD, 0.45)
    trunk = tube([(-1.1, 0.22, 0), (-0.3, 0.28, 0.12), (0.5, 0.3, -0.05), (1.2, 0.5, 0.1)], [0.32, 0.26, 0.22, 0.12], bleached)
    branches = tube([(-0.1, 0.3, 0.1), (0.1, 0.85, 0.2), (0.5, 1.25, 0.15)], [0.14, 0.1, 0.03], bleached, 5)
    roots = cone((0, 0, 0), (0, 0.45, 0.55), 0.16, p.WOOD).ringed(5).turned(roll=90).moved(-1.0, 0.3, 0)
    return Model((trunk + branches + roots).mottled(0.1).shaded())


def bush():
    leaves = blob(0.42, p.KELP, 6, 4, roughness=0.15).moved(0, 0.3, 0.3).ringed(4) + blob(0.45, p.MOSS, 6, 4, 0.15, 2).moved(y=0.62)
    berry = blob(0.085, p.CRIMSON, 5, 2)
    return Model(leaves.mottled(0.1).shaded() + berry.moved(0, 0.5, 0.66).ringed(7) + berry.moved(0, 0.9, 0.33).ringed(4))


def fishing_spot():
    post = block((0.16, 1.5, 0.16), p.LEATHER, y=-0.2)
    fish = blob((0.36, 0.17, 0.06), p.SEA, 8, 4) + slab([(-0.28, 0), (-0.55, 0.2), (-0.55, -0.2)], 0.05, p.LAGOON)
    buoy = blob(0.2, [p.CRIMSON, p.CRIMSON, p.FOAM, p.CRIMSON, p.CRIMSON]).moved(0.45, 0.15, 0.2)
    return Model(post + fish.moved(0.05, 1.4, 0) + buoy + hoop(0.75, 0.05, p.FOAM, 12).moved(y=0.03))


def treasure_mound():
    mound = lathe([(1.0, -0.1), (0.65, 0.22), (0, 0.32)], p.SILT).mottled(0.1)
    cross = box((1.1, 0.07, 0.18), p.CRIMSON).moved(y=0.32)
    return Model(mound + cross.turned(yaw=45) + cross.turned(yaw=-45))


def chest():
    return Model(woodwork.chest(p.CRIMSON, p.BRASS).scaled(1.2))


def loot_sack():
    return Model((sack(p.OILCLOTH) + lathe([(0.08, 0), (0.08, 0.03)], p.BRASS).moved(z=0.38).ringed(3)).scaled(0.8))


def portal():
    """Two whale's ribs over a ring of light. People walk through it along Z.

    The disc and the glow stay within the 1.6 m square that takes whoever steps on it (bases/portal.json), so that
    what is drawn on the ground is where the portal takes you.
    """
    rib = tube([(1.05, -0.1, 0), (1.25, 1.3, 0), (0.95, 2.7, 0), (0.12, 3.5, 0)], [0.26, 0.22, 0.18, 0.1], p.SAIL).mottled()
    footing = blob((0.42, 0.36, 0.42), p.SLATE, 6, 3, roughness=0.12).moved(1.1, 0.1, 0)
    ring = hoop(0.72, 0.06, p.LAGOON, 16)
    glow = ring.moved(y=0.05) + ring.turned(pitch=90).scaled(1, 1.55, 1).moved(y=1.35) + blob((0.18, 0.3, 0.18), p.LAGOON, 4, 2).moved(y=3.55)
    return Model((rib + footing).paired() + lathe([(0.8, -0.1), (0.78, 0.04)], p.NAVY, 16), glow=glow)


def _land_yacht(length, paint):
    """A wheeled tray with a sail astern, since nothing here is left to pull it."""
    side = planks((0.08, 0.4, length), 2, paint, axis=1).moved(0.62, 0.55, 0)
    for z in (-0.33 * length, 0.33 * length):
        side += wheel(0.4, p.LEATHER).turned(roll=90).moved(0.78, 0.45, z)
    prow = slab([(-0.66, 0), (0.66, 0), (0, 0.7)], 0.4, paint).turned(pitch=90).moved(0, 0.72, length / 2)
    sail = slab([(0, 0), (1.1, 0.1), (0, 1.7)], 0.05, p.SAIL, 0.5).turned(yaw=70).moved(y=1.3)
    mast = (beam((0, 0.5, 0), (0, 3.1, 0), 0.06) + sail).moved(z=-length / 2)
    return planks((1.25, 0.1, length), 4).moved(y=0.48) + side.paired() + prow + mast


def cart():
    return Model(_land_yacht(2.1, p.TEAL) + join(block((1.2, 0.1, 0.4), p.ROPE, 0, 0.8, z) for z in (0.45, -0.55)))


def caravan():
    load = join(sack(p.FOAM).scaled(1.25).moved(x, y, z)
                for x, y, z in ((0.28, 0.58, 0), (-0.28, 0.58, -0.1), (0.28, 0.58, -0.8), (-0.28, 0.58, -0.85), (0, 1.05, -0.45)))
    return Model(_land_yacht(2.8, p.CRIMSON) + block((1.2, 0.1, 0.4), p.ROPE, 0, 0.9, 0.75) + load)


def gull():
    wing = tube([(0.05, 0, 0), (0.35, 0.14, -0.05), (0.7, 0.02, -0.3)], [0.1, 0.1, 0.01], [p.FOAM, p.SLATE], 4)
    body = blob((0.12, 0.11, 0.36), p.FOAM, 6, 4) + cone((0, 0, 0.3), (0, -0.02, 0.52), 0.05, p.FLAME, 4)
    return Model(body + wing.paired())


def glob():
    return Model(blob((0.18, 0.18, 0.26), p.MOSS, 7, 4, roughness=0.1) + blob(0.08, p.MOSS, 5, 3).moved(z=-0.38))


def build():
    for thing in (ore_vein, driftwood, bush, fishing_spot, treasure_mound, chest, loot_sack, portal, cart, caravan, gull,
                  glob):
        yield f"models/props/{thing.__name__}.glb", thing()
