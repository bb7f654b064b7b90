"""The ground of the maps."""

from kit import palette as p
from kit.maths import smoothstep, wave
from kit.terrain import Prototype, Terrain

BOULDER = Prototype("models/props/boulder.glb", radius=0.9, height=1.8)
CORAL_TREE = Prototype("models/props/coral_tree.glb", radius=0.3, height=2.6)
WRACK = Prototype("models/props/wrack.glb")
PEBBLES = Prototype("models/props/pebbles.glb")
STARFISH = Prototype("models/props/starfish.glb")


def patch():
    """Eighty metres of seabed: a level clearing at the origin, a track up a knoll, and a pool."""
    land = Terrain(80, p.SAND)
    clearing = land.disc((0, 0), 5, 6)
    track = land.path([(0, -30), (-3, -12), (0, 0), (3, 9), (12, 18)], 2.5, 2)
    land.lift(0.9 * land.noise(16, seed=1) * (1 - 0.6 * track))
    land.lift(3.5 * land.disc((12, 18), 3, 13) - 3 * land.disc((-16, 10), 3, 8))
    land.lift(land.rim(12) * (8 + 2.5 * land.noise(9, seed=2) + 0.7 * land.noise(2.5, seed=9)))
    land.level(clearing, 0)

    weed = smoothstep(0, 0.2, land.noise(11, seed=3)) * (1 - track) * (1 - clearing) * (land.heights > -0.6)
    land.paint(smoothstep(0, 0.9, land.noise(5, seed=4)) * 0.5, p.SILT)
    land.paint(weed, p.mix(p.MOSS, p.KELP, smoothstep(-0.8, 1.2, land.noise(4, seed=5))[..., None]))
    land.paint(smoothstep(-0.5, -2, land.heights), p.mix(p.MUD, p.TEAL, 0.4))
    strata = smoothstep(-0.5, 0.5, wave(land.heights / 3))[..., None]
    land.paint(smoothstep(26, 38, land.steepness()), p.mix(p.ROCK, p.SILT, 0.7 * strata))
    land.paint(track * 0.7, p.lighter(p.SAND))
    land.mottle()

    open_ground = (1 - track) * (1 - clearing) * (land.steepness() < 25)
    land.scatter(BOULDER, 16, open_ground, seed=6, scales=(0.6, 1.5))
    land.scatter(CORAL_TREE, 20, open_ground * weed, seed=7)
    land.scatter(WRACK, 260, open_ground * weed, seed=8)
    land.scatter(PEBBLES, 260, (1 - weed) * (land.steepness() < 15), seed=10)
    land.scatter(STARFISH, 50, (1 - weed) * (land.steepness() < 8), seed=11)
    return land


def grove():
    """Level ground with one tree for each shape of collider, in a row north of the origin."""
    land = Terrain(40, p.SAND)
    land.mottle()
    land.plant(CORAL_TREE, -6, 4)
    land.plant(Prototype(BOULDER.model, radius=0.9, height=1.8, shape="Box"), 0, 4)
    land.plant(Prototype(BOULDER.model, radius=0.9, height=1.8, shape="Mesh"), 6, 4)
    return land


def build():
    yield "land/grove.terrain", grove()
    land = patch()
    yield "land/patch.terrain", land
    yield "pictures/maps/patch.png", land.minimap(256, water_level=-1.2)
